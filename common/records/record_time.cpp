/*
 * Round-trips one clock reading through ToDate and FromDate and prints it to the minute, or -1
 * fields if either refuses.
 */
#include "records/record_time.h"

#include <cstdio>

#include "records/ole_date.h"

std::string RecordTimestamp(const svc::Clock& clock) {
  svc::LocalTime t;
  double date;
  if (!ole::ToDate(clock.Now(), date) || !ole::FromDate(date, t))
    t.year = t.month = t.day = t.hour = t.minute = -1;
  char text[64];
  std::snprintf(text, sizeof text, "%d-%d-%d %d:%d", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

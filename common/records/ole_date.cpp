/*
 * Converts between calendar fields and automation dates by way of a day count from 1 January 1970.
 * ToDate checks the fields, counts the days and shifts them to the 1899 base; FromDate splits the
 * double, rounds to seconds, shifts back and rebuilds the fields. Both write their result only
 * once nothing can be refused any more.
 */
#include "records/ole_date.h"

#include <cmath>

namespace ole {
namespace {

constexpr double kMinDate = -657434.0;  // 1 January 100
constexpr double kMaxDate = 2958466.0;  // the first instant after 31 December 9999
constexpr long kSecondsPerDay = 86400;

bool IsLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(long year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1 January 1970 to the given day of the proleptic Gregorian calendar.
long DaysFromCivil(long y, int m, int d) {
  // Years are counted from March, so a leap day comes last and shifts no later month; January and
  // February belong to the year before.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, long& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

const long kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

bool ToDate(const svc::LocalTime& t, double& date) {
  // The month is tested before DaysInMonth, which uses it as an array index.
  if (t.year < 100 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
      t.second < 0 || t.second > 59)
    return false;
  const long days = DaysFromCivil(t.year, t.month, t.day) - kEpoch;
  const double fraction = static_cast<double>(t.hour * 3600L + t.minute * 60L + t.second) / kSecondsPerDay;
  // Before the base day the fraction is subtracted: day -1 at 06:00 gives -1 - 0.25 = -1.25.
  date = days >= 0 ? days + fraction : days - fraction;
  return true;
}

bool FromDate(double date, svc::LocalTime& time) {
  // The lower bound is a day looser because times on the first day lie below kMinDate: 18:00 is
  // -657434.75.
  if (!(date > kMinDate - 1.0 && date < kMaxDate)) return false;  // also refuses NaN
  double whole;
  const double fraction = std::fabs(std::modf(date, &whole));
  long days = static_cast<long>(whole);
  long seconds = std::lround(fraction * kSecondsPerDay);
  if (seconds == kSecondsPerDay) {  // rounded up to the next midnight; time runs forwards
    seconds = 0;
    days += 1;
  }
  long year;
  int month, day;
  CivilFromDays(days + kEpoch, year, month, day);
  // Rounding up the last half second of 9999 reaches year 10000, which is refused here.
  if (year < 100 || year > 9999) return false;
  time.year = static_cast<int>(year);
  time.month = month;
  time.day = day;
  time.hour = static_cast<int>(seconds / 3600);
  time.minute = static_cast<int>(seconds / 60 % 60);
  time.second = static_cast<int>(seconds % 60);
  const long sinceEpoch = days + kEpoch;  // 1 January 1970 was a Thursday
  time.dayOfWeek = static_cast<int>(((sinceEpoch % 7) + 7 + 4) % 7);
  return true;
}

}  // namespace ole

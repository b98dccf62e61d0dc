/*
 * Checks the conversion between calendar times and OLE dates, which count days from 30 December
 * 1899 with the time of day as the fraction, and the text stamp made from a clock. Valid times go
 * through ToDate and back through FromDate, so one table tests both directions. Further tests
 * cover refused input and rounding, and a fake clock fixes the time that is formatted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fake_services.h"
#include "records/ole_date.h"
#include "records/record_time.h"

namespace {

svc::LocalTime Time(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  svc::LocalTime t;
  t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
  return t;
}

TEST(OleDate, KnownDates) {
  const struct {
    svc::LocalTime time;
    double date;
    int dayOfWeek;
  } cases[] = {
      {Time(1899, 12, 30), 0.0, 6},
      {Time(1899, 12, 31), 1.0, 0},
      {Time(1900, 1, 1), 2.0, 1},
      {Time(1900, 3, 1), 61.0, 4},  // 1900 is not a leap year here
      {Time(2003, 5, 7, 9, 4), 37748.0 + (9 * 60 + 4) / 1440.0, 3},
      {Time(2000, 2, 29, 18), 36585.75, 2},
      {Time(1899, 12, 29, 6), -1.25, 5},  // before the epoch the fraction still counts forwards
      {Time(1800, 1, 1, 12), -36522.5, 3},
      {Time(100, 1, 1), -657434.0, 5},
      {Time(9999, 12, 31, 23, 59, 59), 2958465.0 + 86399 / 86400.0, 5},
  };
  for (const auto& c : cases) {
    double date = 0;
    ASSERT_TRUE(ole::ToDate(c.time, date)) << c.date;
    EXPECT_NEAR(date, c.date, 1e-9);
    svc::LocalTime back;
    ASSERT_TRUE(ole::FromDate(date, back)) << c.date;
    // Time() sets no day of the week, so FromDate has to work it out; the table counts from 0 for
    // Sunday.
    EXPECT_EQ(
        std::make_tuple(back.year, back.month, back.day, back.hour, back.minute, back.second, back.dayOfWeek),
        std::make_tuple(c.time.year, c.time.month, c.time.day, c.time.hour, c.time.minute, c.time.second,
                        c.dayOfWeek))
        << c.date;
  }
}

TEST(OleDate, InvalidValuesAreRefused) {
  const svc::LocalTime bad[] = {Time(2003, 13, 1),    Time(2003, 0, 1),        Time(2003, 2, 29),
                                Time(2003, 4, 31),    Time(99, 12, 31),        Time(10000, 1, 1),
                                Time(2003, 1, 1, 24), Time(2003, 1, 1, 0, 60), Time(2003, 1, 1, 0, 0, -1)};
  for (const auto& t : bad) {
    // A refused time must leave the output alone, so the 7 has to survive.
    double date = 7;
    EXPECT_FALSE(ole::ToDate(t, date));
    EXPECT_EQ(date, 7);
  }
  svc::LocalTime t;
  // The first two are one day outside the range, whose ends are -657434 and 2958465; NaN compares
  // false with every bound, so a plain range test can let it through.
  for (double d : {-657435.0, 2958466.0, std::nan(""), 1e300}) EXPECT_FALSE(ole::FromDate(d, t)) << d;
}

TEST(OleDate, RoundsToTheNearestSecondAcrossMidnight) {
  svc::LocalTime t;
  ASSERT_TRUE(ole::FromDate(1.0 - 0.1 / 86400, t));
  EXPECT_EQ(std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second),
            std::make_tuple(1899, 12, 31, 0, 0, 0));
  // The day part is -1 and the rounded time carries it up to 0, although the value itself lies
  // close to -2.
  ASSERT_TRUE(ole::FromDate(-1.0 - (86400 - 0.1) / 86400, t));  // 29 Dec 23:59:59.9
  EXPECT_EQ(std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second),
            std::make_tuple(1899, 12, 30, 0, 0, 0));
}

// Seconds are cut, not rounded: 9:4:59 gives 9:4.
TEST(RecordTimestamp, FormatsWithoutLeadingZerosOrSeconds) {
  FakeClock clock;
  const struct {
    svc::LocalTime now;
    std::string text;
  } cases[] = {
      {Time(2003, 5, 7, 9, 4, 59), "2003-5-7 9:4"},
      {Time(2024, 12, 31, 23, 59, 0), "2024-12-31 23:59"},
      {Time(2000, 1, 1, 0, 0), "2000-1-1 0:0"},
      {Time(2003, 2, 30, 1, 1), "-1--1--1 -1:-1"},  // a time no date can hold
  };
  for (const auto& c : cases) {
    clock.now = c.now;
    EXPECT_EQ(RecordTimestamp(clock), c.text);
  }
}

}  // namespace

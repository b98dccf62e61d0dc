/*
 * Checks the reading of integers and colours from text: what is accepted, where a number stops,
 * and that a refused colour leaves the caller's value alone.
 */
#include "text/scan.h"

#include <gtest/gtest.h>

namespace {

TEST(Scan, NumbersFollowTheDecimalScanRules) {
  const struct {
    std::string text;
    bool ok;
    long value;
  } cases[] = {
      {"583", true, 583},
      {"  -12x", true, -12},
      {"+7", true, 7},
      {"", false, 99},
      {"abc", false, 99},
      {"\x02", false, 99},
      {"99999999999999999999", true, 0},
  };
  for (const auto& c : cases) {
    long v = 99;
    EXPECT_EQ(scan::Long(c.text, v), c.ok) << c.text;
    // The 20-digit case only has to succeed, since what it yields depends on the width of long.
    if (c.ok && c.text.size() < 12) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  int i = 5;
  EXPECT_TRUE(scan::Int("99999999999", i));
  EXPECT_EQ(i, 2147483647);
}

TEST(Scan, Colours) {
  svc::Colour c = 0;
  EXPECT_TRUE(scan::Colour("10, 20,30", c));
  EXPECT_EQ(c, svc::Rgb(10, 20, 30));
  EXPECT_EQ(scan::FormatColour(c), "10,20,30");
  // A blank may follow a comma but not precede it; "1,2,x" fails only at its last part.
  for (const char* bad : {"10,20", "10 ,20,30", "red", "", "1,2,x"}) {
    svc::Colour keep = 77;
    EXPECT_FALSE(scan::Colour(bad, keep)) << bad;
    EXPECT_EQ(keep, 77u) << bad;
  }
}

}  // namespace

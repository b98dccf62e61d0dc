#include "ui/work_area.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(WorkArea, FitsAWindowWholeIntoTheArea) {
  const ui::Rect area{-1280, 40, 0, 1064};  // 1280 x 1024, left of the primary monitor
  const struct {
    int x, y, width, height;
    ui::Rect fitted;
  } cases[] = {
      {-1000, 100, 300, 200, {-1000, 100, -700, 300}},  // inside: unchanged
      {-1280, 40, 1280, 1024, {-1280, 40, 0, 1064}},    // exactly the area
      {-100, 1000, 300, 200, {-300, 864, 0, 1064}},     // over the right and bottom edges
      {-5000, -5000, 300, 200, {-1280, 40, -980, 240}},
      {INT_MAX, INT_MAX, 300, 200, {-300, 864, 0, 1064}},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {-1280, 40, 0, 1064}},  // too large: cut to the area
      {-600, 500, 5000, 20, {-1280, 500, 0, 520}},
      {-600, 500, -10, 0, {-600, 500, -600, 500}},  // no size stays no size
  };
  for (const auto& c : cases) {
    const ui::Rect r = ui::FitIntoArea(c.x, c.y, c.width, c.height, area);
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) +
                           "x" + std::to_string(c.height);
    EXPECT_EQ(r.left, c.fitted.left) << at;
    EXPECT_EQ(r.top, c.fitted.top) << at;
    EXPECT_EQ(r.right, c.fitted.right) << at;
    EXPECT_EQ(r.bottom, c.fitted.bottom) << at;
  }
}

}  // namespace

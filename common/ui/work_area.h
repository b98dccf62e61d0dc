#pragma once
// Keeping a window where the user can reach it: a place read from a file may lie off every screen
// (a monitor unplugged since, or a number typed by hand), and a size may exceed the screen.
#include <algorithm>

#include "ui/window.h"

namespace ui {

// The place of a window of `width` x `height` wanted at `x`, `y`, kept whole inside `area` (a
// monitor's work area): a size larger than the area is cut to it, and the window is moved in
// just as far as it must. Any int values are safe.
inline Rect FitIntoArea(int x, int y, int width, int height, const Rect& area) {
  const long long w = std::max<long long>(0, std::min<long long>(width, area.Width()));
  const long long h = std::max<long long>(0, std::min<long long>(height, area.Height()));
  const long long left = std::max<long long>(area.left, std::min<long long>(x, area.right - w));
  const long long top = std::max<long long>(area.top, std::min<long long>(y, area.bottom - h));
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + w),
          static_cast<int>(top + h)};
}

}  // namespace ui

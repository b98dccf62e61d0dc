#pragma once
// Pixel layouts are drawn for a screen of 96 dots per inch; a window on a denser screen (125%,
// 150%, 200%) gets every such position and size scaled by its own DPI, as its dialog font is.
#include "ui/window.h"

namespace ui {

inline constexpr int kLayoutDpi = 96;

// `pixels` of a 96-DPI layout at `dpi`, rounded to the nearest pixel (halves away from zero).
inline int ScaleForDpi(int pixels, int dpi) {
  const long long scaled = static_cast<long long>(pixels) * dpi;
  const long long half = kLayoutDpi / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kLayoutDpi : -((-scaled + half) / kLayoutDpi));
}

// `pixels` of a 96-DPI layout in window `w`.
inline int Scaled(const Window& w, int pixels) { return ScaleForDpi(pixels, w.Dpi()); }

}  // namespace ui

#pragma once
// The DPI a window is shown at, and bitmaps drawn for it.
#include <windows.h>

#include "winui/bitmap_scales.h"

namespace winui {

// Dots per inch of `hwnd`'s monitor (per-monitor aware programs), or of the screen on systems
// before Windows 10 that cannot tell.
int WindowDpi(HWND hwnd);

// Bitmap resource `id` in the size drawn for `dpi` (winui/bitmap_scales.h); lower densities, and
// bitmaps without larger artwork, take the 96-DPI bitmap.
HBITMAP LoadBitmapForDpi(int id, int dpi);

}  // namespace winui

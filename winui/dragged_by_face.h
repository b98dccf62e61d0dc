#pragma once
// A window without a caption that the user drags by any part of its face no control covers.
#include <windows.h>

namespace winui {

// The answer to WM_NCHITTEST for such a window: its client area counts as its caption.
inline LRESULT DraggedByFace(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const LRESULT hit = DefWindowProcW(hwnd, WM_NCHITTEST, wParam, lParam);
  return hit == HTCLIENT ? HTCAPTION : hit;
}

}  // namespace winui

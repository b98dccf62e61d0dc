#pragma once
// What every Libroset dialog answers for its face: the hover buttons' painting, and the colour
// of the dialog, its statics and its buttons.
#include <windows.h>

#include "libroset/hover_button_win.h"

namespace lib {

// Handles `message` when it is one of those; false for any other.
inline bool AnswerFaceMessage(UINT message, WPARAM wParam, LPARAM lParam, COLORREF colour, HBRUSH brush,
                              INT_PTR& result) {
  switch (message) {
    case WM_DRAWITEM:
      if (!CHoverButton::Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return false;
      result = TRUE;
      return true;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetBkColor(reinterpret_cast<HDC>(wParam), colour);
      result = reinterpret_cast<INT_PTR>(brush);
      return true;
    default:
      return false;
  }
}

}  // namespace lib

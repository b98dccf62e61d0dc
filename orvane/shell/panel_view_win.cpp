#include "orvane/shell/panel_view_win.h"

bool CPanelView::HandleMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (!face_) face_.Reset(CreateSolidBrush(RGB(194, 245, 66)));
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(180, 230, 50));
      result = reinterpret_cast<INT_PTR>(face_.get());
      return true;
    default:
      return false;
  }
}

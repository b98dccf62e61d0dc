#include "orvane/shell/panel_view_win.h"

CPanelView::~CPanelView() {
  if (face_) DeleteObject(face_);
}

bool CPanelView::HandleMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (!face_) face_ = CreateSolidBrush(RGB(194, 245, 66));
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(180, 230, 50));
      result = reinterpret_cast<INT_PTR>(face_);
      return true;
    default:
      return false;
  }
}

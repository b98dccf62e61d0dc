/*
 * Gives a panel its colours: tree views once at creation, the other controls each time Windows
 * asks for a brush.
 */
#include "orvane/shell/panel_view_win.h"

#include <commctrl.h>

void CPanelView::OnCreated() {
  for (HWND c = GetWindow(Handle(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[32];
    if (GetClassNameW(c, cls, 32) && lstrcmpiW(cls, WC_TREEVIEWW) == 0)
      SendMessageW(c, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(RGB(180, 230, 50)));
  }
}

bool CPanelView::HandleMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      // Created on the first request and kept in face_, because Windows still paints with the
      // returned handle after this call.
      if (!face_) face_.Reset(CreateSolidBrush(RGB(194, 245, 66)));
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(180, 230, 50));
      result = reinterpret_cast<INT_PTR>(face_.get());
      return true;
    default:
      return false;
  }
}

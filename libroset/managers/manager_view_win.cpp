#include "libroset/managers/manager_view_win.h"

#include <commctrl.h>

#include "libroset/managers/manager_ids.h"

namespace {

const COLORREF kDialogColour = RGB(223, 222, 236);
const COLORREF kListColour = RGB(226, 225, 246);

}  // namespace

bool CManagerView::ShowsTemplate(int templateId) {
  return templateId >= IDD_DATUM_LIB_MANG && templateId <= IDD_STYLE_MANG;
}

void CManagerView::OnCreated() {
  face_.Reset(CreateSolidBrush(kDialogColour));
  if (HWND list = Item(IDC_MANG_LIST)) {
    SendMessageW(list, LVM_SETBKCOLOR, 0, kListColour);
    SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, kListColour);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  }
}

bool CManagerView::HandleMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetBkColor(reinterpret_cast<HDC>(wParam), kDialogColour);
      result = reinterpret_cast<INT_PTR>(face_.get());
      return true;
    default:
      return false;
  }
}

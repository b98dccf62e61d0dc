/*
 * Colours the manager dialogs and their list and turns their buttons into hover buttons. OnCreated
 * makes the face brush once, and HandleMessage then hands that brush and the matching colour to
 * the shared face handler.
 */
#include "libroset/managers/manager_view_win.h"

#include <commctrl.h>

#include "libroset/dialog_face_win.h"
#include "libroset/hover_button_win.h"
#include "libroset/managers/manager_ids.h"

namespace {

const COLORREF kDialogColour = RGB(223, 222, 236);
const COLORREF kListColour = RGB(226, 225, 246);

}  // namespace

// Relies on the template numbers being contiguous, 130 to 134; a template numbered outside that
// range is not recognised here.
bool CManagerView::ShowsTemplate(int templateId) {
  return templateId >= IDD_DATUM_LIB_MANG && templateId <= IDD_STYLE_MANG;
}

void CManagerView::OnCreated() {
  face_.Reset(CreateSolidBrush(kDialogColour));
  if (HWND list = Item(IDC_MANG_LIST)) {
    SendMessageW(list, LVM_SETBKCOLOR, 0, kListColour);
    SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, kListColour);
    // The style is passed as mask and as value, so other extended styles stay as they are.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  }
  // Every push button of the five templates; a number a template does not hold is passed over.
  CHoverButton::Bind(hwnd_, {IDOK, IDCANCEL, IDC_MANG_ADD, IDC_MANG_DELETE, IDC_MANG_UP, IDC_MANG_DOWN,
                             IDC_LIBS_EDIT, IDC_LIBS_DEFAULT, IDC_LIBS_BACKUP, IDC_LIBS_RESTORE,
                             IDC_LIB_INFO_BROWSE, IDC_CARDS_EDIT, IDC_CARDS_OPEN});
}

bool CManagerView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  return lib::AnswerFaceMessage(message, wParam, lParam, kDialogColour, face_.get(), result);
}

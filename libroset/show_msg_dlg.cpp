#include "libroset/show_msg_dlg.h"

#include <utility>

#include "libroset/libroset_ids.h"

CShowMsgDlg::CShowMsgDlg(std::string text) : ui::Dialog(IDD_SHOW_MSG), text_(std::move(text)) {}

void CShowMsgDlg::OnInitDialog() { Wnd().SetItemText(IDC_SHOW_MSG_TEXT, text_); }

// The popup is shown while its owner's thread is busy reading, so no paint message would get
// through before the work is done: the text is painted at once.
void CShowMsgDlg::SetText(const std::string& text) {
  text_ = text;
  Wnd().SetItemText(IDC_SHOW_MSG_TEXT, text_);
  Wnd().RedrawItem(IDC_SHOW_MSG_TEXT);
}

void CShowMsgDlg::Show(int x, int y, bool shown) {
  const ui::Rect r = Wnd().WindowRect();
  Wnd().MoveWindow(x, y, r.Width(), r.Height());
  Wnd().Show(shown);
  if (shown) Wnd().RedrawItem(IDC_SHOW_MSG_TEXT);
}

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
  // Shown already where it is asked for (one step after another): SetText has painted the text,
  // and moving, showing and painting it again would cost each step a few milliseconds.
  if (shown && shown_ && r.left == x && r.top == y) return;
  Wnd().MoveWindow(x, y, r.Width(), r.Height());
  Wnd().Show(shown);
  shown_ = shown;
  if (shown) Wnd().RedrawItem(IDC_SHOW_MSG_TEXT);
}

void CShowMsgDlg::Hide() {
  Wnd().Show(false);
  shown_ = false;
}

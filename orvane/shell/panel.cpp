/*
 * Places a panel under the bar, collapses it, and counts its open message boxes.
 */
#include "orvane/shell/panel.h"

#include "orvane/shell/shell_bar.h"

void CPanel::ShowBelowBar(bool show) {
  const ui::Rect bar = bar_.Wnd().WindowRect();
  const ui::Rect own = Wnd().WindowRect();
  Wnd().MoveWindow(bar.left, bar.bottom, own.Width(), own.Height());
  Wnd().Show(show);
}

void CPanel::CollapseToBar() {
  Wnd().Show(false);
  bar_.m_pCurrentPanel = nullptr;
}

int CPanel::Message(const std::string& text, const std::string& caption, unsigned style) {
  // A count rather than a flag keeps InMessageBox true until the last nested box has returned.
  ++messageBoxes_;
  const int answer = prompts_.ShowMessage(Wnd().Native(), text, caption, style);
  --messageBoxes_;
  return answer;
}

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

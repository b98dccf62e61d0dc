#pragma once
// The Windows side of the tool box: the panels' colours, and the tool cursor over its corner.
#include "orvane/shell/panel_view_win.h"

class CToolBoxView : public CPanelView {
 public:
  explicit CToolBoxView(ui::Dialog& toolBox) : CPanelView(toolBox) {}

 protected:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  HCURSOR cursor_ = nullptr;
};

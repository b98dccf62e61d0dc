#pragma once
// The Windows side of the tool box: the panels' colours, and the tool cursor over its corner.
#include "orvane/shell/panel_view_win.h"
#include "orvane/toolbox/tool_box.h"

class CToolBoxView : public CPanelView {
 public:
  explicit CToolBoxView(CToolBox& toolBox) : CPanelView(toolBox), toolBox_(toolBox) {}

 protected:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  CToolBox& toolBox_;
  HCURSOR cursor_ = nullptr;
};

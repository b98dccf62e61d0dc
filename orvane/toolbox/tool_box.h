#pragma once
// CToolBox: the bar's fifth panel, holding one tool button that starts Jotline; the tool cursor
// shows over the button's corner of the panel.
#include "orvane/shell/panel.h"

class CToolBox : public CPanel {
 public:
  CToolBox(const svc::Services& services, CShellBar& bar);

  void OnInitDialog() override;
  void OnDpiChanged() override;
  void OnCommand(int id, int code) override;
  // Whether the tool cursor shows at `x`, `y` pixels right of and below the panel's top-left corner
  // (the button's 80 x 60 pixels at 96 DPI, scaled by the window's DPI).
  bool ShowsToolCursor(int x, int y) const;
};

#pragma once
// The Windows side of a data panel: its face and controls painted RGB(194, 245, 66), text drawn
// on RGB(180, 230, 50).
#include "winui/dialog_host.h"
#include "winui/gdi_object.h"

class CPanelView : public winui::DialogHost {
 public:
  explicit CPanelView(ui::Dialog& panel) : winui::DialogHost(panel) {}

 protected:
  // A panel's tree views are painted like the text background.
  void OnCreated() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  winui::GdiObject<HBRUSH> face_;
};

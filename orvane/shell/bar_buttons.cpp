#include "orvane/shell/bar_buttons.h"

#include "orvane/panel_table.h"
#include "orvane/shell/orvane_ids.h"

std::vector<BarButton> BarButtons() {
  std::vector<BarButton> buttons;
  for (int k = 0; k < kPanelCount; ++k) {
    const PanelRow& row = PanelRowOf(k);
    if (row.barButton != 0) buttons.push_back({row.barButton, row.restBitmap, row.pressedBitmap});
  }
  buttons.push_back({IDC_BAR_MENU, IDB_BAR_MENU, IDB_BAR_MENU_DOWN});
  buttons.push_back({IDC_BAR_HIDE, IDB_BAR_HIDE, 0});
  buttons.push_back({IDC_BAR_NOTICE, IDB_BAR_NOTICE, 0});
  return buttons;
}

bool IsBarButton(int id) {
  for (const BarButton& button : BarButtons())
    if (button.control == id) return true;
  return false;
}

#pragma once
// The bar's buttons: one for each panel that the table gives a button, then the bar's own (menu,
// hide, notice). The bar's template places them; a test checks that it holds exactly these.
#include <vector>

struct BarButton {
  int control;
  int restBitmap;
  int pressedBitmap;  // 0: the button shows no pressed state
};

// In the order the bar sets their pictures: the panels' in the table's order, then the bar's own.
std::vector<BarButton> BarButtons();
// Whether `id` is the control of one of the bar's buttons (not a menu command).
bool IsBarButton(int id);

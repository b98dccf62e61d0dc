#pragma once
// Giving a text box the focus back after a save without selecting its whole text, which the
// dialog's focus change does: a key typed next would replace the text.
#include "ui/window.h"

namespace datum {

inline void FocusKeepingSelection(ui::Window& w, int id) {
  int start = 0, end = 0;
  w.GetSelection(id, start, end);
  w.FocusItem(id);
  w.SetSelection(id, start, end);
}

}  // namespace datum

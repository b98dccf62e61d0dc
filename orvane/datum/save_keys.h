#pragma once
// What the card editor and the tree browser share about a save the user asks for: the key, and
// the focus given back to the text box afterwards without selecting its whole text, as the
// dialog's focus change does (a key typed next would replace the text).
#include "ui/window.h"

namespace datum {

constexpr int kCtrlS = 0x13;  // the character Ctrl+S types

inline void FocusKeepingSelection(ui::Window& w, int id) {
  int start = 0, end = 0;
  w.GetSelection(id, start, end);
  w.FocusItem(id);
  w.SetSelection(id, start, end);
}

}  // namespace datum

#pragma once
// The tooltips of a dialog's controls: one tooltip control per dialog, made at the first tip and
// owned by the dialog (it goes with it). Each control is a tool of its own that the tooltip
// watches by subclassing, so no message has to be relayed to it.
#include <windows.h>

#include <string>

namespace winui {

class ItemTips {
 public:
  // Shows `text` while the mouse rests over `item`, a control of `dialog`; an empty text takes the
  // control's tip away.
  void Set(HWND dialog, HWND item, const std::wstring& text);

 private:
  HWND TipsOf(HWND dialog);

  HWND tips_ = nullptr;
  HWND dialog_ = nullptr;  // the dialog `tips_` belongs to
};

}  // namespace winui

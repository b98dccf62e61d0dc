#pragma once
// The tooltips of a dialog's controls: one tooltip control per dialog, made at the first tip. Each
// control is a tool of its own that the tooltip watches by subclassing, so no message has to be
// relayed to it.
#include <windows.h>

#include <string>

namespace winui {

class ItemTips {
 public:
  ItemTips() = default;
  ItemTips(const ItemTips&) = delete;
  ItemTips& operator=(const ItemTips&) = delete;
  ~ItemTips();

  // Shows `text` while the mouse rests over `item`, a control of `dialog`; an empty text takes the
  // control's tip away.
  void Set(HWND dialog, HWND item, const std::wstring& text);

 private:
  HWND TipsOf(HWND dialog);
  void Destroy();

  HWND tips_ = nullptr;
  HWND dialog_ = nullptr;  // the dialog `tips_` serves
};

}  // namespace winui

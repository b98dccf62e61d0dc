#include "winui/item_tips.h"

#include <commctrl.h>

namespace winui {

ItemTips::~ItemTips() { Destroy(); }

void ItemTips::Destroy() {
  if (tips_ && IsWindow(tips_)) DestroyWindow(tips_);
  tips_ = nullptr;
}

HWND ItemTips::TipsOf(HWND dialog) {
  if (tips_ && dialog_ == dialog) return tips_;
  Destroy();  // its dialog is gone: a modal dialog run again is a new window
  // Owned by no window: a dialog that owns a window is no longer made topmost under Wine (the bar
  // is). The tooltip puts itself on top each time it opens.
  tips_ = CreateWindowExW(WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  dialog_ = dialog;
  return tips_;
}

void ItemTips::Set(HWND dialog, HWND item, const std::wstring& text) {
  if (!dialog || !item) return;
  HWND tips = TipsOf(dialog);
  if (!tips) return;
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = dialog;
  tool.uId = reinterpret_cast<UINT_PTR>(item);
  SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (text.empty()) return;
  std::wstring shown = text;  // the tooltip keeps its own copy
  tool.lpszText = &shown[0];
  SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace winui

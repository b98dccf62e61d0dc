#include "winui/item_tips.h"

#include <commctrl.h>

namespace winui {

HWND ItemTips::TipsOf(HWND dialog) {
  // A dialog made again (a modal one run a second time) has lost its tooltip with its old window.
  if (tips_ && dialog_ == dialog && IsWindow(tips_)) return tips_;
  // Topmost as the bar and its panels are, or the tip would open behind them.
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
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

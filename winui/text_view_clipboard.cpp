#include "winui/text_view_box.h"

namespace winui {

void TextView::Copy() const {
  if (SelStart() == SelEnd() || !OpenClipboard(hwnd_)) return;
  const size_t n = SelEnd() - SelStart();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (n + 1) * sizeof(wchar_t));
  if (memory) {
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    lines_.Text().copy(data, n, SelStart());
    data[n] = L'\0';
    GlobalUnlock(memory);
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

void TextView::Paste() {
  if (!OpenClipboard(hwnd_)) return;
  std::wstring text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
      text = data;
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  if (!text.empty()) ReplaceSelection(text, By::kCommand);
}

}  // namespace winui

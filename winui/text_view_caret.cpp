#include "winui/text_view_box.h"

#include <imm.h>

namespace winui {

void TextView::GotFocus() {
  focused_ = true;
  CreateCaret(hwnd_, nullptr, 1, lineHeight_);
  PlaceCaret();
  ShowCaret(hwnd_);
  InvalidateRect(hwnd_, nullptr, FALSE);
  Notify(EN_SETFOCUS);
}

void TextView::LostFocus() {
  focused_ = false;
  DestroyCaret();
  InvalidateRect(hwnd_, nullptr, FALSE);
  Notify(EN_KILLFOCUS);
}

void TextView::PlaceCaret() {
  if (!focused_) return;
  const size_t line = lines_.LineOf(caret_);
  const long long row = static_cast<long long>(line) - static_cast<long long>(topLine_);
  const int y = static_cast<int>(std::clamp<long long>(row * lineHeight_, -lineHeight_, 32000));
  const int x = kMargin + lines_.XOf(caret_, *widths_) - scrollX_;
  SetCaretPos(std::clamp(x, -10, 32000), y);
  if (HIMC imc = ImmGetContext(hwnd_)) {
    COMPOSITIONFORM form{CFS_POINT, {x, y}, {}};
    ImmSetCompositionWindow(imc, &form);
    ImmReleaseContext(hwnd_, imc);
  }
}

}  // namespace winui

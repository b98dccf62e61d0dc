#include "winui/text_view_box.h"

#include "ui/edit_words.h"

namespace winui {

size_t TextView::Step(size_t pos, int direction, bool word) const {
  const std::wstring& t = lines_.Text();
  if (!word) {
    if (direction < 0) {
      if (pos == 0) return 0;
      size_t p = lines_.Snap(pos - 1);  // a "\r\n" is passed as one
      if (p > 0 && IS_LOW_SURROGATE(t[p]) && IS_HIGH_SURROGATE(t[p - 1])) --p;
      return p;
    }
    if (pos >= t.size()) return t.size();
    if (t[pos] == L'\r' && pos + 1 < t.size() && t[pos + 1] == L'\n') return pos + 2;
    if (IS_HIGH_SURROGATE(t[pos]) && pos + 1 < t.size() && IS_LOW_SURROGATE(t[pos + 1])) return pos + 2;
    return pos + 1;
  }
  return lines_.Snap(direction < 0 ? ui::WordBefore(t, pos) : ui::WordAfter(t, pos));
}

void TextView::OnKey(WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
  const size_t line = lines_.LineOf(caret_);
  auto moveTo = [&](size_t pos, bool keepCaretX = false) { Select(shift ? anchor_ : pos, pos, keepCaretX); };
  auto toLine = [&](long long target) {
    target = std::clamp<long long>(target, 0, static_cast<long long>(lines_.LineCount()) - 1);
    if (caretX_ < 0) caretX_ = lines_.XOf(caret_, *widths_);
    moveTo(lines_.PosAt(static_cast<size_t>(target), caretX_, *widths_), true);
  };
  switch (key) {
    case VK_LEFT:
      moveTo(Step(caret_, -1, control));
      break;
    case VK_RIGHT:
      moveTo(Step(caret_, +1, control));
      break;
    case VK_UP:
      toLine(static_cast<long long>(line) - 1);
      break;
    case VK_DOWN:
      toLine(static_cast<long long>(line) + 1);
      break;
    case VK_PRIOR:
      toLine(static_cast<long long>(line) - VisibleLines());
      break;
    case VK_NEXT:
      toLine(static_cast<long long>(line) + VisibleLines());
      break;
    case VK_HOME:
      moveTo(control ? 0 : lines_.LineStart(line));
      break;
    case VK_END:
      moveTo(control ? lines_.Text().size() : lines_.LineEnd(line));
      break;
    case VK_DELETE:
      if (shift) {
        Copy();
        ReplaceSelection(L"", By::kCommand);
      } else {
        // Ctrl+Delete: up to the next word.
        if (SelStart() == SelEnd()) caret_ = Step(caret_, +1, control);
        ReplaceSelection(L"", By::kTyping);
      }
      break;
    case VK_INSERT:
      if (control) Copy();
      if (shift) Paste();
      break;
    default:
      break;
  }
}

void TextView::OnChar(wchar_t c) {
  switch (c) {
    case 0x01:  // Ctrl+A
      Select(0, lines_.Text().size());
      return;
    case 0x03:  // Ctrl+C
      Copy();
      return;
    case 0x16:  // Ctrl+V
      Paste();
      return;
    case 0x18:  // Ctrl+X
      if (ReadOnly()) return;
      Copy();
      ReplaceSelection(L"", By::kCommand);
      return;
    case 0x1A:  // Ctrl+Z
      Undo();
      return;
    case L'\b':
    case 0x7F:  // Ctrl+Backspace: back to the word's start
      if (SelStart() == SelEnd()) anchor_ = Step(caret_, -1, c == 0x7F);
      ReplaceSelection(L"", By::kTyping);
      return;
    case L'\r':
      ReplaceSelection(L"\r\n", By::kTyping);
      return;
    default:
      if (c == L'\t' || c >= 0x20) ReplaceSelection(std::wstring(1, c), By::kTyping);
      return;
  }
}

size_t TextView::Hit(LPARAM point) const {
  const int x = static_cast<short>(LOWORD(point)), y = static_cast<short>(HIWORD(point));
  const long long line = static_cast<long long>(topLine_) + (y < 0 ? -1 : y / lineHeight_);
  const size_t clamped =
      static_cast<size_t>(std::clamp<long long>(line, 0, static_cast<long long>(lines_.LineCount()) - 1));
  return lines_.PosAt(clamped, x - kMargin + scrollX_, *widths_);
}

void TextView::OnScroll(bool vertical, WPARAM request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(hwnd_, vertical ? SB_VERT : SB_HORZ, &info);
  const long long step = vertical ? 1 : widths_->Of(L'x'), page = info.nPage ? info.nPage : 1;
  long long pos = info.nPos;
  switch (LOWORD(request)) {
    case SB_LINEUP: pos -= step; break;
    case SB_LINEDOWN: pos += step; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
  }
  if (vertical)
    ScrollTo(pos, scrollX_);
  else
    ScrollTo(static_cast<long long>(topLine_), pos);
}

void TextView::ScrollTo(long long line, long long x) {
  const long long lastTop = std::max<long long>(0, static_cast<long long>(lines_.LineCount()) - VisibleLines());
  const size_t top = static_cast<size_t>(std::clamp<long long>(line, 0, lastTop));
  const int left = static_cast<int>(std::clamp<long long>(x, 0, std::max(0, widest_ + 1 - TextWidth() / 2)));
  if (top == topLine_ && left == scrollX_) return;
  topLine_ = top;
  scrollX_ = left;
  UpdateScrollBars();
  PlaceCaret();
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void TextView::ScrollCaretIntoView() {
  const size_t line = lines_.LineOf(caret_);
  long long top = static_cast<long long>(topLine_);
  if (line < topLine_) top = static_cast<long long>(line);
  if (static_cast<long long>(line) >= top + VisibleLines()) top = static_cast<long long>(line) - VisibleLines() + 1;
  const int x = lines_.XOf(caret_, *widths_), page = TextWidth();
  long long left = scrollX_;
  // Sideways by a third of the box at a time, as the edit box does.
  if (x < left) left = std::max(0, x - page / 3);
  if (x >= left + page) left = x - page + page / 3;
  widest_ = std::max(widest_, x);
  ScrollTo(top, left);
  PlaceCaret();
}

void TextView::UpdateScrollBars() {
  const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  if (style & WS_VSCROLL) {
    info.nMax = static_cast<int>(lines_.LineCount()) - 1;
    info.nPage = static_cast<UINT>(VisibleLines());
    info.nPos = static_cast<int>(topLine_);
    SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
  }
  if (style & WS_HSCROLL) {
    info.nMax = widest_ + 1;
    info.nPage = static_cast<UINT>(TextWidth());
    info.nPos = scrollX_;
    SetScrollInfo(hwnd_, SB_HORZ, &info, TRUE);
  }
}

}  // namespace winui

/*
 * Keeps a text beside a sorted list of its line starts, which SetText builds and Replace repairs
 * around an edit. Position methods find the line by binary search in that list, then add up widths
 * from its start through CharWidths, which fills its table on demand. WidestLine measures every
 * line, so it costs a pass over the whole text.
 */
#include "ui/text_lines.h"

#include <algorithm>
#include <cwchar>

namespace ui {

// Advance divides by the tab stop, so it is kept at 1 or more.
CharWidths::CharWidths(std::function<int(wchar_t)> measure, int tabStop)
    : measure_(std::move(measure)), tabStop_(std::max(tabStop, 1)), table_(0x10000, -1) {}

int CharWidths::Fill(wchar_t c) {
  // A negative width would read as "not measured" in the table, hence the floor of 0.
  const int w = std::max(measure_(c), 0);
  table_[c] = w;
  return w;
}

void TextLines::SetText(std::wstring text) {
  text_ = std::move(text);
  starts_.assign(1, 0);
  AddStarts(0, text_.size());
}

void TextLines::AddStarts(size_t from, size_t to) {
  const wchar_t* base = text_.data();
  for (const wchar_t* p = base + from; p < base + to;) {
    const wchar_t* nl = std::wmemchr(p, L'\n', static_cast<size_t>(base + to - p));
    if (!nl) break;
    p = nl + 1;
    starts_.push_back(static_cast<size_t>(p - base));
  }
}

void TextLines::Replace(size_t from, size_t to, const std::wstring& with) {
  to = std::min(to, text_.size());
  from = std::min(from, to);
  const size_t firstAfter = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), from) -
                                                starts_.begin());
  // The starts of lines beyond the replaced units only move.
  std::vector<size_t> later(std::upper_bound(starts_.begin(), starts_.end(), to), starts_.end());
  // Drops the starts in (from, to], whose "\n" is being replaced; a start equal to from follows an
  // earlier break and stays.
  starts_.resize(firstAfter);
  text_.replace(from, to - from, with);
  AddStarts(from, from + with.size());
  // Replacing [2, 5) by one unit moves a start at 8 to 6.
  for (size_t start : later) starts_.push_back(start - (to - from) + with.size());
}

size_t TextLines::LineOf(size_t pos) const {
  return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
}

size_t TextLines::LineEnd(size_t line) const {
  if (line + 1 >= starts_.size()) return text_.size();
  size_t end = starts_[line + 1] - 1;  // the "\n"
  // The first test keeps a line holding only "\n" from looking back past its own start.
  if (end > starts_[line] && text_[end - 1] == L'\r') --end;
  return end;
}

size_t TextLines::Snap(size_t pos) const {
  pos = std::min(pos, text_.size());
  if (pos > 0 && pos < text_.size() && text_[pos - 1] == L'\r' && text_[pos] == L'\n') --pos;
  return pos;
}

int TextLines::XOf(size_t pos, CharWidths& widths) const {
  int x = 0;
  // Widths are added from the line's start because a tab's width depends on where it falls.
  for (size_t i = starts_[LineOf(pos)]; i < pos; ++i) x = Advance(x, text_[i], widths);
  return x;
}

size_t TextLines::PosAt(size_t line, int x, CharWidths& widths) const {
  const size_t end = LineEnd(line);
  int left = 0;
  for (size_t i = starts_[line]; i < end; ++i) {
    const int right = Advance(left, text_[i], widths);
    // For a character 10 wide at 20, x = 24 gives the position before it and x = 25 the one after.
    if (x < right) return x - left < right - x ? i : i + 1;
    left = right;
  }
  return end;
}

int TextLines::LineWidth(size_t line, CharWidths& widths) const { return XOf(LineEnd(line), widths); }

int TextLines::WidestLine(CharWidths& widths) const {
  int widest = 0;
  for (size_t line = 0; line < starts_.size(); ++line) widest = std::max(widest, LineWidth(line, widths));
  return widest;
}

}  // namespace ui

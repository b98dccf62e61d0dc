#pragma once
// A text as a text box holds it, with where its lines begin, and where a position falls across a
// line. Lines end at "\n" (a "\r" before it belongs to the break); x offsets are sums of the
// characters' widths, with tab stops. Nothing is measured until a paint or a key asks for it, so a
// text of millions of characters never waits for a layout of the whole.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// The width in pixels of each UTF-16 unit, measured once when first asked for.
class CharWidths {
 public:
  CharWidths(std::function<int(wchar_t)> measure, int tabStop);
  int Of(wchar_t c) {
    const int w = table_[c];
    return w >= 0 ? w : Fill(c);
  }
  int TabStop() const { return tabStop_; }

 private:
  int Fill(wchar_t c);

  std::function<int(wchar_t)> measure_;
  int tabStop_;
  std::vector<int> table_;  // -1: not measured yet
};

class TextLines {
 public:
  TextLines() { SetText(std::wstring()); }

  void SetText(std::wstring text);
  const std::wstring& Text() const { return text_; }
  // Replaces the units [from, to) by `with`; the line starts before `from` stay as they are.
  void Replace(size_t from, size_t to, const std::wstring& with);

  size_t LineCount() const { return starts_.size(); }
  size_t LineOf(size_t pos) const;
  size_t LineStart(size_t line) const { return starts_[line]; }
  size_t LineEnd(size_t line) const;  // before its break
  // `pos` moved off the middle of a "\r\n" break (back to before it) and into the text.
  size_t Snap(size_t pos) const;

  // Pixels from the start of pos's line to pos.
  int XOf(size_t pos, CharWidths& widths) const;
  // The position on `line` nearest to x pixels from its start.
  size_t PosAt(size_t line, int x, CharWidths& widths) const;
  int LineWidth(size_t line, CharWidths& widths) const;
  int WidestLine(CharWidths& widths) const;

 private:
  void AddStarts(size_t from, size_t to);  // of the lines that begin after a "\n" in [from, to)

  std::wstring text_;
  std::vector<size_t> starts_;  // never empty: line 0 begins at 0
};

// The x pixels after `c` drawn at x.
inline int Advance(int x, wchar_t c, CharWidths& widths) {
  if (c != L'\t') return x + widths.Of(c);
  const int stop = widths.TabStop();
  return (x / stop + 1) * stop;
}

}  // namespace ui

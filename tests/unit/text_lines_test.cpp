/*
 * Checks the line table behind the text box: where lines start and end, how positions map to
 * lines, and how they map to pixels. Edits are tested against a second object that reads the
 * finished text afresh, so a partly updated table shows up as a difference. Pixel tests use
 * made-up widths, which keeps them independent of fonts.
 */
#include "ui/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ui::CharWidths;
using ui::TextLines;

// 'W' is wide, a Chinese character wider, everything else 5 pixels; tab stops every 40.
CharWidths Widths() {
  return CharWidths([](wchar_t c) { return c == L'W' ? 9 : c >= 0x4E00 ? 12 : 5; }, 40);
}

std::vector<size_t> Starts(const TextLines& lines) {
  std::vector<size_t> starts;
  for (size_t line = 0; line < lines.LineCount(); ++line) starts.push_back(lines.LineStart(line));
  return starts;
}

TEST(TextLines, AnEditLeavesTheSameLinesAsTheEditedTextReadAfresh) {
  const struct {
    const wchar_t* text;
    size_t from, to;
    const wchar_t* with;
  } cases[] = {
      {L"", 0, 0, L"ab"},
      {L"", 0, 0, L"\r\n"},
      {L"ab\r\ncd\r\nef", 3, 3, L"x"},           // inside a break
      {L"ab\r\ncd\r\nef", 2, 4, L""},            // a break taken out
      {L"ab\r\ncd\r\nef", 1, 9, L"1\r\n2\n3"},   // several lines into several others
      {L"ab\r\ncd\r\nef", 4, 4, L"\r\n\r\n"},    // at a line's start
      {L"ab\r\ncd\r\nef", 10, 10, L"\r\n"},      // at the end
      {L"\n\n\n", 0, 3, L"x"},
      {L"a\nb", 0, 99, L"c"},                    // past the end: to the end
      {L"记事\r\n本", 2, 2, L"\t"},
  };
  for (const auto& c : cases) {
    TextLines edited;
    edited.SetText(c.text);
    edited.Replace(c.from, c.to, c.with);
    std::wstring expected = c.text;
    const size_t to = std::min(c.to, expected.size());
    expected.replace(c.from, to - c.from, c.with);
    TextLines fresh;
    fresh.SetText(expected);
    EXPECT_EQ(edited.Text(), expected) << c.text;
    // Equal text is not enough: Replace could change the text correctly and still leave old line
    // starts behind.
    EXPECT_EQ(Starts(edited), Starts(fresh)) << c.text << " " << c.from << " " << c.with;
  }
}

TEST(TextLines, LinesEndBeforeTheirBreakAndPositionsNeverSplitIt) {
  TextLines lines;
  lines.SetText(L"ab\r\ncd\nef\r\n");
  ASSERT_EQ(lines.LineCount(), 4u);
  // The final break opens a fourth, empty line that starts and ends at 11. A position inside a CR
  // LF pair snaps back to the line's end, as 3 does to 2 and 10 to 9.
  const size_t ends[] = {2, 6, 9, 11};
  for (size_t line = 0; line < 4; ++line) EXPECT_EQ(lines.LineEnd(line), ends[line]) << line;
  const struct {
    size_t pos, line, snapped;
  } cases[] = {{0, 0, 0}, {2, 0, 2}, {3, 0, 2}, {4, 1, 4}, {6, 1, 6}, {7, 2, 7},
               {10, 2, 9}, {11, 3, 11}, {50, 3, 11}};
  for (const auto& c : cases) {
    EXPECT_EQ(lines.Snap(c.pos), c.snapped) << c.pos;
    EXPECT_EQ(lines.LineOf(lines.Snap(c.pos)), c.line) << c.pos;
  }
}

TEST(TextLines, XOffsetsAndHitsFollowWidthsAndTabStops) {
  TextLines lines;
  lines.SetText(L"aW\t中\r\nx");
  CharWidths widths = Widths();
  // The tab begins at 14 (5 + 9) and runs to the stop at 40; the Chinese character then ends at
  // 52.
  const struct {
    size_t pos;
    int x;
  } offsets[] = {{0, 0}, {1, 5}, {2, 14}, {3, 40}, {4, 52}, {6, 0}, {7, 5}};
  for (const auto& c : offsets) EXPECT_EQ(lines.XOf(c.pos, widths), c.x) << c.pos;
  EXPECT_EQ(lines.LineWidth(0, widths), 52);
  EXPECT_EQ(lines.WidestLine(widths), 52);

  // A hit goes to the nearer side of a character, and the exact middle counts as the far side. The
  // tab spans 14 to 40 with its middle at 27, so 26 gives position 2 and 27 gives 3.
  const struct {
    size_t line;
    int x;
    size_t pos;
  } hits[] = {{0, -3, 0}, {0, 2, 0}, {0, 3, 1}, {0, 9, 1}, {0, 10, 2}, {0, 26, 2},
              {0, 27, 3}, {0, 46, 4}, {0, 500, 4}, {1, 2, 6}, {1, 3, 7}};
  for (const auto& c : hits) EXPECT_EQ(lines.PosAt(c.line, c.x, widths), c.pos) << c.line << " " << c.x;
}

TEST(CharWidths, EachUnitIsMeasuredOnce) {
  int measured = 0;
  // Each call returns a new number, so measuring 'a' a second time would give 3 instead of 1.
  CharWidths widths([&](wchar_t) { return ++measured; }, 8);
  EXPECT_EQ(widths.Of(L'a'), 1);
  EXPECT_EQ(widths.Of(L'b'), 2);
  EXPECT_EQ(widths.Of(L'a'), 1);
  EXPECT_EQ(measured, 2);
}

}  // namespace

// What the record text box does for Ctrl+arrows and Ctrl+Backspace/Delete (word boundaries in
// Chinese and mixed text), its undo, and which items of its right-click menu can be chosen.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "ui/edit_menu.h"
#include "ui/edit_undo.h"
#include "ui/edit_words.h"
#include "ui/text_lines.h"

namespace {

TEST(EditWords, CtrlBackspaceAndCtrlDeleteTakeOneWordOfEachKind) {
  const struct {
    const wchar_t* text;
    size_t pos, before, after;
  } cases[] = {
      {L"记事本abc 下午", 9, 7, 9},      // at the end: back over 下午
      {L"记事本abc 下午", 6, 3, 7},      // after abc: back to its start; ahead past the blank
      {L"记事本abc 下午", 3, 0, 7},      // between the Chinese and the ASCII run; abc and its blank
      {L"记事本abc 下午", 0, 0, 3},
      {L"one  \r\n  two", 9, 0, 12},     // blanks and a line break only separate
      {L"one  \r\n  two", 3, 0, 9},
      {L"，好的。", 4, 0, 4},            // full-width punctuation goes with the Chinese
      {L"a\xD840\xDC00" L"b", 3, 1, 4},  // a character beyond the first plane (a pair) is one
      {L"   ", 2, 0, 3},
      {L"", 0, 0, 0},
      {L"ab", 99, 0, 2},                 // past the end: from the end
  };
  for (const auto& c : cases) {
    const std::wstring text = c.text;
    EXPECT_EQ(ui::WordBefore(text, c.pos), c.before) << "before " << c.pos;
    EXPECT_EQ(ui::WordAfter(text, c.pos), c.after) << "after " << c.pos;
  }
}

TEST(EditWords, ADoubleClickSelectsTheWordUnderOrJustBeforeThePointer) {
  const struct {
    size_t pos, from, to;
  } cases[] = {{1, 0, 3}, {3, 3, 6}, {6, 3, 6}, {7, 7, 9}, {9, 7, 9}};
  const std::wstring text = L"记事本abc 下午";
  for (const auto& c : cases) {
    size_t from, to;
    ui::WordAround(text, c.pos, from, to);
    EXPECT_EQ(from, c.from) << c.pos;
    EXPECT_EQ(to, c.to) << c.pos;
  }
  size_t from, to;
  ui::WordAround(L"a  b", 2, from, to);
  EXPECT_EQ(from, to) << "between two blanks there is no word";
}

// A text box's text changed as the box changes it: each step recorded, then applied.
struct Box {
  ui::TextLines lines;
  ui::EditUndo undo;

  void Replace(size_t from, size_t to, const std::wstring& with, bool typing) {
    undo.Record(from, lines.Text().substr(from, to - from), with.size(), typing);
    lines.Replace(from, to, with);
  }
  void Type(const std::wstring& keys) {
    for (wchar_t c : keys) Replace(End(), End(), std::wstring(1, c), true);
  }
  void Backspace() { Replace(End() - 1, End(), L"", true); }
  void Undo() {
    if (!undo.CanUndo()) return;
    Replace(undo.At(), undo.At() + undo.Inserted(), std::wstring(undo.Removed()), false);
  }
  size_t End() const { return lines.Text().size(); }
  const std::wstring& Text() const { return lines.Text(); }
};

TEST(EditUndo, UndoPutsBackTheLastChangeAndASecondUndoDoesItAgain) {
  const struct {
    const char* what;
    void (*steps)(Box&);
    const wchar_t* afterUndo;
    const wchar_t* afterTwo;
  } cases[] = {
      {"keys typed in a row are one change", [](Box& b) { b.Type(L"记事本"); }, L"旧", L"旧记事本"},
      {"a paste is a change of its own",
       [](Box& b) {
         b.Type(L"ab");
         b.Replace(b.End(), b.End(), L"粘贴", false);
       },
       L"旧ab", L"旧ab粘贴"},
      {"keys typed after a paste are another change",
       [](Box& b) {
         b.Replace(b.End(), b.End(), L"粘贴", false);
         b.Type(L"cd");
       },
       L"旧粘贴", L"旧粘贴cd"},
      {"Backspaces in a row are one change",
       [](Box& b) {
         b.Type(L"下午好");
         b.Backspace();
         b.Backspace();
       },
       L"旧下午好", L"旧下"},
      {"typing over a selection puts the selection back",
       [](Box& b) { b.Replace(0, 1, L"新", true); }, L"旧", L"新"},
      {"a key where a Backspace took one out joins it",
       [](Box& b) {
         b.Type(L"ab");
         b.Backspace();
         b.Type(L"c");
       },
       L"旧ab", L"旧ac"},
  };
  for (const auto& c : cases) {
    Box box;
    box.lines.SetText(L"旧");
    c.steps(box);
    const std::wstring done = box.Text();
    box.Undo();
    EXPECT_EQ(box.Text(), c.afterUndo) << c.what;
    box.Undo();
    EXPECT_EQ(box.Text(), c.afterTwo) << c.what;
    EXPECT_EQ(box.Text(), done) << c.what;
  }
}

TEST(EditUndo, NothingToUndoUntilAChangeAndAfterClear) {
  ui::EditUndo undo;
  EXPECT_FALSE(undo.CanUndo());
  undo.Record(0, L"", 1, true);
  EXPECT_TRUE(undo.CanUndo());
  undo.Clear();
  EXPECT_FALSE(undo.CanUndo());
}

TEST(EditMenu, ItemsAreGrayedAsTheEditBoxGraysThem) {
  using ui::EditCommand;
  constexpr EditCommand kOrder[] = {EditCommand::kUndo,   EditCommand::kCut,    EditCommand::kCopy,
                                    EditCommand::kPaste,  EditCommand::kDelete, EditCommand::kSelectAll};
  const struct {
    const char* what;
    ui::EditState state;
    const char* choosable;  // one letter per item in menu order: U T C P D A, '-' when grayed
  } cases[] = {
      {"empty box, empty clipboard", {false, false, false, 0, 0, 0}, "------"},
      {"text, no selection", {false, false, false, 2, 2, 5}, "-----A"},
      {"a selection and text to paste", {false, true, true, 1, 3, 5}, "UTCPDA"},
      {"everything selected", {false, false, false, 0, 5, 5}, "-TC-D-"},
      {"read-only with a selection", {true, true, true, 1, 3, 5}, "--C--A"},
  };
  for (const auto& c : cases) {
    std::string got;
    for (size_t i = 0; i < std::size(kOrder); ++i)
      got += ui::CanChoose(kOrder[i], c.state) ? "UTCPDA"[i] : '-';
    EXPECT_EQ(got, c.choosable) << c.what;
  }
  ASSERT_EQ(std::size(ui::kEditMenu), std::size(kOrder));
  for (size_t i = 0; i < std::size(kOrder); ++i) EXPECT_EQ(ui::kEditMenu[i].command, kOrder[i]);
}

}  // namespace

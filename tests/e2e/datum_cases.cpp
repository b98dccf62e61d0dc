// The datum card editor and its tree browser in the main program, from a fresh program folder.
#include <cstdio>

#include "bar_steps.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

// Both paths are relative to the program folder. kSettings is built from kLibrary, so it has to
// stay below it: constants in one file are initialised in the order they are defined.
const std::string kLibrary = "datumlib\\default\\";
const std::string kSettings = kLibrary + "_ _SETS_ _\\";

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// The message box of the program showing `text`, left open.
HWND WaitMessageBox(const Program& p, const std::string& text) {
  return p.WaitWindow(
      [&](HWND h) {
        wchar_t cls[32];
        GetClassNameW(h, cls, 32);
        HWND shown = GetDlgItem(h, 0xFFFF);  // a message box's text
        return lstrcmpW(cls, L"#32770") == 0 && IsWindowVisible(h) && shown && Text(shown) == text;
      },
      "message box \"" + text + "\"");
}

// Puts the caret into an edit box, selects all of it and types `text` over it.
void TypeOver(HWND dialog, int id, const std::string& text) {
  HWND box = GetDlgItem(dialog, id);
  Click(dialog, id);
  WaitUntil([&] { return FocusIn(dialog) == box; });
  SendMessageW(box, EM_SETSEL, 0, -1);
  Type(box, text);
  WaitUntil([&] { return ItemText(dialog, id) == text; });
}

}  // namespace

E2E_CASE(datum_editor_saves_a_card_steps_back_and_opens_the_tree_browser) {
  Folder f(programFolder);
  const std::string firstId = Between(f.Read(kSettings + "datum.conf"), "id=", "\r\n");
  const std::string first = "资料卡" + firstId;
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND editor = OpenDatumEditor(p, bar);
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), first, "the new card's title");
  CheckEqual(ItemText(editor, IDC_DATUM_CLASS), "未分类", "the new card's class");
  Check(!Enabled(editor, IDC_DATUM_PREVIOUS) && !Enabled(editor, IDC_DATUM_NEXT),
        "no card before the new one, none after it");

  HWND content = GetDlgItem(editor, IDC_DATUM_CONTENT);
  Type(content, "丢掉");
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_CONTENT) == "丢掉"; });
  ClickButton(editor, IDC_DATUM_CLEAR);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_CONTENT).empty(); });
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), "", "⊙ empties the content");
  const std::string text = "第一行 a<b\r\n第二行";
  Type(content, text);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_CONTENT) == text; });
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), text, "typed text");
  ClickButton(editor, IDC_DATUM_NEXT);  // disabled on the new card
  Settle(editor);
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), text, "→ does nothing on the new card");
  Screenshot("orvane-datum-editor", editor);

  // The datum button saves the card and prepares the next one.
  Click(bar, IDC_BAR_DATUM);
  const std::string next = "资料卡" + std::to_string(std::stol(firstId) + 1);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_TITLE) == next; });
  const std::string card = kLibrary + "未分类\\" + first + ".datum." + firstId + ".xml";
  const std::string saved = f.Read(card);
  CheckEqual(Between(saved, "<title>", "</title>"), first, "the saved card's title");
  CheckEqual(Between(saved, "<part>", "</part>"), "第一行 a≮b", "the saved card's first line");
  // The card names the shipped schema in the program folder (the host test of the editor
  // validates such a card with xmllint --valid).
  const std::string schema = "xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd";
  Check(saved.find("<!DOCTYPE datum SYSTEM \"" + f.Path() + "\\" + schema + "\">") != std::string::npos,
        "the card names the shipped schema in the program folder");
  Check(f.Exists(schema), "the schema is shipped");
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), next, "the next new card");
  Check(f.Read(kSettings + "lineindex.list").find("<url>" + card + "</url>") != std::string::npos,
        "the line index holds the card once it is saved");

  ClickButton(editor, IDC_DATUM_PREVIOUS);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_TITLE) == first; });
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), first, "← shows the saved card");
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), "第一行 a≮b\r\n第二行", "its content as saved");
  Check(Enabled(editor, IDC_DATUM_NEXT) && !Enabled(editor, IDC_DATUM_PREVIOUS), "→ only");
  ClickButton(editor, IDC_DATUM_NEXT);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_TITLE) == next; });
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), next, "→ returns to the new card");

  // The tree browser takes the editor's place, wide and narrow, and gives it back.
  f.Write(kSettings + "bookmark.list", f.Read(kSettings + "lineindex.list"));
  ClickButton(editor, IDC_DATUM_TREE);
  HWND tree = p.WaitDialog({IDC_TREE_CLASSES, IDC_TREE_INFO}, "the tree browser");
  Settle(tree);
  Check(!IsWindowVisible(editor), "the editor makes way for the browser");
  RECT b, r;
  GetWindowRect(bar, &b);
  GetWindowRect(tree, &r);
  Check(r.left == b.left && r.top == b.bottom, "the browser stands below the bar");
  Screenshot("orvane-datum-tree-wide", tree);
  ClickButton(tree, IDC_TREE_NARROW);
  WaitUntil([&] { return IsWindowVisible(GetDlgItem(tree, IDC_TREE_WIDEN)) != FALSE; });
  Check(IsWindowVisible(GetDlgItem(tree, IDC_TREE_WIDEN)) &&
            !IsWindowVisible(GetDlgItem(tree, IDC_TREE_NARROW)),
        "＞ replaces ＜");
  ClickButton(tree, IDC_TREE_INFO_TOGGLE);
  WaitUntil([&] { return !IsWindowVisible(GetDlgItem(tree, IDC_TREE_INFO)); });
  Check(!IsWindowVisible(GetDlgItem(tree, IDC_TREE_INFO)), "∧ hides the info box");
  Screenshot("orvane-datum-tree-narrow", tree);
  ClickButton(tree, IDC_TREE_CLOSE);
  WaitUntil([&] { return !IsWindow(tree) && IsWindowVisible(editor); });
  Check(!IsWindow(tree), "× destroys the browser");
  Check(IsWindowVisible(editor) != FALSE, "the editor is back");

  ExitBar(p, bar);
  CheckEqual(f.Read(kSettings + "datum.conf"),
             "id=" + std::to_string(std::stol(firstId) + 1) + "\r\nlast=0\r\n", "datum.conf after exit");
  const std::string index = f.Read(kSettings + "lineindex.list");
  CheckEqual(Between(index, "<name>", "</name>"), first, "the line index after exit");
}

// The card on screen, typed and never stepped away from, is saved by the exit command of the
// bar's menu; the title's label marks it unsaved until then.
E2E_CASE(datum_card_on_screen_is_saved_by_the_exit_command) {
  Folder f(programFolder);
  const std::string id = Between(f.Read(kSettings + "datum.conf"), "id=", "\r\n");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND editor = OpenDatumEditor(p, bar);
  const std::string text = "退出前写的资料";
  Type(GetDlgItem(editor, IDC_DATUM_CONTENT), text);
  CheckEqual(ItemTextOnce(editor, IDC_DATUM_CONTENT, text), text, "typed text");
  CheckEqual(ItemTextOnce(editor, IDC_DATUM_TITLE_LABEL, "标题:*"), "标题:*", "the label marks the unsaved card");
  Screenshot("orvane-datum-unsaved-before-exit", editor);
  ExitBar(p, bar);
  const std::string card = kLibrary + "未分类\\资料卡" + id + ".datum." + id + ".xml";
  CheckEqual(Between(f.Read(card), "<part>", "</part>"), text, "the card on disk after exit");
  Check(f.Read(kSettings + "lineindex.list").find("<url>" + card + "</url>") != std::string::npos,
        "the line index lists it");
}

// A saved card whose title alone was changed is saved by the exit command, in its own file.
E2E_CASE(datum_saved_card_whose_title_alone_changed_is_saved_by_the_exit_command) {
  Folder f(programFolder);
  const std::string file = ListDatumCard(f, "旧标题", 1, "内容不变");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND editor = DatumEditorOnListedCard(p, bar, "旧标题");
  TypeOver(editor, IDC_DATUM_TITLE, "新标题");
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), "新标题", "the title typed over");
  CheckEqual(ItemTextOnce(editor, IDC_DATUM_TITLE_LABEL, "标题:*"), "标题:*", "a title changed alone is a change");
  Screenshot("orvane-datum-title-changed-before-exit", editor);
  ExitBar(p, bar);
  const std::string card = f.Read(file);
  CheckEqual(Between(card, "<title>", "</title>"), "新标题", "the card's new title on disk");
  CheckEqual(Between(card, "<part>", "</part>"), "内容不变", "its content kept");
  CheckEqual(Between(f.Read(kSettings + "lineindex.list"), "<name>", "</name>"), "新标题", "the line index");
}

// A title no file can take and a class that would lead out of the library are refused with a
// message naming the fault; nothing is written outside the library, and no file dialog comes.
E2E_CASE(datum_refused_title_and_class_write_nothing_outside_the_library) {
  Folder f(programFolder);
  const std::string id = Between(f.Read(kSettings + "datum.conf"), "id=", "\r\n");
  const std::string classList = f.Read(kSettings + "class.list");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND editor = OpenDatumEditor(p, bar);
  Type(GetDlgItem(editor, IDC_DATUM_CONTENT), "番茄切块,先炒蛋。");
  CheckEqual(ItemTextOnce(editor, IDC_DATUM_CONTENT, "番茄切块,先炒蛋。"), "番茄切块,先炒蛋。", "typed text");
  TypeOver(editor, IDC_DATUM_TITLE, "番茄炒蛋怎么做?");
  Click(bar, IDC_BAR_DATUM);  // asks for the save
  const std::string titleMessage = "标题不能含有字符“?”。文件名里不能有这些字符:\\ / : * ? \" < > |";
  HWND box = WaitMessageBox(p, titleMessage);
  Screenshot("orvane-datum-refused-title", {editor, box});
  p.AnswerMessage(titleMessage);
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), "番茄炒蛋怎么做?", "the card stays on screen");
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), "番茄切块,先炒蛋。", "with its content");

  TypeOver(editor, IDC_DATUM_TITLE, "番茄炒蛋");
  SetItemText(editor, IDC_DATUM_CLASS, "..\\..\\外面");
  ClickButton(editor, IDC_DATUM_TREE);  // asks for the save too
  const std::string classMessage = "类别不能是“.”或“..”。";
  box = WaitMessageBox(p, classMessage);
  Screenshot("orvane-datum-refused-class", {editor, box});
  p.AnswerMessage(classMessage);
  Check(IsWindowVisible(editor) != FALSE, "the editor stays: the browser did not open");
  CheckEqual(ItemText(editor, IDC_DATUM_CLASS), "..\\..\\外面", "the class as typed");
  Check(!f.Exists("外面") && !f.Exists("datumlib\\外面") && !f.Exists(kLibrary + "外面"), "no folder 外面 anywhere");
  CheckEqual(f.Read(kSettings + "class.list"), classList, "class.list unchanged");
  Check(f.Read(kSettings + "lineindex.list").find("番茄") == std::string::npos, "nothing listed");

  // At exit nobody can correct it: the card is stored in the library's unclassified folder.
  ExitBar(p, bar);
  Check(!f.Exists("外面"), "no folder 外面 after exit");
  const std::string card = f.Read(kLibrary + "未分类\\番茄炒蛋.datum." + id + ".xml");
  CheckEqual(Between(card, "<part>", "</part>"), "番茄切块,先炒蛋。", "the card stored at exit");
  Check(f.Read(kSettings + "class.list").find("外面") == std::string::npos, "class.list without 外面 after exit");
}

// A card whose content is one line of 1 MB shows without the editor stopping to answer, and
// takes a key behind its text.
E2E_CASE(datum_editor_shows_a_card_of_one_long_line_and_takes_keys) {
  Folder f(programFolder);
  std::string text;
  while (text.size() < 1024 * 1024) text += "资料卡abc";
  const std::string file = ListDatumCard(f, "长卡", 1, text);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND editor = OpenDatumEditor(p, bar);
  DWORD_PTR r;
  const DWORD start = GetTickCount();
  Check(SendMessageTimeoutW(GetDlgItem(editor, IDC_DATUM_PREVIOUS), BM_CLICK, 0, 0, SMTO_NORMAL, 20000, &r) != 0,
        "the editor loads the long card and answers");
  std::printf("  1 MB in one line shown in %lu ms\n", GetTickCount() - start);
  const std::string shown = ItemText(editor, IDC_DATUM_CONTENT);
  Check(shown == text, "the whole long line is shown: " + std::to_string(shown.size()) + " bytes of " +
                           std::to_string(text.size()) + ", title " + ItemText(editor, IDC_DATUM_TITLE));
  HWND box = GetDlgItem(editor, IDC_DATUM_CONTENT);
  const LRESULT end = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
  Type(box, "x");
  Check(ItemTextOnce(editor, IDC_DATUM_CONTENT, text + "x") == text + "x", "a key typed behind it is taken");
  Screenshot("orvane-datum-long-line", editor);
  ExitBar(p, bar);
  Check(Between(f.Read(file), "<part>", "</part>") == text + "x", "the long card saved at exit");
}

// Ctrl+S saves the card and stays on it; the mark leaves the title's label, and the caret is back
// in the content where it was.
E2E_CASE(datum_ctrl_s_saves_the_card_on_screen) {
  Folder f(programFolder);
  const std::string card = ListDatumCard(f, "存", 1, "旧");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND editor = DatumEditorOnListedCard(p, bar, "存");
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), "旧", "its content");
  HWND content = GetDlgItem(editor, IDC_DATUM_CONTENT);
  SendMessageW(content, EM_SETSEL, 1, 1);
  Type(content, "存一下");
  CheckEqual(ItemTextOnce(editor, IDC_DATUM_TITLE_LABEL, "标题:*"), "标题:*", "marked unsaved");
  Click(editor, IDC_DATUM_TITLE);
  PressKeys({VK_CONTROL, 'S'});
  CheckEqual(ItemTextOnce(editor, IDC_DATUM_TITLE_LABEL, "标题:"), "标题:", "the mark goes with the save");
  CheckEqual(Between(f.Read(card), "<part>", "</part>"), "旧存一下", "Ctrl+S wrote the card");
  Check(WaitUntil([&] { return FocusIn(editor) == content; }), "the caret is back in the content");
  DWORD start = 0, end = 0;
  SendMessageW(content, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  Check(start == 4 && end == 4, "where it was, the text not selected: " + std::to_string(start) + ".." +
                                    std::to_string(end));
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), "存", "the card stays on screen");
  Screenshot("orvane-datum-after-ctrl-s", editor);
  ExitBar(p, bar);
}

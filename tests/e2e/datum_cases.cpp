// The datum card editor and its tree browser in the main program, from a fresh program folder.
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
}  // namespace

E2E_CASE(datum_editor_saves_a_card_steps_back_and_opens_the_tree_browser) {
  Folder f(programFolder);
  // The first id is read from the shipped settings before the program runs, so the case holds for
  // whichever number they carry. With id=7 the first card would be titled 资料卡7 and the next one
  // 资料卡8.
  const std::string firstId = Between(f.Read(kSettings + "datum.conf"), "id=", "\r\n");
  const std::string first = "资料卡" + firstId;
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND editor = OpenPanel(p, bar, IDC_BAR_DATUM, {IDC_DATUM_CONTENT, IDC_DATUM_TITLE, IDC_DATUM_CLASS},
                          "the datum editor");
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), first, "the new card's title");
  CheckEqual(ItemText(editor, IDC_DATUM_CLASS), "未分类", "the new card's class");
  Check(!Enabled(editor, IDC_DATUM_PREVIOUS) && !Enabled(editor, IDC_DATUM_NEXT),
        "no card before the new one, none after it");

  HWND content = GetDlgItem(editor, IDC_DATUM_CONTENT);
  Type(content, "丢掉");
  // The typed text must have arrived before the clear button is pressed, or late characters could
  // land in the emptied box. The results of these waits are ignored on purpose where a CheckEqual
  // follows, since that reports the text actually found.
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_CONTENT) == "丢掉"; });
  ClickButton(editor, IDC_DATUM_CLEAR);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_CONTENT).empty(); });
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), "", "⊙ empties the content");
  // The text has a "<", which cannot stand as it is in XML, and a line break, so that the saved
  // card shows how both are stored.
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
  // The new title is the sign that the click has been handled; the card's file is read only after
  // it.
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_TITLE) == next; });
  // The path is made of the class as folder, then the title and the id: for id 7,
  // datumlib\default\未分类\资料卡7.datum.7.xml.
  const std::string card = kLibrary + "未分类\\" + first + ".datum." + firstId + ".xml";
  const std::string saved = f.Read(card);
  CheckEqual(Between(saved, "<title>", "</title>"), first, "the saved card's title");
  // The first part holds the first line alone, so the content is split at its line break. The "<"
  // is replaced by the look-alike character ≮ instead of being escaped.
  CheckEqual(Between(saved, "<part>", "</part>"), "第一行 a≮b", "the saved card's first line");
  // The card names the shipped schema in the program folder (the host test of the editor
  // validates such a card with xmllint --valid).
  const std::string schema = "xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd";
  // The schema's path is absolute, so it differs with each test folder and has to be built from
  // f.Path().
  Check(saved.find("<!DOCTYPE datum SYSTEM \"" + f.Path() + "\\" + schema + "\">") != std::string::npos,
        "the card names the shipped schema in the program folder");
  Check(f.Exists(schema), "the schema is shipped");
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), next, "the next new card");
  // The index names the card by its path relative to the program folder. It is read while the
  // program still runs, which shows that the entry does not wait for the exit.
  Check(f.Read(kSettings + "lineindex.list").find("<url>" + card + "</url>") != std::string::npos,
        "the line index holds the card once it is saved");

  ClickButton(editor, IDC_DATUM_PREVIOUS);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_TITLE) == first; });
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), first, "← shows the saved card");
  // The replacement is one-way: ≮ stays and is not turned back into "<", while the two lines are
  // joined again with their line break.
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), "第一行 a≮b\r\n第二行", "its content as saved");
  // The saved card is the only one before the new card, so the way back ends here and only the way
  // forward is open.
  Check(Enabled(editor, IDC_DATUM_NEXT) && !Enabled(editor, IDC_DATUM_PREVIOUS), "→ only");
  ClickButton(editor, IDC_DATUM_NEXT);
  WaitUntil([&] { return ItemText(editor, IDC_DATUM_TITLE) == next; });
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), next, "→ returns to the new card");

  // The tree browser takes the editor's place, wide and narrow, and gives it back.
  f.Write(kSettings + "bookmark.list", f.Read(kSettings + "lineindex.list"));
  // The bookmark list, a copy of the line index with its one card, is already on disk when this
  // click brings up the browser.
  ClickButton(editor, IDC_DATUM_TREE);
  HWND tree = p.WaitDialog({IDC_TREE_CLASSES, IDC_TREE_INFO}, "the tree browser");
  Settle(tree);
  Check(!IsWindowVisible(editor), "the editor makes way for the browser");
  RECT b, r;
  GetWindowRect(bar, &b);
  GetWindowRect(tree, &r);
  // The bar's bottom left corner is where OpenPanel found the editor, so the browser stands in
  // exactly the same place.
  Check(r.left == b.left && r.top == b.bottom, "the browser stands below the bar");
  Screenshot("orvane-datum-tree-wide", tree);
  ClickButton(tree, IDC_TREE_NARROW);
  WaitUntil([&] { return IsWindowVisible(GetDlgItem(tree, IDC_TREE_WIDEN)) != FALSE; });
  // Both buttons are checked, because the wait looks only at the one that appears and not at the
  // one that must go.
  Check(IsWindowVisible(GetDlgItem(tree, IDC_TREE_WIDEN)) &&
            !IsWindowVisible(GetDlgItem(tree, IDC_TREE_NARROW)),
        "＞ replaces ＜");
  ClickButton(tree, IDC_TREE_INFO_TOGGLE);
  WaitUntil([&] { return !IsWindowVisible(GetDlgItem(tree, IDC_TREE_INFO)); });
  Check(!IsWindowVisible(GetDlgItem(tree, IDC_TREE_INFO)), "∧ hides the info box");
  Screenshot("orvane-datum-tree-narrow", tree);
  ClickButton(tree, IDC_TREE_CLOSE);
  // The two windows end differently: the browser's handle must become invalid, while the editor
  // was merely hidden and shows again under the same handle.
  WaitUntil([&] { return !IsWindow(tree) && IsWindowVisible(editor); });
  Check(!IsWindow(tree), "× destroys the browser");
  Check(IsWindowVisible(editor) != FALSE, "the editor is back");

  ExitBar(p, bar);
  // The id has risen by exactly one: the second new card was shown but left empty, and it took no
  // number. The whole file is compared, down to the line ends.
  CheckEqual(f.Read(kSettings + "datum.conf"),
             "id=" + std::to_string(std::stol(firstId) + 1) + "\r\nlast=0\r\n", "datum.conf after exit");
  const std::string index = f.Read(kSettings + "lineindex.list");
  // Read again after the exit, to show that closing the program keeps the entry written at the
  // save.
  CheckEqual(Between(index, "<name>", "</name>"), first, "the line index after exit");
}

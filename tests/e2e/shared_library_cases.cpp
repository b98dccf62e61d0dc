// One library, two programs: the bar's card editor and Libroset run at the same time on one
// program folder, and what one of them changes in the library the other keeps and follows.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bar_steps.h"
#include "files/files.h"
#include "libroset/libroset_ids.h"
#include "libroset/managers/manager_ids.h"
#include "libroset_steps.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "text/wide.h"

namespace {

using namespace e2e;

// Relative to the program folder and ending in a backslash, so a class name can be put straight
// behind it; class.list and the line index hold paths in this form too.
const std::string kLibrary = "datumlib\\default\\";
const std::string kClassList = kLibrary + "_ _SETS_ _\\class.list";
const std::string kIndex = kLibrary + "_ _SETS_ _\\lineindex.list";
const char* const kDeleteClassQuestion =
    "该类别删除后,其中所有的资料都将被删除,请在删除前做好备份。\n                   你确认现在要删除吗?";

// The value of `key` in the key=value lines of `data`; "<none>" when no line has the key.
std::string Value(const std::string& data, const std::string& key) {
  // The line break put in front lets the first line match like the others, and searching with it
  // finds the key at the start of a line only, not inside a longer key.
  const std::string line = "\r\n" + data;
  const size_t at = line.find("\r\n" + key + "=");
  if (at == std::string::npos) return "<none>";
  // Skips the two characters of the line break, the key and the equals sign. For "count=2" as the
  // first line, `at` is 0 and the value starts at 0 + 5 + 3 = 8.
  const size_t start = at + key.size() + 3;
  // On a last line without a line break find gives npos, and substr then takes the rest of the
  // text.
  return line.substr(start, line.find("\r\n", start) - start);
}

struct ListedClass {
  std::string name, folder;
};

// The classes class.list holds now, in its order.
std::vector<ListedClass> ListedClasses(const Folder& f) {
  const std::string list = f.Read(kClassList);
  std::vector<ListedClass> classes;
  const int count = std::atoi(Value(list, "count").c_str());
  for (int i = 0; i < count; ++i)
    classes.push_back({Value(list, "name" + std::to_string(i)), Value(list, "path" + std::to_string(i))});
  return classes;
}

std::vector<std::string> Names(const std::vector<ListedClass>& classes) {
  std::vector<std::string> names;
  for (const ListedClass& c : classes) names.push_back(c.name);
  return names;
}

// Makes one string of a list, so that CheckEqual can compare whole lists and a failure shows all
// the names.
std::string Joined(const std::vector<std::string>& items) {
  std::string all;
  for (const std::string& item : items) all += (all.empty() ? "" : ", ") + item;
  return all;
}

// class.list lists each of `names` once and nothing else, each with its folder in the library,
// and the folders exist.
void CheckClasses(const Folder& f, std::vector<std::string> names, const std::string& when) {
  const std::vector<ListedClass> listed = ListedClasses(f);
  std::vector<std::string> got = Names(listed);
  std::sort(got.begin(), got.end());
  std::sort(names.begin(), names.end());
  // Both sides are sorted, so the order in class.list does not matter, while a class listed twice
  // makes the strings differ.
  CheckEqual(Joined(got), Joined(names), "the classes of class.list " + when);
  for (const ListedClass& c : listed) {
    CheckEqual(c.folder, kLibrary + c.name + "\\", "the folder class.list gives " + c.name + " " + when);
    Check(f.Exists(c.folder), "the folder of class " + c.name + " exists " + when);
  }
}

// The names of the card files in `folder` (relative to the program folder), sorted.
std::vector<std::string> CardsIn(const Folder& f, const std::string& folder) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(f.Path() + "\\" + folder + "\\", entries);
  std::vector<std::string> cards;
  for (const files::FolderEntry& e : entries)
    if (!(e.attributes & files::kAttributeDirectory) && e.name.find(".datum.") != std::string::npos)
      cards.push_back(e.name);
  // Sorted so that results can be compared as text, whatever order the folder listing has.
  std::sort(cards.begin(), cards.end());
  return cards;
}

// Counts without overlap, going on behind each find. `part` must not be empty: the search would
// then stay at the same place and not end.
size_t Occurrences(const std::string& data, const std::string& part) {
  size_t n = 0;
  for (size_t at = data.find(part); at != std::string::npos; at = data.find(part, at + part.size())) ++n;
  return n;
}

// The line index lists exactly one card: `title` in `file`.
void CheckIndexListsOnly(const Folder& f, const std::string& title, const std::string& file, const std::string& when) {
  const std::string index = f.Read(kIndex);
  // The count comes first: with a single <link> in the index, the name and the url read below
  // belong to the same card.
  CheckEqual(std::to_string(Occurrences(index, "<link>")), "1", "cards in the line index " + when);
  CheckEqual(Between(index, "<name>", "</name>"), title, "the card's title in the line index " + when);
  CheckEqual(Between(index, "<url>", "</url>"), file, "the card's file in the line index " + when);
}

// The names a drop-down list of another program offers.
std::vector<std::string> Offered(HWND combo) {
  std::vector<std::string> names;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // One character more than the length, for the null that CB_GETLBTEXT writes. Windows itself
    // carries the text of this message between processes, so a local buffer will do.
    std::wstring name(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
    // The message returns the length without the null, so the resize cuts the terminator off
    // again.
    name.resize(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&name[0]))));
    names.push_back(gbk::FromWide(name));
  }
  return names;
}

// Reads the list anew on each call and wants the exact name, so it can be polled while the other
// program refills its list.
bool Offers(HWND combo, const std::string& name) {
  const std::vector<std::string> names = Offered(combo);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A user's mouse click on control `id` of `window`, which brings the window to the front.
void ActivateByClick(HWND window, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(window, id), &r);
  const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // A mouse click goes to whatever lies on top at that point, so a covered control would send it,
  // and the activation, to another window.
  Check(WindowFromPoint(middle) == GetDlgItem(window, id), "nothing covers the control to click");
  ClickWithMouse(window, id);
  Check(WaitUntil([&] { return GetForegroundWindow() == window; }), "the click makes the window the active one");
  Settle(window);
}

// The bar with its card editor, and Libroset beside it, on one program folder.
struct BothPrograms {
  // The editor opens on a new card, or, given `listedTitle`, on that card of the line index.
  BothPrograms(const Folder& f, const std::string& listedTitle)
      : orvane(f, "Orvane.exe", ""),
        bar(WaitBar(orvane)),
        editor(listedTitle.empty() ? OpenDatumEditor(orvane, bar) : DatumEditorOnListedCard(orvane, bar, listedTitle)),
        libroset(f, "Libroset.plus.EXE", ""),
        w(WaitLibroset(libroset, "datumlib\\default")) {
    // Libroset stands at the bottom right, clear of the editor below the bar.
    RECT r;
    GetWindowRect(w, &r);
    // Screen size less window size gives the top left corner: a window of 800 x 600 on a screen of
    // 1920 x 1080 goes to 1120, 480. ActivateByClick needs the controls of both programs
    // uncovered.
    SetWindowPos(w, nullptr, GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left),
                 GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Settle(w);
  }
  // The user turns to Libroset.
  void ToLibroset() { ActivateByClick(w, IDC_LIB_PATH); }
  // The user turns back to the editor.
  void ToEditor() {
    // The editor is expected to catch up with the library when it is activated; were it active
    // already, the click would bring no activation and the case would test nothing.
    Check(GetForegroundWindow() != editor, "the editor is not the active window while the user works in Libroset");
    ActivateByClick(editor, IDC_DATUM_CONTENT);
  }
  // The class manager of Libroset, opened by its button.
  HWND OpenClassManager() {
    ClickButton(w, IDC_LIB_MANAGE_CLASSES);
    return libroset.WaitDialog({IDC_NAMES_NEW, IDC_MANG_ADD}, "the class manager");
  }
  // Callers read class.list right after this, so it returns once the dialog is gone and the main
  // window has settled.
  void CloseClassManager(HWND classes) {
    ClickButton(classes, IDOK);
    Check(WaitUntil([&] { return !IsWindow(classes); }), "确定 closes the class manager");
    Settle(w);
  }
  // Content typed into the editor's card, which is filed under `className`, then saved by the bar's
  // datum button, which prepares the next new card.
  void SaveInEditor(const std::string& className, const std::string& text) {
    HWND content = GetDlgItem(editor, IDC_DATUM_CONTENT);
    const std::string before = ItemText(editor, IDC_DATUM_CONTENT);
    // Puts the caret at the end with nothing selected, so the typing adds to the content and does
    // not replace it. The size counts bytes, which is not less than the number of characters.
    SendMessageW(content, EM_SETSEL, before.size(), before.size());
    Type(content, text);
    CheckEqual(ItemTextOnce(editor, IDC_DATUM_CONTENT, before + text), before + text, "the text typed in the editor");
    // An empty `className` leaves the class field as it is, for a card that already has its class.
    if (!className.empty()) SetItemText(editor, IDC_DATUM_CLASS, className);
    // Does not wait for the file: callers poll the library for the saved card before they read it.
    Click(bar, IDC_BAR_DATUM);
  }
  // The user turns to Libroset again, which then offers the class the editor made.
  void CheckLibrosetOffersAgain(const std::string& className) {
    // As in ToEditor, the window must not be active yet, or the click would not activate it again.
    Check(GetForegroundWindow() != w, "Libroset is not the active window while the user works in the editor");
    ActivateByClick(w, IDC_LIB_PATH);
    HWND drop = GetDlgItem(w, IDC_LIB_CLASS);
    Check(WaitUntil([&] { return Offers(drop, className); }),
          "Libroset, activated again, offers " + className + ": it offers " + Joined(Offered(drop)));
  }
  // No message box nor file dialog of the bar's program is on screen.
  void CheckEditorSaysNothing(const std::string& when) {
    // The bar and the editor are the windows expected to be open; another dialog of that process
    // counts as a question or a message, and its text goes into the failure.
    const std::vector<HWND> shown = OtherDialogs(orvane.Id(), {bar, editor});
    Check(shown.empty(), "no message and no Save As dialog " + when + ": " + DialogTexts(shown));
  }
  // Libroset goes first and has to end within the time limit without an answer from the test, so a
  // question about unsaved changes would fail here.
  void ExitBoth() {
    ClickButton(w, IDOK);
    Check(libroset.WaitExit(5000), "Libroset ends on 退出 without asking");
    ExitBar(orvane, bar);
  }

  // The order of these members matters: they are initialised in the order of declaration, and the
  // initialisers of `bar`, `editor` and `w` use the members above them. It also ends the lifetime
  // of `libroset` before that of `orvane`.
  Program orvane;
  HWND bar;
  HWND editor;
  Program libroset;
  HWND w;
};

// The default library with one class `name` in class.list, its folder empty.
void WriteClass(const Folder& f, const std::string& name) {
  // Works on a list without classes, with count=0 and the first name and path empty; the checks
  // report a list that has others. For 甲 the lines become count=1, name0=甲 and
  // path0=datumlib\\default\\甲\\.
  std::string list = f.Read(kClassList);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"count=0\r\n", "count=1\r\n"},
                                 {"name0=\r\n", "name0=" + name + "\r\n"},
                                 {"path0=\r\n", "path0=" + kLibrary + name + "\\\r\n"}}) {
    const size_t at = list.find(from);
    Check(at != std::string::npos, "the shipped class list holds " + from);
    list.replace(at, from.size(), to);
  }
  f.Write(kClassList, list);
  // CheckClasses wants a folder for each listed class, so the entry and its folder are made
  // together.
  files::CreateFolder(f.Path() + "\\" + kLibrary + name);
}

}  // namespace

E2E_CASE(shared_library_editor_adds_a_class_after_libroset_added_two) {
  Folder f(programFolder);
  std::vector<std::string> classes = Names(ListedClasses(f));  // the template's, if it has any
  BothPrograms both(f, "");

  both.ToLibroset();
  HWND manager = both.OpenClassManager();
  for (const char* name : {"甲", "乙"}) {
    SetItemText(manager, IDC_NAMES_NEW, name);
    ClickButton(manager, IDC_MANG_ADD);
    Settle(manager);
    // `classes` is kept in step with what the programs are told to add, and CheckClasses compares
    // class.list with it after every stage.
    classes.push_back(name);
  }
  Screenshot("shared-library-libroset-adds-two-classes", {both.editor, manager});
  both.CloseClassManager(manager);
  CheckClasses(f, classes, "after Libroset's class manager");

  both.ToEditor();
  both.SaveInEditor("丁", "丁类的第一张资料卡");
  // The save runs in the bar's process, so the folder is polled. The case needs this one card
  // further down, where it takes the first name of the listing.
  Check(WaitUntil([&] { return CardsIn(f, kLibrary + "丁").size() == 1; }),
        "the editor's card is saved in the folder of its new class 丁");
  both.CheckEditorSaysNothing("after the save");
  classes.push_back("丁");
  CheckClasses(f, classes, "after the editor's save");
  const std::string file = kLibrary + "丁\\" + CardsIn(f, kLibrary + "丁")[0];
  const std::string card = f.Read(file);
  CheckEqual(Between(card, "<class>", "</class>"), "丁", "the class in the card");
  CheckEqual(Between(card, "<part>", "</part>"), "丁类的第一张资料卡", "the card's content");
  // The test types no title, so the one expected in the index is taken from the card itself.
  CheckIndexListsOnly(f, Between(card, "<title>", "</title>"), file, "after the editor's save");
  HWND drop = GetDlgItem(both.editor, IDC_DATUM_CLASS);
  for (const char* name : {"甲", "乙", "丁"})
    Check(Offers(drop, name), std::string("the editor offers ") + name + ": it offers " + Joined(Offered(drop)));
  Screenshot("shared-library-editor-saved-a-card-of-class-ding", {both.editor, both.w});
  both.CheckLibrosetOffersAgain("丁");
  Screenshot("shared-library-libroset-offers-the-editors-class", {both.editor, both.w});

  both.ExitBoth();
  // Looked at again after the exit, because a program that wrote back the list it had read at its
  // start would drop the classes of the other one here.
  CheckClasses(f, classes, "after both programs ended");
  CheckIndexListsOnly(f, Between(card, "<title>", "</title>"), file, "after both programs ended");
}

E2E_CASE(shared_library_editor_follows_a_card_renamed_in_libroset) {
  Folder f(programFolder);
  const std::string oldFile = ListDatumCard(f, "旧名", 1, "原来的内容");
  // The name expected after the rename: same folder and number as the old card, with the title in
  // front.
  const std::string newFile = kLibrary + "未分类\\新名.datum.1.xml";
  BothPrograms both(f, "旧名");
  CheckEqual(ItemText(both.editor, IDC_DATUM_CONTENT), "原来的内容", "the editor shows the card");

  both.ToLibroset();
  ClickButton(both.w, IDC_LIB_NEXT);
  CheckEqual(ItemTextOnce(both.w, IDC_LIB_FILE_NAME, oldFile), oldFile, "下一则 opens the card in Libroset");
  SetItemText(both.w, IDC_LIB_TITLE, "新名");
  Click(both.w, IDC_LIB_TITLE);
  Click(both.w, IDC_LIB_KEYWORD);  // the title loses the focus: the file name follows it
  CheckEqual(ItemTextOnce(both.w, IDC_LIB_FILE_NAME, newFile), newFile, "the file name follows the title");
  ClickButton(both.w, IDC_LIB_SAVE);
  std::vector<HWND> asked;
  // Ends on either outcome, a question on the screen or the renamed file, so an unexpected dialog
  // is found at once and not after the whole waiting time.
  WaitUntil([&] {
    asked = OtherDialogs(both.libroset.Id(), {both.w, LibrosetPopup(both.libroset)});
    return !asked.empty() || (!f.Exists(oldFile) && f.Exists(newFile));
  });
  // Checked before the files, so that a failure names the dialog that stopped the rename.
  Check(asked.empty(), "Libroset renames the card it shows without asking: " + DialogTexts(asked));
  Check(!f.Exists(oldFile) && f.Exists(newFile), "Libroset's Save renames the card's file");
  CheckIndexListsOnly(f, "新名", newFile, "after Libroset's rename");
  Screenshot("shared-library-libroset-renamed-the-card", {both.editor, both.w});

  both.ToEditor();
  CheckEqual(ItemTextOnce(both.editor, IDC_DATUM_TITLE, "新名"), "新名", "the editor shows the card's new title");
  CheckEqual(ItemText(both.editor, IDC_DATUM_CONTENT), "原来的内容", "and its content");
  Screenshot("shared-library-editor-follows-the-rename", {both.editor, both.w});
  both.SaveInEditor("", "又加一句");
  // The file is there since the rename, so its content is what has to be waited for, not its
  // existence.
  Check(WaitUntil([&] { return Between(f.Read(newFile), "<part>", "</part>") == "原来的内容又加一句"; }),
        "the editor's save writes the card's new file: " + Between(f.Read(newFile), "<part>", "</part>"));
  both.CheckEditorSaysNothing("after the save");
  CheckEqual(Between(f.Read(newFile), "<title>", "</title>"), "新名", "the title in the card");
  // The whole folder is compared: a card saved again under the old name, or as a second file,
  // would show here.
  CheckEqual(Joined(CardsIn(f, kLibrary + "未分类")), "新名.datum.1.xml", "the cards of the class folder");
  CheckIndexListsOnly(f, "新名", newFile, "after the editor's save");

  both.ExitBoth();
  CheckEqual(Joined(CardsIn(f, kLibrary + "未分类")), "新名.datum.1.xml", "the cards after both programs ended");
  CheckIndexListsOnly(f, "新名", newFile, "after both programs ended");
}

E2E_CASE(shared_library_editor_saves_a_card_of_a_class_libroset_deleted) {
  Folder f(programFolder);
  // Written before the programs start, so that both of them read a library that has the class.
  WriteClass(f, "甲");
  // Holds 甲 as well, so this list serves again after the save, when the class must be back.
  const std::vector<std::string> classes = Names(ListedClasses(f));
  BothPrograms both(f, "");
  HWND drop = GetDlgItem(both.editor, IDC_DATUM_CLASS);
  Check(Offers(drop, "甲"), "the editor offers 甲 at its start: it offers " + Joined(Offered(drop)));

  both.ToLibroset();
  HWND manager = both.OpenClassManager();
  RemoteList rows(both.libroset.Id(), GetDlgItem(manager, IDC_MANG_LIST));
  // The row is looked up by name, since the list may hold other entries; -1 stands for not found
  // and is caught before a row is selected.
  int row = -1;
  for (int i = 0; i < rows.Count(); ++i)
    if (rows.Text(i) == "甲") row = i;
  Check(row >= 0, "the class manager lists 甲");
  rows.Select(row);
  ClickButton(manager, IDC_MANG_DELETE);
  both.libroset.AnswerMessage(kDeleteClassQuestion, IDYES);
  Settle(manager);
  Screenshot("shared-library-libroset-deleted-the-class", {both.editor, manager});
  both.CloseClassManager(manager);
  Check(!f.Exists(kLibrary + "甲"), "Libroset removed the empty folder of 甲");
  std::vector<std::string> others = classes;
  others.erase(std::find(others.begin(), others.end(), "甲"));
  CheckClasses(f, others, "after Libroset deleted 甲");

  both.ToEditor();
  // `drop` is the same control as before the deletion; its entries are expected to be read anew
  // once the editor is active.
  Check(WaitUntil([&] { return !Offers(drop, "甲"); }),
        "the editor no longer offers 甲 once activated: it offers " + Joined(Offered(drop)));
  Screenshot("shared-library-editor-without-the-deleted-class", {both.editor, both.w});
  // The class is no longer in the drop-down list, so it goes in as text, and the save has to make
  // its folder and its entry in class.list again.
  both.SaveInEditor("甲", "甲类又用上了");
  // The result is left unused here: if no card comes, the next check first tells which dialog was
  // in the way, and the count after it then fails.
  WaitUntil([&] { return CardsIn(f, kLibrary + "甲").size() == 1; });
  both.CheckEditorSaysNothing("after the save");
  CheckEqual(std::to_string(CardsIn(f, kLibrary + "甲").size()), "1", "cards saved in the folder of 甲, made again");
  CheckClasses(f, classes, "after the editor's save");
  const std::string file = kLibrary + "甲\\" + CardsIn(f, kLibrary + "甲")[0];
  CheckEqual(Between(f.Read(file), "<part>", "</part>"), "甲类又用上了", "the card's content");
  CheckIndexListsOnly(f, Between(f.Read(file), "<title>", "</title>"), file, "after the editor's save");
  Screenshot("shared-library-editor-saved-in-the-class-made-again", {both.editor, both.w});
  both.CheckLibrosetOffersAgain("甲");

  both.ExitBoth();
  CheckClasses(f, classes, "after both programs ended");
  CheckIndexListsOnly(f, Between(f.Read(file), "<title>", "</title>"), file, "after both programs ended");
}

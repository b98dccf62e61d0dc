// The search window of the main program, from a fresh program folder with a few records: each of
// the menu's search commands opens it, "zs" lists 张三's record, and Enter opens it where it is
// edited.
#include "bar_steps.h"

#include <commctrl.h>

#include "files/files.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/search/search_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "records/xml.h"
#include "services/quiet_services.h"
#include "text/wide.h"

namespace {

using namespace e2e;

// Relative to the program folder and ending in a backslash, so a class folder or file name can be
// joined straight on. The index entries use the same relative form.
const std::string kLibrary = "datumlib\\default\\";

// Two records of each kind; 张三 is in one of each.
void WriteRecords(const Folder& f) {
  QuietPrompts prompts;
  FixedClock clock;
  XML xml(clock, prompts);
  std::string bytes;
  files::CreateFolder(f.Path() + "\\communication");
  files::CreateFolder(f.Path() + "\\note");
  // The id goes only into the file name. 张三 is the second contact but has id 4, so the later check
  // for "4:" tells an id from a position in the list.
  for (const auto& [id, name] : {std::pair<int, const char*>{2, "李四"}, {4, "张三"}}) {
    ContactRecord c;
    c.name = name;
    c.address = "北京";
    // One buffer serves all the records; emptying it first keeps the bytes of the previous record
    // out of the next file.
    bytes.clear();
    xml.WriteContact(bytes, c);
    f.Write("communication\\com." + std::to_string(id) + ".xml", bytes);
  }
  bytes.clear();
  xml.WriteNote(bytes, 1, "买菜\r\n牛奶", "2003-5-7 9:4");
  f.Write("note\\n.1.xml", bytes);
  bytes.clear();
  xml.WriteNote(bytes, 3, "今天见到张三\r\n他说明天再来", "2003-5-7 9:4");
  f.Write("note\\n.3.xml", bytes);
  files::CreateFolder(f.Path() + "\\" + kLibrary + "人物");
  std::string index;
  xml.WriteLineIndexHead(index, kEditorIndexTitle, kEditorIndexKeyword);
  // Counts up once per card: 王五小传 gets 7 and 张三小传 gets 8, so the latter's file is
  // datumlib\default\人物\张三小传.datum.8.xml, the very path its index entry names.
  int number = 7;
  for (const char* title : {"王五小传", "张三小传"}) {
    DatumRecord card;
    card.title = title;
    card.className = "人物";
    card.foundDate = "2003-1-2 3:4";
    card.content = std::string(title) + "的正文";
    bytes.clear();
    xml.WriteDatumRecord(bytes, card);
    const std::string path = kLibrary + "人物\\" + title + ".datum." + std::to_string(number++) + ".xml";
    f.Write(path, bytes);
    xml.WriteLineIndexEntry(index, {title, path, "人物", "", "", ""});
  }
  xml.WriteLineIndexTail(index);
  f.Write(kLibrary + "_ _SETS_ _\\lineindex.list", index);
}

// LVM_GETITEMTEXTW passes a pointer to a structure, which Windows does not translate between
// processes. A plain SendMessageW is therefore not enough here, while the row count below needs no
// pointer.
std::string ListItemText(HWND list, int item, int column) {
  LVITEMW lv{};
  lv.iSubItem = column;
  return ItemTextInOtherProgram(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), lv);
}

int ItemCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// Runs search command `command` on the bar, types "zs" and checks that 张三's record of `kind` is
// the one row listed, then opens it with Enter; the search window.
HWND SearchAndOpen(const Program& p, HWND bar, int command, const std::string& kind, const std::string& title,
                   const std::string& scope) {
  PostMessageW(bar, WM_COMMAND, command, 0);
  HWND search = p.WaitDialog({IDC_SEARCH_TEXT, IDC_SEARCH_RESULTS, IDC_SEARCH_STATUS}, "the search window");
  // A wait that runs out is not reported here; the check after it fails instead and shows the text
  // really found.
  WaitUntil([&] { return ItemText(search, IDC_SEARCH_SCOPE) == scope; });
  CheckEqual(ItemText(search, IDC_SEARCH_SCOPE), scope, "the scope of the command");
  HWND list = GetDlgItem(search, IDC_SEARCH_RESULTS);
  HWND edit = GetDlgItem(search, IDC_SEARCH_TEXT);
  // Text left over from an earlier search would mix with the typed letters, so the box is emptied
  // first.
  SetItemText(search, IDC_SEARCH_TEXT, "");
  Type(edit, "zs");
  // "zs" are the pinyin initials of 张三. The status line and the list are separate controls, so
  // both must have caught up before either is checked.
  WaitUntil([&] { return ItemText(search, IDC_SEARCH_STATUS).find("找到") == 0 && ItemCount(list) == 1; });
  CheckEqual(ItemText(search, IDC_SEARCH_STATUS), "找到 1 条", "the count of " + kind);
  Check(ItemCount(list) == 1, "one row for " + kind);
  CheckEqual(ListItemText(list, 0, 0), kind, "what the row is");
  CheckEqual(ListItemText(list, 0, 1), title, "the row's title");
  Check(ListItemText(list, 0, 4).find("【张三】") != std::string::npos, "the match is set off in its line");
  Screenshot("orvane-search-" + std::to_string(command), search);
  // Enter goes to the text box, not to the list, and still has to open the single row found.
  PostKey(edit, VK_RETURN);
  // IsWindowVisible is also FALSE for a window that no longer exists, so hiding and destroying the
  // search window both satisfy this.
  WaitUntil([&] { return IsWindowVisible(search) == FALSE; });
  Check(IsWindowVisible(search) == FALSE, "the search window gives way to the record's panel");
  return search;
}

// The menu as built into the program: the three search commands are enabled.
void CheckSearchCommandsEnabled(const Folder& f) {
  // Mapped as a data file, the program gives access to its resources without any of its code being
  // run.
  HMODULE exe = LoadLibraryExW(gbk::ToWide(f.Path() + "\\Orvane.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  Check(exe != nullptr, "Orvane.exe loads as data");
  HMENU menu = LoadMenuW(exe, MAKEINTRESOURCEW(IDR_MAIN_MENU));
  Check(menu != nullptr, "the main menu is built in");
  for (int command : {ID_CMD_SEARCH_DATUM, ID_CMD_SEARCH_TEXT, ID_CMD_SEARCH_PEOPLE}) {
    // The state is -1 when the menu has no item with this id, so a missing command fails the check
    // just as a greyed one does.
    const UINT state = GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND);
    Check(state != static_cast<UINT>(-1) && !(state & MF_GRAYED), "search command enabled: " + std::to_string(command));
  }
  DestroyMenu(menu);
  FreeLibrary(exe);
}

}  // namespace

E2E_CASE(search_finds_zs_and_opens_the_contact_the_note_and_the_card) {
  Folder f(programFolder);
  WriteRecords(f);
  CheckSearchCommandsEnabled(f);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);

  SearchAndOpen(p, bar, ID_CMD_SEARCH_PEOPLE, "名片", "张三", "人员");
  HWND contacts = p.WaitDialog({IDC_COMU_NAME, IDC_COMU_NOTE}, "the contacts panel");
  // This panel is waited for by its content. The notes panel and the editor below are waited for
  // by visibility alone, so they must hold their text by the time they show.
  WaitUntil([&] { return ItemText(contacts, IDC_COMU_NAME) == "张三"; });
  CheckEqual(ItemText(contacts, IDC_COMU_NAME), "张三", "the contacts panel shows 张三's card");
  CheckEqual(ItemText(contacts, IDC_COMU_ID_LABEL), "4:", "at the card's id");

  SearchAndOpen(p, bar, ID_CMD_SEARCH_TEXT, "记事", "今天见到张三", "文字");
  HWND notes = p.WaitDialog({IDC_NOTE_TEXT, IDC_NOTE_TYPE}, "the notes panel");
  WaitUntil([&] { return IsWindowVisible(notes) != FALSE; });
  CheckEqual(ItemText(notes, IDC_NOTE_TEXT), "今天见到张三\r\n他说明天再来", "the notes panel shows the note");
  CheckEqual(ItemText(notes, IDC_NOTE_ID), "3:", "at the note's id");

  SearchAndOpen(p, bar, ID_CMD_SEARCH_DATUM, "资料卡", "张三小传", "资料");
  HWND editor = p.WaitDialog({IDC_DATUM_CONTENT, IDC_DATUM_TITLE}, "the datum editor");
  WaitUntil([&] { return IsWindowVisible(editor) != FALSE; });
  CheckEqual(ItemText(editor, IDC_DATUM_TITLE), "张三小传", "the editor shows the card");
  CheckEqual(ItemText(editor, IDC_DATUM_CONTENT), "张三小传的正文", "with its content");
  ExitBar(p, bar);
}

// Libroset from a fresh program folder: its start with the popup, the tree of the default library,
// a card written with every field, saved, and renamed by its title.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "files/files.h"
#include "harness.h"
#include "library/library_store.h"
#include "libroset/libroset_ids.h"
#include "records/xml.h"
#include "services/quiet_services.h"

namespace {

using namespace e2e;

const char* const kExe = "Libroset.plus.EXE";
const char* const kLibrary = "datumlib\\default\\";
const char* const kIndex = "datumlib\\default\\_ _SETS_ _\\lineindex.list";

class AnyTime : public svc::Clock {
 public:
  svc::LocalTime Now() const override { return {2003, 5, 7, 9, 4, 0, 3}; }
  void Sleep(unsigned) override {}
};
// A class folder with one card in the default library, listed in the line index as the main
// program lists the cards it writes.
void WriteLibrary(const Folder& f) {
  AnyTime clock;
  QuietPrompts prompts;
  XML xml(clock, prompts);
  files::CreateFolder(f.Path() + "\\" + kLibrary + "未分类");
  files::CreateFolder(f.Path() + "\\" + kLibrary + "读书");
  DatumRecord card;
  card.title = "旧标题";
  card.className = "未分类";
  card.foundDate = "2003-1-2 3:4";
  card.content = "第一行";
  std::string bytes;
  xml.WriteDatumRecord(bytes, card);
  f.Write(std::string(kLibrary) + "未分类\\旧标题.datum.7.xml", bytes);
  card.title = "另一张";
  card.className = "读书";
  bytes.clear();
  xml.WriteDatumRecord(bytes, card);
  f.Write(std::string(kLibrary) + "读书\\另一张.datum.8.xml", bytes);
  std::string list;
  xml.WriteLineIndexHead(list, kEditorIndexTitle, kEditorIndexKeyword);
  xml.WriteLineIndexEntry(list, {"旧标题", std::string(kLibrary) + "未分类\\旧标题.datum.7.xml", "未分类", "", "", ""});
  xml.WriteLineIndexTail(list);
  f.Write(kIndex, list);
}

HWND MainWindow(const Program& p) { return p.WaitDialog({IDC_LIB_TREE, IDC_LIB_CONTENT}, "Libroset main window"); }

int TreeCount(HWND w) {
  return static_cast<int>(SendMessageW(GetDlgItem(w, IDC_LIB_TREE), TVM_GETCOUNT, 0, 0));
}

// The main window once its start-up has filled the tree with `items` items and hidden the popup.
// The tree holds the library's own entries; a folder's cards come when it first unfolds.
HWND StartedWindow(const Program& p, int items) {
  HWND w = MainWindow(p);
  Check(WaitUntil([&] { return TreeCount(w) == items; }, 10000),
        "tree items: " + std::to_string(TreeCount(w)) + ", expected " + std::to_string(items));
  HWND popup = p.WaitAnyWindow([](HWND h) { return GetDlgItem(h, IDC_SHOW_MSG_TEXT) != nullptr; }, "popup");
  Check(WaitUntil([&] { return IsWindowVisible(popup) == FALSE; }), "popup hidden after the start");
  Settle(w);
  return w;
}

// Libroset started on a program folder holding WriteLibrary's cards, its main window ready.
struct LibrosetOnCards {
  explicit LibrosetOnCards(const std::string& programFolder)
      : f(programFolder), p((WriteLibrary(f), f), kExe, ""), w(StartedWindow(p, 2)) {}
  // 退出 with nothing to ask about ends it.
  void ExitUnasked() {
    ClickButton(w, IDOK);
    Check(p.WaitExit(5000), "Libroset ends on 退出 without asking");
  }
  Folder f;
  Program p;
  HWND w;
};

// The first card of the tree, opened by 下一则; its file's path relative to the program folder.
std::string OpenFirstCard(HWND w) {
  ClickButton(w, IDC_LIB_NEXT);
  Settle(w);
  const std::string name = ItemText(w, IDC_LIB_FILE_NAME);
  Check(name.find(".datum.") != std::string::npos, "a card is open: " + name);
  return name;
}

// A message box of Libroset's over its main window `w`, once it shows.
HWND MessageOver(const Program& p, HWND w, const std::string& what) {
  return p.WaitWindow([w](HWND h) { return h != w && GetWindow(h, GW_OWNER) == w; }, what);
}

// A click of the mouse on row `row` of the tree (0 the first item shown), as a user makes it.
void ClickTreeRow(HWND w, int row) {
  HWND tree = GetDlgItem(w, IDC_LIB_TREE);
  const int height = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
  POINT at{40, height * row + height / 2};
  ClientToScreen(tree, &at);
  SetForegroundWindow(w);
  ClickAt(at.x, at.y);
}

// `text` typed at the start of the content, the save button marked.
void EditContent(HWND w, const std::string& text) {
  Click(w, IDC_LIB_CONTENT);
  Type(GetDlgItem(w, IDC_LIB_CONTENT), text);
  CheckEqual(ItemTextOnce(w, IDC_LIB_SAVE, "保  存*"), "保  存*", "the save button marks the edit");
}

}  // namespace

E2E_CASE(libroset_starts_with_the_default_library_as_a_tree) {
  Folder f(programFolder);
  WriteLibrary(f);
  Program p(f, kExe, "");
  HWND w = StartedWindow(p, 2);  // two class folders with a card each, folded
  CheckEqual(Text(w), "Orvane 资料管理器", "caption");
  CheckEqual(ItemText(w, IDC_LIB_PATH), "datumlib\\default", "library path");
  HWND tree = GetDlgItem(w, IDC_LIB_TREE);
  const LRESULT root = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
  CheckEqual(std::to_string(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) == root), "1",
             "the first entry is selected");
  Check(SendMessageW(GetDlgItem(w, IDC_LIB_STYLE), CB_GETCOUNT, 0, 0) >= 1, "styles listed");
  // Unfold the class folders for the picture.
  for (LRESULT item = root; item; item = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, item))
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, item);
  CheckEqual(std::to_string(TreeCount(w)), "4", "tree items with both folders unfolded");
  ClickButton(w, IDC_LIB_NEXT);
  Settle(w);
  CheckEqual(ItemText(w, IDC_LIB_CONTENT), "第一行", "the first card opened by 下一则");
  Screenshot("libroset-main", w);
  ClickButton(w, IDOK);
  Check(p.WaitExit(5000), "Libroset ends on 退出");
}

E2E_CASE(libroset_writes_every_field_and_renames_the_card_by_its_title) {
  Folder f(programFolder);
  WriteLibrary(f);
  Program p(f, kExe, "");
  HWND w = StartedWindow(p, 2);
  // 下一则 opens the card after the first class folder; which one depends on the folder listing.
  ClickButton(w, IDC_LIB_NEXT);
  Settle(w);
  const std::string oldName = ItemText(w, IDC_LIB_FILE_NAME);
  Check(oldName == std::string(kLibrary) + "未分类\\旧标题.datum.7.xml" ||
            oldName == std::string(kLibrary) + "读书\\另一张.datum.8.xml",
        "a card is open: " + oldName);
  const std::string number = oldName.substr(oldName.find(".datum."));
  const std::string className = oldName.find("未分类") != std::string::npos ? "未分类" : "读书";

  Click(w, IDC_LIB_TITLE);
  SetItemText(w, IDC_LIB_TITLE, "新标题");
  SetItemText(w, IDC_LIB_CLASS, className);  // the shipped class list is empty: the class is typed
  SetItemText(w, IDC_LIB_KEYWORD, "关键字一");
  SetItemText(w, IDC_LIB_SOURCE, "网上");
  SendMessageW(GetDlgItem(w, IDC_LIB_STYLE), CB_SETCURSEL, 0, 0);
  SetItemText(w, IDC_LIB_CONTENT, "第一行\r\n第二行 a<b");
  Click(w, IDC_LIB_KEYWORD);  // the title loses the focus: the file name follows it
  Settle(w);
  const std::string newName = std::string(kLibrary) + className + "\\新标题" + number;
  CheckEqual(ItemText(w, IDC_LIB_FILE_NAME), newName, "file name after the title changed");
  Screenshot("libroset-card", w);

  // A rename is the card's move: nothing is asked, and the old file goes.
  ClickButton(w, IDC_LIB_SAVE);
  Settle(w);
  Check(WaitUntil([&] { return !f.Exists(oldName); }), "the old card is gone");
  CheckEqual(ItemText(w, IDC_LIB_SAVE), "保  存", "saved without a question");
  const std::string card = f.Read(newName);
  for (const std::string& part :
       {std::string("<title>新标题</title>"), "<class>" + className + "</class>",
        std::string("<founddate>2003-1-2 3:4</founddate>"), std::string("<keyword>关键字一</keyword>"),
        std::string("<source>网上</source>"), std::string("<part>第一行</part>"),
        std::string("<part>第二行 a≮b</part>"),
        "<!DOCTYPE datum SYSTEM \"" + f.Path() + "\\xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd\">",
        "href=\"" + f.Path() + "\\xmlstyle\\datumstyle\\"})
    Check(card.find(part) != std::string::npos, "the saved card holds " + part);
  // The card's folder was unfolded to show it: it stays so, its card under the new name.
  Check(WaitUntil([&] { return TreeCount(w) == 3; }), "tree rescanned");
  // The line index follows a card it lists.
  if (className == "未分类")
    Check(f.Read(kIndex).find("<url>" + newName + "</url>") != std::string::npos, "line index follows the rename");
  ClickButton(w, IDOK);
  Check(p.WaitExit(5000), "Libroset ends on 退出");
}

E2E_CASE(libroset_without_a_registry_starts_empty_and_offers_the_library_manager) {
  Folder f(programFolder);
  files::RemoveFile(f.Path() + "\\set\\datumlib.lst");
  Program p(f, kExe, "");
  HWND w = MainWindow(p);
  p.AnswerMessage(
      "还没有登记任何资料库(或找不到 set\\datumlib.lst),资料库目录树是空的。\n"
      "现在打开资料库管理器,新建或登记一个资料库吗?",
      IDNO);
  Settle(w);
  CheckEqual(std::to_string(TreeCount(w)), "0", "tree items");
  Check(IsWindow(w) != FALSE, "the window stays");
  ClickButton(w, IDOK);
  Check(p.WaitExit(5000), "Libroset ends on 退出");
}

E2E_CASE(libroset_popup_shows_a_failed_step_before_the_message) {
  Folder f(programFolder);
  files::RemoveFile(f.Path() + "\\xmlstyle\\datumstyle\\default.xsl");
  files::RemoveFolder(f.Path() + "\\xmlstyle\\datumstyle");
  Program p(f, kExe, "");
  HWND w = MainWindow(p);
  // The main window's "上一则" has the popup text's id too.
  HWND popup = p.WaitWindow([w](HWND h) { return h != w && GetDlgItem(h, IDC_SHOW_MSG_TEXT) != nullptr; }, "popup");
  // The failed step's text stands for a second while the window waits, busy, before its message.
  // The window is also busy while it scans, so the text is read without a message while it waits.
  HWND text = GetDlgItem(popup, IDC_SHOW_MSG_TEXT);
  const std::string failed = "扫描已有的风格信息文件出现错误!!";
  std::string seen;
  bool waiting = false;
  const bool shownWhileWaiting = WaitUntil([&] {
    seen = StoredText(text);
    waiting = !Answers(w, 20);
    return seen == failed && waiting;
  }, 20000);
  Check(shownWhileWaiting, "the failed step's text stands while the window waits before its message; last seen \"" +
                               seen + "\" while the window was " + (waiting ? "busy" : "answering"));
  Screenshot("libroset-popup", {w, popup});
  p.AnswerMessage("扫描已有的风格信息文件现错误:目录 xmlstyle\\datumstyle\\ 不存在");
  // Without its style sheets the window stays, the style drop-down empty.
  Check(!p.WaitExit(500), "Libroset stays after a failed start");
  PostMessageW(w, WM_COMMAND, IDOK, 0);
  Check(p.WaitExit(5000), "Libroset ends when asked");
}

E2E_CASE(libroset_hover_buttons_look_normal_hovered_and_focused) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND w = StartedWindow(p, 0);
  HWND focused = GetDlgItem(w, IDC_LIB_NEXT), hovered = GetDlgItem(w, IDC_LIB_SAVE);
  Click(w, IDC_LIB_NEXT);  // takes the focus
  Settle(w);
  RECT r;
  GetWindowRect(hovered, &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Sleep(200);
  SetCursorPos((r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2);
  Settle(w);
  Screenshot("libroset-hover-buttons", {hovered, focused, GetDlgItem(w, IDC_LIB_VIEW_CARD)});
  SetCursorPos(0, 0);
  ClickButton(w, IDOK);
  Check(p.WaitExit(5000), "Libroset ends on 退出");
}

E2E_CASE(libroset_asks_at_esc_about_an_edited_card_and_cancel_keeps_it) {
  LibrosetOnCards l(programFolder);
  const std::string card = OpenFirstCard(l.w);
  const std::string bytes = l.f.Read(card);
  const std::string title = ItemText(l.w, IDC_LIB_TITLE);
  // Enter in a one-line field leaves the window as it is, with nothing to ask about too.
  HWND field = GetDlgItem(l.w, IDC_LIB_TITLE);
  Click(l.w, IDC_LIB_TITLE);
  PostKey(field, VK_RETURN);
  Settle(l.w);
  Sleep(300);
  Check(IsWindow(l.w) && IsWindowVisible(l.w), "Enter in the title does not end the window");
  EditContent(l.w, "改过的内容");
  PostKey(field, VK_ESCAPE);
  HWND box = MessageOver(l.p, l.w, "the question at Esc");
  Screenshot("libroset-esc-question", {l.w, box});
  l.p.AnswerMessage("是否保存对" + title + "的修改?", IDCANCEL);
  Settle(l.w);
  Check(IsWindow(l.w) && IsWindowVisible(l.w), "取消 keeps the window");
  CheckEqual(ItemText(l.w, IDC_LIB_CONTENT), "改过的内容第一行", "the text typed");
  CheckEqual(l.f.Read(card), bytes, "the card on disk");
  Screenshot("libroset-esc-cancelled", l.w);
  PostKey(field, VK_ESCAPE);
  l.p.AnswerMessage("是否保存对" + title + "的修改?", IDNO);
  Check(l.p.WaitExit(5000), "否 ends Libroset");
  CheckEqual(l.f.Read(card), bytes, "the card on disk after 否");
}

E2E_CASE(libroset_saves_an_edited_card_on_yes_at_esc) {
  LibrosetOnCards l(programFolder);
  const std::string card = OpenFirstCard(l.w);
  const std::string title = ItemText(l.w, IDC_LIB_TITLE);
  EditContent(l.w, "要保存的内容");
  PostKey(GetDlgItem(l.w, IDC_LIB_TITLE), VK_ESCAPE);
  HWND box = MessageOver(l.p, l.w, "the question at Esc");
  Screenshot("libroset-esc-yes", {l.w, box});
  l.p.AnswerMessage("是否保存对" + title + "的修改?", IDYES);
  Check(l.p.WaitExit(5000), "是 saves and ends Libroset");
  Check(l.f.Read(card).find("<part>要保存的内容第一行</part>") != std::string::npos, "the card holds the text typed");
}

E2E_CASE(libroset_saves_the_edits_when_the_windows_session_ends) {
  LibrosetOnCards l(programFolder);
  const std::string card = OpenFirstCard(l.w);
  EditContent(l.w, "会话结束前的内容");
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(l.w, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &answer);
  CheckEqual(std::to_string(answer), "1", "the session may end");
  Check(l.f.Read(card).find("<part>会话结束前的内容第一行</part>") != std::string::npos, "the card holds the text typed");
  CheckEqual(ItemText(l.w, IDC_LIB_SAVE), "保  存", "nothing unsaved");
  Screenshot("libroset-session-end", l.w);
  l.ExitUnasked();
}

E2E_CASE(libroset_ctrl_s_saves_and_the_focus_goes_back_to_the_text) {
  LibrosetOnCards l(programFolder);
  const std::string card = OpenFirstCard(l.w);
  SetItemText(l.w, IDC_LIB_KEYWORD, "按键保存");
  Click(l.w, IDC_LIB_KEYWORD);
  Settle(l.w);
  SetForegroundWindow(l.w);
  PressKeys({VK_CONTROL, 'S'});
  Check(WaitUntil([&] { return l.f.Read(card).find("<keyword>按键保存</keyword>") != std::string::npos; }),
        "Ctrl+S saved the card");
  CheckEqual(ItemTextOnce(l.w, IDC_LIB_SAVE, "保  存"), "保  存", "the mark is gone");
  Check(WaitUntil([&] { return FocusIn(l.w) == GetDlgItem(l.w, IDC_LIB_CONTENT); }), "the focus is in the text");
  Screenshot("libroset-ctrl-s", l.w);
  l.ExitUnasked();
}

E2E_CASE(libroset_refuses_a_title_or_class_windows_cannot_use_and_writes_nothing_outside) {
  LibrosetOnCards l(programFolder);
  const std::string card = OpenFirstCard(l.w);
  const std::string bytes = l.f.Read(card);
  SetItemText(l.w, IDC_LIB_TITLE, "番茄炒蛋怎么做?");
  Click(l.w, IDC_LIB_TITLE);
  Click(l.w, IDC_LIB_KEYWORD);  // the title loses the focus: the file name follows it
  Settle(l.w);
  ClickButton(l.w, IDC_LIB_SAVE);
  HWND box = MessageOver(l.p, l.w, "the refusal of the title");
  Screenshot("libroset-title-refused", {l.w, box});
  l.p.AnswerMessage("标题不能含有字符“?”。文件名里不能有这些字符:\\ / : * ? \" < > |");
  CheckEqual(ItemText(l.w, IDC_LIB_TITLE), "番茄炒蛋怎么做?", "the title as typed");

  SetItemText(l.w, IDC_LIB_TITLE, "番茄炒蛋怎么做");
  SetItemText(l.w, IDC_LIB_CLASS, "..\\..\\外面");
  Click(l.w, IDC_LIB_TITLE);
  Click(l.w, IDC_LIB_KEYWORD);
  Settle(l.w);
  const std::string fileName = ItemText(l.w, IDC_LIB_FILE_NAME);
  CheckEqual(fileName, std::string(kLibrary) + "..\\..\\外面\\番茄炒蛋怎么做" + card.substr(card.find(".datum.")),
             "the file name follows title and class");
  ClickButton(l.w, IDC_LIB_SAVE);
  box = MessageOver(l.p, l.w, "the refusal of the class");
  Screenshot("libroset-class-refused", {l.w, box});
  l.p.AnswerMessage("类别不能是“.”或“..”。");
  CheckEqual(ItemText(l.w, IDC_LIB_CLASS), "..\\..\\外面", "the class as typed");
  Check(!l.f.Exists("外面"), "no folder outside the library");
  Check(!l.f.Exists(fileName), "no card outside the library");
  CheckEqual(l.f.Read(card), bytes, "the card on disk");
  PostKey(GetDlgItem(l.w, IDC_LIB_TITLE), VK_ESCAPE);
  l.p.AnswerMessage("是否保存对番茄炒蛋怎么做的修改?", IDNO);
  Check(l.p.WaitExit(5000), "否 ends Libroset");
  Check(!l.f.Exists("外面"), "no folder outside the library at the end");
}

E2E_CASE(libroset_tab_reaches_every_control) {
  LibrosetOnCards l(programFolder);
  OpenFirstCard(l.w);
  Click(l.w, IDC_LIB_TITLE);
  Settle(l.w);
  const std::vector<int> all = {IDC_LIB_LIBRARY,      IDC_LIB_MANAGE_LIBRARIES, IDC_LIB_PATH,
                                IDC_LIB_MANAGE_INDEX, IDC_LIB_MANAGE_BOOKMARKS, IDC_LIB_VIEW_LIBRARY,
                                IDC_LIB_TREE,         IDC_LIB_NEW_CARD,         IDC_LIB_DELETE_CARD,
                                IDOK,                 IDC_LIB_TITLE,
                                IDC_LIB_KEYWORD,      IDC_LIB_CLASS,            IDC_LIB_MANAGE_CLASSES,
                                IDC_LIB_SOURCE,       IDC_LIB_MANAGE_SOURCES,   IDC_LIB_STYLE,
                                IDC_LIB_MANAGE_STYLES, IDC_LIB_FILE_NAME,       IDC_LIB_BROWSE,
                                IDC_LIB_CONTENT,      IDC_LIB_SAVE,             IDC_LIB_ADD_BOOKMARK,
                                IDC_LIB_PREVIOUS,     IDC_LIB_NEXT,             IDC_LIB_VIEW_CARD};
  std::vector<int> reached;
  for (size_t i = 0; i < all.size() + 2; ++i) {
    HWND focus = FocusIn(l.w);
    // A drop-down's field is an edit box inside it.
    HWND control = focus && GetParent(focus) != l.w ? GetParent(focus) : focus;
    const int id = GetDlgCtrlID(control);
    if (std::find(reached.begin(), reached.end(), id) == reached.end()) reached.push_back(id);
    PostKey(focus, VK_TAB);
    Settle(l.w);
  }
  for (int id : all)
    Check(std::find(reached.begin(), reached.end(), id) != reached.end(),
          "Tab reaches control " + std::to_string(id));
  Screenshot("libroset-tab", l.w);
  l.ExitUnasked();
}

E2E_CASE(libroset_shows_a_clicked_card_and_makes_and_deletes_cards) {
  LibrosetOnCards l(programFolder);
  HWND tree = GetDlgItem(l.w, IDC_LIB_TREE);
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  Check(WaitUntil([&] { return TreeCount(l.w) == 3; }), "the first folder unfolded");
  // One click on the card below the first folder shows it.
  ClickTreeRow(l.w, 1);
  Check(WaitUntil([&] { return ItemText(l.w, IDC_LIB_FILE_NAME).find(".datum.") != std::string::npos; }),
        "a single click shows the card");
  const std::string card = ItemText(l.w, IDC_LIB_FILE_NAME);
  const std::string className = card.find("未分类") != std::string::npos ? "未分类" : "读书";
  Screenshot("libroset-single-click", l.w);

  // 新建资料卡: an empty form in the card's class, its file named by the title typed.
  ClickButton(l.w, IDC_LIB_NEW_CARD);
  Check(WaitUntil([&] { return ItemText(l.w, IDC_LIB_TITLE).empty() && ItemText(l.w, IDC_LIB_CONTENT).empty(); }),
        "an empty form");
  CheckEqual(ItemText(l.w, IDC_LIB_CLASS), className, "the class the cursor stood in");
  SetItemText(l.w, IDC_LIB_TITLE, "新建的卡");
  Click(l.w, IDC_LIB_TITLE);
  Click(l.w, IDC_LIB_CONTENT);  // the title loses the focus: the file name follows it
  SetItemText(l.w, IDC_LIB_CONTENT, "新的内容");
  Settle(l.w);
  const std::string made = ItemText(l.w, IDC_LIB_FILE_NAME);
  Check(made.rfind(std::string(kLibrary) + className + "\\新建的卡.datum.", 0) == 0, "the new card's file: " + made);
  ClickButton(l.w, IDC_LIB_SAVE);
  Check(WaitUntil([&] { return l.f.Exists(made); }), "the new card is written");
  Check(l.f.Read(made).find("<part>新的内容</part>") != std::string::npos, "it holds the text typed");
  Check(WaitUntil([&] { return l.f.Read(kIndex).find(made) != std::string::npos; }), "the line index lists it");
  Check(WaitUntil([&] { return TreeCount(l.w) == 4; }), "the tree shows it");
  Screenshot("libroset-new-card", l.w);

  // 删除资料卡 asks; 是 moves the card to the library's trash folder.
  ClickButton(l.w, IDC_LIB_DELETE_CARD);
  HWND box = MessageOver(l.p, l.w, "the question of 删除资料卡");
  Screenshot("libroset-delete-question", {l.w, box});
  l.p.AnswerMessage("要删除资料卡 新建的卡 吗?\n文件 " + made + " 将移到资料库的 _ _TRASH_ _ 文件夹中。", IDYES);
  Check(WaitUntil([&] { return !l.f.Exists(made); }), "the card is gone from its class");
  Check(l.f.Exists(std::string(kLibrary) + "_ _TRASH_ _\\" + made.substr(std::string(kLibrary).size())),
        "the card is in the trash folder");
  Check(l.f.Read(kIndex).find(made) == std::string::npos, "the line index no longer lists it");
  Check(WaitUntil([&] { return TreeCount(l.w) == 3; }), "the tree lost it");
  Screenshot("libroset-card-deleted", l.w);
  l.ExitUnasked();
}

E2E_CASE(libroset_takes_in_what_another_program_changed_when_it_is_activated) {
  LibrosetOnCards l(programFolder);
  const std::string card = OpenFirstCard(l.w);  // its folder unfolds: three items
  EditContent(l.w, "在这里输入的");
  // Another program changes the library through its store: a class, then the card on screen's
  // move to a new name.
  AnyTime clock;
  QuietPrompts prompts;
  XML xml(clock, prompts);
  library::LibraryStore other(xml, l.f.Path() + "\\" + kLibrary, l.f.Path(),
                              LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword});
  std::string folder;
  Check(static_cast<bool>(other.AddClass("外来类", folder)), "the other program adds a class");
  SendMessageW(l.w, WM_ACTIVATE, WA_ACTIVE, 0);
  Check(WaitUntil([&] { return TreeCount(l.w) == 4; }), "the tree shows the new class");
  CheckEqual(std::to_string(SendMessageW(GetDlgItem(l.w, IDC_LIB_CLASS), CB_GETCOUNT, 0, 0)), "1",
             "the class drop-down lists it");
  CheckEqual(ItemText(l.w, IDC_LIB_CONTENT), "在这里输入的第一行", "the text typed stays");
  CheckEqual(ItemText(l.w, IDC_LIB_SAVE), "保  存*", "still unsaved");
  Screenshot("libroset-took-in-a-class", l.w);

  const std::string moved = card.substr(0, card.rfind('\\') + 1) + "改了名" + card.substr(card.find(".datum."));
  DatumRecord renamed;
  renamed.title = "改了名";
  renamed.content = "第一行";
  std::string bytes;
  xml.WriteDatumRecord(bytes, renamed);
  Check(static_cast<bool>(other.RenameCard(l.f.Path() + "\\" + card, l.f.Path() + "\\" + moved, bytes, "改了名", "")),
        "the other program renames the card on screen");
  SendMessageW(l.w, WM_ACTIVATE, WA_ACTIVE, 0);
  CheckEqual(ItemTextOnce(l.w, IDC_LIB_FILE_NAME, moved), moved, "the form follows the card to its new file");
  CheckEqual(ItemText(l.w, IDC_LIB_CONTENT), "在这里输入的第一行", "with the text typed");
  ClickButton(l.w, IDC_LIB_SAVE);
  Check(WaitUntil([&] { return l.f.Read(moved).find("<part>在这里输入的第一行</part>") != std::string::npos; }),
        "Save writes the text typed into the moved card");
  Check(!l.f.Exists(card), "no card is made again under the old name");
  Screenshot("libroset-followed-a-rename", l.w);
  l.ExitUnasked();
}

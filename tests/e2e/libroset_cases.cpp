// Libroset from a fresh program folder: its start with the popup, the tree of the default library,
// a card written with every field, saved, and renamed by its title.
#include <windows.h>
#include <commctrl.h>

#include "files/files.h"
#include "harness.h"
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

  ClickButton(w, IDC_LIB_SAVE);
  p.AnswerMessage("你已经改变了存储的文件名，该资料卡已经保存为新的文件;\n                 你要删除以前的文件码?",
                  IDYES);
  Settle(w);
  Check(!f.Exists(oldName), "the old card is deleted");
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
  HWND popup = p.WaitWindow([](HWND h) { return GetDlgItem(h, IDC_SHOW_MSG_TEXT) != nullptr; }, "popup");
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
  Check(p.WaitExit(5000), "Libroset ends after a failed start");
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

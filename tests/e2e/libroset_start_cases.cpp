// Libroset started for one card: the search window of the main program finds a card of a second
// registered library and hands it to Libroset, which shows that library with the card opened.
#include "bar_steps.h"
#include "libroset_steps.h"

#include <commctrl.h>

#include <vector>

#include "files/files.h"
#include "libroset/libroset_ids.h"
#include "orvane/search/search_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "records/xml.h"
#include "services/quiet_services.h"

namespace {

using namespace e2e;

// A second library with a blank and Chinese characters in its folder's name, registered after the
// default one, and one card in it listed in its line index (where the search finds cards).
const std::string kSecond = "datumlib\\第二 资料库\\";
// Relative to the program folder, as the index entry and Libroset's file name field hold it. The
// folder 人物 is also the card's class, and the first case expects the tree item below it.
const std::string kCard = kSecond + "人物\\张三 日记.datum.5.xml";

// Both callers run this before they start a program, so that the program finds the library already
// registered. It makes the folders first, since the lists and the card are written into them.
void WriteSecondLibrary(const Folder& f) {
  files::CreateFolder(f.Path() + "\\" + kSecond);
  files::CreateFolder(f.Path() + "\\" + kSecond + "_ _SETS_ _");
  files::CreateFolder(f.Path() + "\\" + kSecond + "人物");
  // The template supplies three lists unchanged. lineindex.list is not among them, because it is
  // written below with the card's entry in it.
  for (const char* list : {"class.list", "source.list", "bookmark.list"})
    f.Write(kSecond + "_ _SETS_ _\\" + list, f.Read(std::string("set\\null.daum\\_ _SETS_ _\\") + list));
  // Two entries are registered, 0 for the default library and 1 for this one. path1 is kSecond
  // without its last backslash, the form Libroset later shows as the library's folder.
  f.Write("set\\datumlib.lst",
          "count=2\r\nuse=0\r\nname0=默认资料库\r\npath0=datumlib\\default\r\nname1=第二库\r\npath1=" +
              kSecond.substr(0, kSecond.size() - 1) + "\r\n");
  // The XML object is built on these two, so they are declared before it and destroyed after it.
  QuietPrompts prompts;
  FixedClock clock;
  XML xml(clock, prompts);
  DatumRecord card;
  card.title = "张三 日记";
  card.className = "人物";
  card.keyword = "日记";
  card.foundDate = "2003-1-2 3:4";
  card.content = "第一行\r\n第二行";
  std::string bytes;
  xml.WriteDatumRecord(bytes, card);
  f.Write(kCard, bytes);
  // Head, entry and tail are appended to one string, so their order here is their order in the
  // file. Title and class come from the card itself, which keeps the index in step with the card's
  // file.
  std::string index;
  xml.WriteLineIndexHead(index, kEditorIndexTitle, kEditorIndexKeyword);
  xml.WriteLineIndexEntry(index, {card.title, kCard, card.className, "", "", ""});
  xml.WriteLineIndexTail(index);
  f.Write(kSecond + "_ _SETS_ _\\lineindex.list", index);
}

int ItemCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// Only the mask and the item handle are filled in. The text pointer stays null, since an address
// in this process would mean nothing to the tree's process.
std::string TreeItemText(HWND tree, HTREEITEM item) {
  TVITEMW tv{};
  tv.mask = TVIF_TEXT;
  tv.hItem = item;
  return ItemTextInOtherProgram(tree, TVM_GETITEMW, 0, tv);
}

// The first question Libroset asks over its window `w` (a box with 是 and 否), left open; the boxes
// before it only tell something, are answered 确定 and their texts kept in `told`.
HWND FirstQuestion(const Program& p, HWND w, std::vector<std::string>& told) {
  for (;;) {
    // A box counts if `w` owns it and it lacks the text field by which the progress popup is
    // known; otherwise the popup could be taken for a message.
    HWND box = p.WaitWindow(
        [w](HWND h) { return h != w && GetWindow(h, GW_OWNER) == w && !GetDlgItem(h, IDC_SHOW_MSG_TEXT); },
        "a message of Libroset", 15000);
    // Returned before it is answered, so the caller can read the question, take a screenshot and
    // choose the answer.
    if (GetDlgItem(box, IDYES)) return box;
    // Up to three boxes may tell something; a fourth one without 是 fails the case, so the loop
    // cannot go on for ever.
    Check(told.size() < 3, "Libroset asks nothing after telling " + std::to_string(told.size()) + " things");
    told.push_back(ItemText(box, 0xFFFF));  // a message box's text
    p.AnswerMessage(told.back());
  }
}

}  // namespace

// Covers the whole way from typed letters to the opened card: the search reads the line index,
// Enter hands the card over, and Libroset must pick the registered library that holds it, although
// it is not the default one.
E2E_CASE(libroset_opens_the_card_of_a_second_library_found_by_the_search) {
  Folder f(programFolder);
  WriteSecondLibrary(f);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  // Posted, so the case goes on to look for the window without waiting for the command to return.
  PostMessageW(bar, WM_COMMAND, ID_CMD_SEARCH_DATUM, 0);
  HWND search = p.WaitDialog({IDC_SEARCH_TEXT, IDC_SEARCH_RESULTS, IDC_SEARCH_STATUS}, "the search window");
  HWND list = GetDlgItem(search, IDC_SEARCH_RESULTS);
  HWND edit = GetDlgItem(search, IDC_SEARCH_TEXT);
  // The pinyin initials of 张三, so the card is found without typing any of its characters.
  Type(edit, "zs");
  WaitUntil([&] { return ItemCount(list) == 1; });
  Check(ItemCount(list) == 1, "the card of the second library is listed");
  PostKey(edit, VK_RETURN);

  // Libroset is started by the main program: a process of its own.
  HWND w = WaitDialogAnywhere({IDC_LIB_TREE, IDC_LIB_CONTENT}, "Libroset main window");
  // The window can exist before the card is loaded, so the title is awaited first. The check after
  // it repeats the comparison to report the text actually found if the time runs out.
  WaitUntil([&] { return ItemText(w, IDC_LIB_TITLE) == "张三 日记"; }, 10000);
  CheckEqual(ItemText(w, IDC_LIB_TITLE), "张三 日记", "the card's title");
  CheckEqual(ItemText(w, IDC_LIB_CONTENT), "第一行\r\n第二行", "its content");
  CheckEqual(ItemText(w, IDC_LIB_KEYWORD), "日记", "its keyword");
  CheckEqual(ItemText(w, IDC_LIB_FILE_NAME), kCard, "its file");
  CheckEqual(ItemText(w, IDC_LIB_LIBRARY), "第二库", "the library holding it");
  CheckEqual(ItemText(w, IDC_LIB_PATH), kSecond.substr(0, kSecond.size() - 1), "that library's folder");
  HWND tree = GetDlgItem(w, IDC_LIB_TREE);
  // The caret item is the selected one. These messages return handles as plain values, so they
  // need no memory in the other process; only reading an item's text does.
  const auto selected = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  CheckEqual(TreeItemText(tree, selected), "张三 日记", "the card's tree item selected");
  const auto folder = reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(selected)));
  CheckEqual(TreeItemText(tree, folder), "人物", "below its class folder");
  // The reply is a set of state bits, so the expanded bit is masked out before the test.
  Check((SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(folder), TVIS_EXPANDED) & TVIS_EXPANDED) != 0,
        "the class folder unfolded");
  Screenshot("libroset-started-for-a-card", w);
  PostMessageW(w, WM_COMMAND, IDOK, 0);
  ExitBar(p, bar);
}

// The card lies in set, below neither of the two registered folders, so the search through the
// libraries ends without a match.
E2E_CASE(libroset_started_for_a_card_outside_every_library_shows_the_default_one_and_says_so) {
  Folder f(programFolder);
  WriteSecondLibrary(f);
  // The quotes belong to the command line only: the message names the card without them. The
  // leading hyphen must be kept as part of the path.
  Program p(f, "Libroset.plus.EXE", "\"-set\\x.datum.1.xml\"");
  p.AnswerMessage("资料卡 -set\\x.datum.1.xml 不在任何已登记的资料库中,现在显示的是默认资料库。");
  HWND w = p.WaitDialog({IDC_LIB_TREE, IDC_LIB_CONTENT}, "Libroset main window");
  CheckEqual(ItemText(w, IDC_LIB_PATH), "datumlib\\default", "the default library");
  CheckEqual(ItemText(w, IDC_LIB_TITLE), "", "no card opened");
  PostMessageW(w, WM_COMMAND, IDOK, 0);
  Check(p.WaitExit(5000), "Libroset ends");
}

E2E_CASE(libroset_without_its_class_list_stays_and_copies_the_list_of_the_template) {
  Folder f(programFolder);
  const std::string list = "datumlib\\default\\_ _SETS_ _\\class.list";
  // Removed before the start, as the list is read while Libroset starts. The template's copy stays
  // in place for the repair.
  Check(files::RemoveFile(f.Path() + "\\" + list), "the default library's class list removed");
  Program p(f, "Libroset.plus.EXE", "");
  // Two boxes come in turn: this one tells of the failed read, and the later one offers the copy.
  p.AnswerMessage("读取类别信息出现错误:找不到文件 " + list);
  HWND w = p.WaitDialog({IDC_LIB_TREE, IDC_LIB_CONTENT}, "Libroset main window");
  const std::string offer = "找不到文件 " + list + "。\n要从资料库模板 set\\null.daum\\ 复制一份吗?";
  Screenshot("libroset-offers-the-class-list", {w});
  p.AnswerMessage(offer, IDYES);
  // The answer only starts the copying, so the file is awaited before its bytes are compared.
  WaitUntil([&] { return f.Exists(list); });
  CheckEqual(f.Read(list), f.Read("set\\null.daum\\_ _SETS_ _\\class.list"), "the template's list copied");
  CheckEqual(ItemText(w, IDC_LIB_PATH), "datumlib\\default", "the default library shown");
  Check(!p.WaitExit(500), "Libroset still runs");
  Screenshot("libroset-started-after-the-repair", w);
  PostMessageW(w, WM_COMMAND, IDOK, 0);
  Check(p.WaitExit(5000), "Libroset ends when asked");
}

// The default library's folder is gone: Libroset names it and offers to make it from the template.
// 否 leaves the tree empty and 是 shows the new library; Libroset stays either way.
E2E_CASE(libroset_without_the_default_library_folder_stays_and_offers_to_make_it) {
  const std::string library = "datumlib\\default";
  // Each answer gets its own program folder and process, so a library made after 是 cannot
  // influence the run with 否.
  for (const int answer : {IDNO, IDYES}) {
    const std::string which = answer == IDYES ? "是" : "否";
    Folder f(programFolder);
    Check(files::RemoveTree(f.Path() + "\\" + library), "the default library's folder removed");
    // A class folder in the template, for the tree of a library made from it to show.
    Check(files::CreateFolder(f.Path() + "\\set\\null.daum\\读书"), "a class folder in the template");
    Program p(f, "Libroset.plus.EXE", "");
    HWND w = p.WaitDialog({IDC_LIB_TREE, IDC_LIB_CONTENT}, "Libroset main window");
    std::vector<std::string> told;
    HWND box = FirstQuestion(p, w, told);
    const std::string question = ItemText(box, 0xFFFF);
    Check(question.find(library) != std::string::npos, "the question names the missing folder: " + question);
    // A wait of 0 ms only asks whether the process has ended.
    Check(!p.WaitExit(0), "Libroset runs while it asks");
    if (answer == IDYES) Screenshot("libroset-offers-the-missing-library-folder", {w, box});
    // The box is answered by the text just read from it, so the case fixes the folder's name in
    // the question but not the rest of the wording.
    p.AnswerMessage(question, answer);
    Settle(w);
    Check(!p.WaitExit(1000), "Libroset stays after " + which);
    CheckEqual(ItemText(w, IDC_LIB_PATH), library, "the library shown after " + which);
    HWND tree = GetDlgItem(w, IDC_LIB_TREE);
    if (answer == IDNO) {
      Check(!f.Exists(library), "否 makes no folder");
      CheckEqual(std::to_string(SendMessageW(tree, TVM_GETCOUNT, 0, 0)), "0", "tree items after 否");
    } else {
      // Compared with the template in the same program folder, so the expected bytes follow
      // whatever the template holds.
      for (const char* list : {"class.list", "source.list", "lineindex.list", "bookmark.list", "datum.conf"})
        CheckEqual(f.Read(library + "\\_ _SETS_ _\\" + list), f.Read(std::string("set\\null.daum\\_ _SETS_ _\\") + list),
                   std::string("the template's ") + list + " in the library made");
      Check(f.Exists(library + "\\_ _VIEW_ _\\ViewDatum.html"), "the template's view page in the library made");
      // One item means that 读书 is shown while the folders _ _SETS_ _ and _ _VIEW_ _, which the new
      // library also has, are kept out of the tree.
      Check(WaitUntil([&] { return SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 1; }),
            "the tree shows the new library's class folder: items " +
                std::to_string(SendMessageW(tree, TVM_GETCOUNT, 0, 0)));
      const auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
      CheckEqual(TreeItemText(tree, root), "读书", "the tree's class folder");
      std::vector<HWND> more;
      // Each poll refills `more`, so the wait ends early at the first unexpected box. An empty
      // list after a second is the good outcome; the main window and the popup are left out of it.
      WaitUntil([&] { return !(more = OtherDialogs(p.Id(), {w, LibrosetPopup(p)})).empty(); }, 1000);
      Check(more.empty(), "nothing more to say after the repair: " + DialogTexts(more));
      Screenshot("libroset-shows-the-library-made-again", w);
    }
    PostMessageW(w, WM_COMMAND, IDOK, 0);
    Check(p.WaitExit(5000), "Libroset ends when asked after " + which);
  }
}

// Libroset's main window: start-up with its popup and failures, the tree and scan list, opening,
// saving and renaming cards, paging, bookmarks, the managers and the browser.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/files.h"
#include "libroset/lib_paths.h"
#include "libroset/libroset_ids.h"
#include "libroset_fixture.h"
#include "ui/unsaved.h"

namespace {

using Fields = CardFields;

// ---- Start-up ----

TEST_F(LibrarianTest, StartUpShowsTheDefaultLibraryWithItsListsAndHidesThePopup) {
  // `use` is 5 while the entries run from 0 to 2, so the start-up has to settle on the last one,
  // 默认, the only entry whose path is a folder this test fills.
  dir.Write("set/datumlib.lst", Registry(3, 5, {{"一", "x"}, {"二", "y"}, {"默认", "lib"}}));
  WriteCard("lib/甲类/a.datum.1.xml", {"a", "甲类", "", "", "", "", ""});
  Start();
  EXPECT_EQ(window.endResult, 0);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window[IDC_LIB_LIBRARY].items, (std::vector<std::string>{"一", "二", "默认"}));
  EXPECT_EQ(window[IDC_LIB_LIBRARY].selection, 2);  // `use` lowered to count - 1
  // The path field shows the path as the registry stores it. The folder the code works with has a
  // backslash appended, so that card paths can be built by joining names to it.
  EXPECT_EQ(window.ItemText(IDC_LIB_PATH), "lib");
  EXPECT_EQ(dlg.FolderInUse(), "lib\\");
  // Sorted drop-downs, byte order of the GBK names.
  EXPECT_EQ(window[IDC_LIB_CLASS].items, (std::vector<std::string>{"A", "甲类", "乙类"}));
  EXPECT_EQ(window[IDC_LIB_SOURCE].items, (std::vector<std::string>{"书", "网络"}));
  EXPECT_EQ(window[IDC_LIB_STYLE].items, (std::vector<std::string>{"Blue", "default"}));
  // Tree: the class folder, its card behind the +; the first entry selected.
  ASSERT_EQ(port.Shown().size(), 1u);
  EXPECT_EQ(port.selected, port.Item("甲类"));
  ExpectTreeShowsScan();
  // The popup: made at opening, placed at client point (50, 160), hidden at the end.
  EXPECT_EQ(PopupWindow().rect.left, 1050);
  EXPECT_EQ(PopupWindow().rect.top, 2160);
  EXPECT_FALSE(PopupWindow().shown);
  EXPECT_EQ(dlg.Popup().Text(), "正在扫描已有的风格信息文件......");
}

// The second timer call would refill the library drop-down from the emptied registry if the
// start-up ran again. The single item still being there proves that the later tick changed
// nothing.
TEST_F(LibrarianTest, TimerRunsTheStartUpOnce) {
  Start();
  // Start has already gone through the timer step, and the timer must be gone by then, or a later
  // tick would bring the start-up back.
  EXPECT_EQ(window.timers.count(CLibrarianDlg::kStartTimer), 0u);
  dir.Write("set/datumlib.lst", "");
  dlg.OnTimer(CLibrarianDlg::kStartTimer);
  EXPECT_EQ(window[IDC_LIB_LIBRARY].items.size(), 1u);
}

struct StartFailure {
  const char* removed;  // host path removed before the start
  const char* popup;
  const char* message;
  const char* offer;  // the start of the repair question that follows; empty when none
};

class StartFailureTest : public LibrarianTest, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailureTest, ShowsItsTextWaitsTellsAndStays) {
  std::filesystem::remove_all(dir.Path() + "/" + GetParam().removed);
  std::string popupAtBox = "?";
  prompts.whileShown = [&](const FakePrompts::Box&) {
    if (popupAtBox == "?") popupAtBox = dlg.Popup().Text() + (PopupWindow().shown ? " shown" : " hidden");
  };
  prompts.answers = {svc::kIdOk, svc::kIdNo};
  Start();
  const bool offered = *GetParam().offer != '\0';
  ASSERT_EQ(prompts.boxes.size(), offered ? 2u : 1u);
  EXPECT_EQ(prompts.boxes[0].text, GetParam().message);
  EXPECT_EQ(prompts.boxes[0].caption, "ERROR");
  EXPECT_EQ(prompts.boxes[0].style, svc::kMbIconError);
  if (offered) {
    EXPECT_EQ(prompts.boxes[1].text.rfind(GetParam().offer, 0), 0u) << prompts.boxes[1].text;
    EXPECT_EQ(prompts.boxes[1].style, svc::kMbYesNo | svc::kMbIconQuestion);
  }
  EXPECT_EQ(popupAtBox, std::string(GetParam().popup) + " hidden");
  EXPECT_FALSE(PopupWindow().shown);
  EXPECT_EQ(window.endResult, 0) << "the window stays open";
  EXPECT_TRUE(modeless.destroyed.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/" + GetParam().removed)) << "declined: nothing made";
  // The library manager is reachable.
  Click(IDC_LIB_MANAGE_LIBRARIES);
  EXPECT_EQ(managers.calls, std::vector<std::string>{"libraries"});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartFailureTest,
    ::testing::Values(StartFailure{"lib", "扫描资料库中的文件出现错误!!",
                                   "扫描资料库中的文件出现错误:目录 lib\\ 不存在",
                                   "资料库目录 lib\\ 不存在。"},
                      StartFailure{"lib/_ _SETS_ _/class.list", "读取类别信息出现错误!!",
                                   "读取类别信息出现错误:找不到文件 lib\\_ _SETS_ _\\class.list",
                                   "找不到文件 lib\\_ _SETS_ _\\class.list。"},
                      StartFailure{"lib/_ _SETS_ _/source.list", "读取资料来源信息出现错误!!",
                                   "读取资料来源信息出现错误:找不到文件 lib\\_ _SETS_ _\\source.list",
                                   "找不到文件 lib\\_ _SETS_ _\\source.list。"},
                      StartFailure{"xmlstyle", "扫描已有的风格信息文件出现错误!!",
                                   "扫描已有的风格信息文件现错误:目录 xmlstyle\\datumstyle\\ 不存在", ""}));

struct Repair {
  const char* removed;
  size_t classes;  // the class drop-down's entries once repaired
};

class StartRepairTest : public LibrarianTest, public ::testing::WithParamInterface<Repair> {};

TEST_P(StartRepairTest, AYesMakesWhatIsMissingFromTheTemplateAndShowsTheLibrary) {
  dir.Write("set/null.daum/_ _SETS_ _/class.list", NameList({"模板类"}, "", true));
  dir.Write("set/null.daum/_ _SETS_ _/source.list", NameList({"模板来源"}, "", false));
  dir.Write("set/null.daum/_ _SETS_ _/lineindex.list", EmptyList());
  std::filesystem::remove_all(dir.Path() + "/" + GetParam().removed);
  prompts.answers = {svc::kIdOk, svc::kIdYes};
  Start();
  ASSERT_EQ(prompts.boxes.size(), 2u);
  EXPECT_EQ(window.endResult, 0);
  EXPECT_EQ(dlg.FolderInUse(), "lib\\");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() + "/" + GetParam().removed));
  EXPECT_EQ(window[IDC_LIB_CLASS].items.size(), GetParam().classes);
  EXPECT_EQ(window[IDC_LIB_SOURCE].items.empty(), false);
}

INSTANTIATE_TEST_SUITE_P(States, StartRepairTest,
                         ::testing::Values(Repair{"lib", 1}, Repair{"lib/_ _SETS_ _/class.list", 1},
                                           Repair{"lib/_ _SETS_ _/source.list", 3}));

class EmptyPathTest : public LibrarianTest, public ::testing::WithParamInterface<int> {};

TEST_P(EmptyPathTest, IsNamedNeverScannedAndOffersTheLibraryManager) {
  dir.Write("set/datumlib.lst", Registry(1, 0, {{"空库", ""}}));
  WriteCard("a.datum.1.xml", {"a", "", "", "", "", "", ""});  // in the folder an empty path would scan
  prompts.answers = {GetParam()};
  Start();
  EXPECT_EQ(window.endResult, 0);
  EXPECT_EQ(dlg.FolderInUse(), "");
  EXPECT_TRUE(port.Shown().empty());
  ASSERT_GE(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("资料库 空库 登记的路径是空的"), std::string::npos);
  EXPECT_EQ(managers.calls, GetParam() == svc::kIdYes ? std::vector<std::string>{"libraries"}
                                                       : std::vector<std::string>{});
  EXPECT_FALSE(PopupWindow().shown);
}

INSTANTIATE_TEST_SUITE_P(Answers, EmptyPathTest, ::testing::Values(svc::kIdYes, svc::kIdNo));

class EmptyRegistryTest : public LibrarianTest, public ::testing::WithParamInterface<const char*> {};

// Three registries count as having no library: no file at all, a count of 0, and a file without a
// count. Each must leave a usable empty window instead of ending it as a failed start does.
TEST_P(EmptyRegistryTest, StartsEmptyAndOffersTheLibraryManager) {
  // An empty parameter stands for a missing file, not for a file without content.
  if (std::string(GetParam()).empty())
    std::filesystem::remove(dir.Path() + "/set/datumlib.lst");
  else
    dir.Write("set/datumlib.lst", GetParam());
  // No declines the offer, so any entry in managers.calls later on would come from one of the
  // buttons clicked below.
  prompts.answers = {svc::kIdNo};
  Start();
  EXPECT_EQ(window.endResult, 0);
  EXPECT_TRUE(port.Shown().empty());
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("资料库管理器"), std::string::npos);
  EXPECT_EQ(prompts.boxes[0].style, svc::kMbYesNo | svc::kMbIconQuestion);
  EXPECT_FALSE(PopupWindow().shown);
  // Nothing to page through, save into, bookmark or show.
  for (int id : {IDC_LIB_NEXT, IDC_LIB_PREVIOUS, IDC_LIB_ADD_BOOKMARK, IDC_LIB_VIEW_CARD,
                 IDC_LIB_VIEW_LIBRARY, IDC_LIB_MANAGE_CLASSES, IDC_LIB_MANAGE_INDEX})
    Click(id);
  // Neither the declined offer nor the class and index buttons may open a manager, since there is
  // no library folder to hand to it.
  EXPECT_TRUE(managers.calls.empty());
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_EQ(window.endResult, 0);
}

INSTANTIATE_TEST_SUITE_P(Registries, EmptyRegistryTest,
                         ::testing::Values("", "count=0\r\nuse=0\r\n", "use=0\r\n"));

TEST_F(LibrarianTest, ALibraryMadeInTheOfferedManagerIsShownAtOnce) {
  dir.Write("set/datumlib.lst", Registry(0, 0, {}));
  WriteCard("lib/a.datum.1.xml", {"a", "", "", "", "", "", ""});
  prompts.answers = {svc::kIdYes};
  // The manager reports a change through its result, and the registry itself is rewritten while it
  // is open. Both are needed here: the result makes the window read the registry again, and the
  // file then names the new library.
  managers.changed = true;
  managers.whileOpen = [&] { dir.Write("set/datumlib.lst", Registry(1, 0, {{"新", "lib"}})); };
  Start();
  EXPECT_EQ(managers.calls, std::vector<std::string>{"libraries"});
  EXPECT_EQ(window.endResult, 0);
  EXPECT_EQ(dlg.FolderInUse(), "lib\\");
  EXPECT_NE(port.Item("a"), nullptr);
  // The class list was read along with the scan, so the late library goes through the remaining
  // steps of a start-up and not just through the tree.
  EXPECT_EQ(window[IDC_LIB_CLASS].items.size(), 3u);
}

TEST_F(LibrarianTest, AStoredPathWithATrailingBackslashIsNotDoubled) {
  dir.Write("set/datumlib.lst", Registry(1, 0, {{"默认", "lib\\"}}));
  WriteCard("lib/a.datum.1.xml", {"a", "", "", "", "", "", ""});
  Start();
  EXPECT_EQ(window.endResult, 0);
  EXPECT_EQ(dlg.FolderInUse(), "lib\\");
  EXPECT_EQ(dlg.Scan()[0].path, "lib\\a.datum.1.xml");
}

// ---- The scan list ----

TEST_F(LibrarianTest, ScanListIsTheTreeDepthFirstWithoutSystemFoldersOrDotFiles) {
  WriteCard("lib/甲类/a.datum.1.xml", {"a", "甲类", "", "", "", "", ""});
  WriteCard("lib/甲类/内/b.datum.2.xml", {"b", "甲类\\内", "", "", "", "", ""});
  // The ending is .txt on purpose: this card is among the five counted below, so the scan does not
  // go by .xml.
  WriteCard("lib/甲类/c.datum.3.txt", {"c", "甲类", "", "", "", "", ""});
  WriteCard("lib/乙类/d.datum.4.xml", {"d", "乙类", "", "", "", "", ""});
  WriteCard("lib/e.datum.5.xml", {"e", "", "", "", "", "", ""});
  WriteCard("lib/乙类/.hidden.datum.6.xml", {"h", "", "", "", "", "", ""});
  // This file has an .xml ending but no ".datum." in its name, so it is no card and must not be
  // counted.
  dir.Write("lib/乙类/notes.xml", "x");
  dir.Write("lib/_ _VIEW_ _/x.datum.7.xml", "x");
  std::filesystem::create_directories(dir.Path() + "/lib/丙类");
  Start();
  const lib::ScanList& scan = dlg.Scan();
  // The folders are 甲类, 内, 乙类 and 丙类, the cards a, b, c, d and e. Left out are the dot file,
  // notes.xml and everything under the system folders whose names start with "_ _".
  ASSERT_EQ(scan.size(), 10u);  // four folders, five cards, the end marker
  EXPECT_TRUE(scan[scan.EndIndex()].IsEndMarker());
  std::map<std::string, size_t> at;
  // Indexing by label works only because the labels in this test are unique; the end marker is
  // kept out by the loop's limit.
  for (size_t i = 0; i < scan.EndIndex(); ++i) at[scan[i].label] = i;
  EXPECT_EQ(scan[at["b"]].path, "lib\\甲类\\内\\b.datum.2.xml");
  // A folder's entry holds the plain text "d" where a card's entry holds its path.
  EXPECT_EQ(scan[at["甲类"]].path, "d");
  // Depth first: a folder's content follows it without anything else in between.
  const size_t first = at["甲类"];
  // 甲类 has four descendants, so they must fill the four places right after it. Their order among
  // themselves is left open, as the order in which a directory lists its entries is not fixed.
  for (const char* inside : {"a", "内", "b", "c"}) {
    EXPECT_GT(at[inside], first);
    EXPECT_LE(at[inside], first + 4);
  }
  // 内 holds only b, so here the exact place is known whatever the directory order.
  EXPECT_EQ(at["b"], at["内"] + 1);
  // Only the library's own entries have items; the empty folder has no +.
  EXPECT_EQ(port.inserts, 4);
  ExpectTreeShowsScan();
  EXPECT_FALSE(port.nodes[port.Item("丙类")].folds);
  // A folder's items are made when it first unfolds, and only then.
  dlg.OnTreeUnfolding(port.Item("甲类"));
  // Unfolding 甲类 adds a, 内 and c, which makes 4 + 3 = 7. The card b still has no item, because its
  // own folder 内 is folded.
  EXPECT_EQ(port.inserts, 7);
  ExpectTreeShowsScan();
  dlg.OnTreeUnfolding(port.Item("甲类"));
  dlg.OnTreeUnfolding(port.Item("a"));  // a card unfolds nothing
  EXPECT_EQ(port.inserts, 7);
  for (const char* folder : {"内", "乙类", "丙类"}) dlg.OnTreeUnfolding(port.Item(folder));
  // 内 adds b, 乙类 adds d and the empty 丙类 adds nothing: 7 + 2 = 9, one item for each scan entry
  // except the end marker.
  EXPECT_EQ(port.inserts, 9);
  ExpectTreeShowsScan();
}

TEST_F(LibrarianTest, AScanOfManyItemsHoldsTheTreeAndOneNewCardDoesNot) {
  // Twelve cards lie directly in the library, so all of them need items at once, which is more
  // than the eight allowed before the tree is held.
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i);
    WriteCard("lib/c" + n + ".datum." + n + ".xml", {"c" + n, "", "", "", "", "", ""});
  }
  Start();
  EXPECT_EQ(port.inserts, 12);
  EXPECT_FALSE(port.held);
  ExpectTreeShowsScan();  // at most 8 inserted while the tree was not held
  // Both counters are cleared so that the check below measures only the rescan and not the twelve
  // inserts of the start-up.
  port.longestUnheldRun = port.unheldRun = 0;
  WriteCard("lib/new.datum.99.xml", {"new", "", "", "", "", "", ""});
  // Choosing the library that is already shown is enough to make the window scan its folder again.
  window.SetListSelection(IDC_LIB_LIBRARY, 0);
  dlg.OnCommand(IDC_LIB_LIBRARY, CLibrarianDlg::kComboSelChange);
  // Twelve plus one: the rescan keeps the existing items and inserts just the new card. Rebuilding
  // the tree would have counted twelve more.
  EXPECT_EQ(port.inserts, 13);
  EXPECT_EQ(port.longestUnheldRun, 1);  // drawn as it came, the tree not held for it
  ExpectTreeShowsScan();
}

TEST_F(LibrarianTest, NextUnfoldsTheFoldersOfTheCardItSelects) {
  WriteCard("lib/甲类/内/b.datum.2.xml", {"b", "甲类\\内", "", "", "", "", ""});
  WriteCard("lib/乙类/d.datum.4.xml", {"d", "乙类", "", "", "", "", ""});
  WriteCard("lib/乙类/f.datum.5.xml", {"f", "乙类", "", "", "", "", ""});
  Start();
  const lib::ScanList& scan = dlg.Scan();
  std::vector<std::string> seen;
  // After the start only the top folders have items. To select b, Next has to make the items of 甲类
  // and then those of 内, so a missing unfolding shows up as a null or wrong selection.
  for (int i = 0; i < 3; ++i) {
    Click(IDC_LIB_NEXT);
    seen.push_back(window.ItemText(IDC_LIB_TITLE));
    ASSERT_NE(port.selected, nullptr);
    EXPECT_EQ(port.selected, scan[dlg.Cursor()].item);
    ExpectTreeShowsScan();
  }
  // The directory order decides which card comes first, so the titles are compared sorted: each of
  // the three must be visited exactly once.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "d", "f"}));
}

// ---- Opening and paging ----

TEST_F(LibrarianTest, OpeningACardFillsEveryField) {
  WriteCard("lib/甲类/t.datum.9.xml", {"t", "甲类", "书", "kw", "one\r\ntwo",
                                       "/OTHER\\XMLSTYLE\\DATUMSTYLE\\BLUE.XSL", "2003-1-2 3:4"});
  dir.Write("xmlstyle/datumstyle/default.xsl", "x");
  Start();
  DoubleClick("t");
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "t");
  EXPECT_EQ(window.ItemText(IDC_LIB_KEYWORD), "kw");
  EXPECT_EQ(window.ItemText(IDC_LIB_CLASS), "甲类");
  EXPECT_EQ(window.ItemText(IDC_LIB_SOURCE), "书");
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "lib\\甲类\\t.datum.9.xml");
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "one\r\ntwo");
  // The found date is checked in the scan entry under the cursor, not in a field of the window; a
  // later save has to get it from somewhere other than the user's input.
  EXPECT_EQ(dlg.Scan()[dlg.Cursor()].foundDate, "2003-1-2 3:4");
  // A style is found by its path without regard to letter case; this one lies elsewhere.
  EXPECT_EQ(window[IDC_LIB_STYLE].selection, -1);
}

TEST_F(LibrarianTest, OpeningSelectsTheStyleWhatEverItsLetterCaseAndShowsUnlistedClassesAsTheyAre) {
  Start();
  std::string style = Style("BLUE.XSL");
  WriteCard("lib/无此类/t.datum.1.xml", {"t", "无此类", "无此源", "", "", style, ""});
  dlg.OnCommand(IDC_LIB_MANAGE_STYLES, 0);  // rescans the styles; the card is new on disk
  dlg.OnCommand(IDC_LIB_LIBRARY, CLibrarianDlg::kComboSelChange);
  DoubleClick("t");
  EXPECT_EQ(window.ItemText(IDC_LIB_STYLE), "Blue");
  EXPECT_EQ(window.ItemText(IDC_LIB_CLASS), "无此类");
  EXPECT_EQ(window[IDC_LIB_CLASS].selection, -1);
  EXPECT_EQ(window.ItemText(IDC_LIB_SOURCE), "无此源");
  EXPECT_EQ(window[IDC_LIB_SOURCE].selection, -1);
  // Passing over its class changes nothing: the file name stays where the card lies.
  dlg.OnCommand(IDC_LIB_CLASS, CLibrarianDlg::kComboKillFocus);
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "lib\\无此类\\t.datum.1.xml");
  EXPECT_FALSE(dlg.Unsaved());
}

TEST_F(LibrarianTest, CardsThatCannotBeOpenedOrReadAreReported) {
  // The scan goes by file name, so this file gets an item although its content is no card; the
  // fault appears only when it is opened.
  dir.Write("lib/bad.datum.1.xml", "not a card");
  WriteCard("lib/gone.datum.2.xml", {"gone", "", "", "", "", "", ""});
  Start();
  // Deleted after the scan, so the tree still offers the card and opening it has to cope with a
  // missing file.
  std::filesystem::remove(dir.Path() + "/lib/gone.datum.2.xml");
  DoubleClick("bad");
  DoubleClick("gone");
  ASSERT_EQ(prompts.boxes.size(), 2u);
  EXPECT_EQ(prompts.boxes[0].text, "读取文件 lib\\bad.datum.1.xml 的XML数据时出错了!");
  EXPECT_EQ(prompts.boxes[1].text, "不能打开文件:lib\\gone.datum.2.xml");
  // Neither failure may put anything into the fields, or a save could follow with half a card in
  // the window.
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "");
}

TEST_F(LibrarianTest, PreviousAndNextWalkTheCardsInTreeOrderSkippingFolders) {
  WriteCard("lib/甲类/a.datum.1.xml", {"a", "甲类", "", "", "", "", ""});
  WriteCard("lib/甲类/b.datum.2.xml", {"b", "甲类", "", "", "", "", ""});
  Start();
  const lib::ScanList& scan = dlg.Scan();
  ASSERT_TRUE(scan[0].IsFolder());
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    Click(IDC_LIB_NEXT);
    seen.push_back(window.ItemText(IDC_LIB_TITLE));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{scan[1].label, scan[2].label, scan[2].label}));
  EXPECT_EQ(port.selected, scan[2].item);
  Click(IDC_LIB_PREVIOUS);
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), scan[1].label);
  // Before the first card only the folder is left: it is selected, nothing is opened (the form
  // still shows the card it held).
  Click(IDC_LIB_PREVIOUS);
  EXPECT_EQ(dlg.Cursor(), 0u);
  EXPECT_EQ(port.selected, scan[0].item);
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), scan[1].label);
  EXPECT_TRUE(prompts.boxes.empty());
}

// ---- Saving ----

TEST_F(LibrarianTest, SaveWritesEveryFieldKeepsTheFoundDateAndAsksNothing) {
  WriteCard("lib/甲类/t.datum.3.xml", {"t", "甲类", "", "", "", "", "2003-1-2 3:4"});
  Start();
  DoubleClick("t");
  window.SetItemText(IDC_LIB_KEYWORD, "关键");
  // Index 1 of the source list is 网络, and index 0 of the sorted style list is Blue.
  window.SetListSelection(IDC_LIB_SOURCE, 1);
  window.SetListSelection(IDC_LIB_STYLE, 0);
  window.SetItemText(IDC_LIB_CONTENT, "a<b\r\n第二行");
  // The second save finds the file it has just written itself. That must not count as replacing
  // another card, so it brings up no question either.
  for (int i = 0; i < 2; ++i) Click(IDC_LIB_SAVE);
  EXPECT_TRUE(prompts.boxes.empty());
  const DatumRecord card = ReadCard("lib/甲类/t.datum.3.xml");
  EXPECT_EQ(card.title, "t");
  EXPECT_EQ(card.className, "甲类");
  EXPECT_EQ(card.keyword, "关键");
  EXPECT_EQ(card.source, "网络");
  // A typed "<" is written as ≮, which keeps it from being taken for markup. The replacement is
  // not undone on reading, so it is lasting.
  EXPECT_EQ(card.content, "a≮b\r\n第二行");
  EXPECT_EQ(card.styleSheet, Style("Blue.xsl"));
  // The DOCTYPE names the DTD by its full path in the program folder, since the card may lie at
  // any depth below the library.
  EXPECT_NE(dir.Read("lib/甲类/t.datum.3.xml")
                .find("<!DOCTYPE datum SYSTEM \"" + dir.Path() +
                      "\\xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd\">"),
            std::string::npos);
  EXPECT_EQ(card.foundDate, "2003-1-2 3:4");
}

TEST_F(LibrarianTest, SaveWithNoStyleChosenNamesTheDefaultStyleSheet) {
  WriteCard("lib/t.datum.3.xml", {"t", "", "", "", "", "", ""});
  Start();
  DoubleClick("t");
  // The card names no style sheet, so opening it leaves the drop-down without a selection. This is
  // the precondition for the fallback tested below.
  ASSERT_EQ(window[IDC_LIB_STYLE].selection, -1);
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(ReadCard("lib/t.datum.3.xml").styleSheet, Style("default.xsl"));
}

TEST_F(LibrarianTest, SaveWithAnEmptyFileNameReportsTheOpenFailure) {
  Start();
  Click(IDC_LIB_SAVE);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  // The empty file name stands between the two spaces in the message. The failure comes from
  // opening the file for writing, not from an earlier check of the name.
  EXPECT_EQ(prompts.boxes[0].text, "保存资料时出错:不能打开文件  进行写入");
}

TEST_F(LibrarianTest, SaveOnAClassFolderDoesNothing) {
  WriteCard("lib/甲类/a.datum.1.xml", {"a", "甲类", "", "", "", "", ""});
  Start();
  // A usable file name is put in so that only the cursor can stop the save: after the start it
  // rests on the class folder 甲类.
  window.SetItemText(IDC_LIB_FILE_NAME, "lib\\x.datum.1.xml");
  Click(IDC_LIB_SAVE);
  EXPECT_FALSE(files::Exists("lib\\x.datum.1.xml"));
  EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(LibrarianTest, FileNameFollowsTitleAndClass) {
  WriteCard("lib/甲类/a.datum.3.xml", {"a", "甲类", "", "", "", "", ""});
  Start();
  DoubleClick("a");
  window.SetItemText(IDC_LIB_TITLE, "b");
  dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "lib\\甲类\\b.datum.3.xml");
  // The class list is A, 甲类, 乙类, so index 2 is 乙类. The title b from the step before must be kept.
  window.SetListSelection(IDC_LIB_CLASS, 2);
  dlg.OnCommand(IDC_LIB_CLASS, CLibrarianDlg::kComboKillFocus);
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "lib\\乙类\\b.datum.3.xml");
  // Without a class the folder part is dropped and the card goes directly into the library.
  window.SetListSelection(IDC_LIB_CLASS, -1);
  dlg.OnCommand(IDC_LIB_CLASS, CLibrarianDlg::kComboKillFocus);
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "lib\\b.datum.3.xml");
  // A file name without ".datum." is left as typed.
  window.SetItemText(IDC_LIB_FILE_NAME, "lib\\free.xml");
  dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "lib\\free.xml");
}

// Each test starts with card a open and its title already changed to b, but nothing saved: the
// file name field names b.datum.3.xml while the disk still holds a. The index names both cards, so
// a test can tell the entry that must follow from the one that must stay.
class RenameTest : public LibrarianTest {
 protected:
  void SetUp() override {
    WriteCard("lib/甲类/a.datum.3.xml", {"a", "甲类", "书", "", "text", "", "2003-1-2 3:4"});
    WriteCard("lib/甲类/z.datum.4.xml", {"z", "甲类", "", "", "", "", ""});
    std::string list;
    xml.WriteLineIndexHead(list, kEditorIndexTitle, kEditorIndexKeyword);
    // The path is spelt with other letter case than the file on disk, so that the rename finds
    // this entry only if it ignores case.
    xml.WriteLineIndexEntry(list, {"a", "LIB\\甲类\\A.datum.3.xml", "甲类", "", "", ""});
    xml.WriteLineIndexEntry(list, {"z", "lib\\甲类\\z.datum.4.xml", "甲类", "", "", ""});
    xml.WriteLineIndexTail(list);
    dir.Write("lib/_ _SETS_ _/lineindex.list", list);
    Start();
    DoubleClick("a");
    window.SetItemText(IDC_LIB_TITLE, "b");
    dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  }
  // Reads an index back through the same reader the program uses. The head has to be consumed
  // first, because the entries are read on from the position where the reader then stands; the
  // loop ends when no further entry can be read.
  std::vector<LineIndexEntry> Entries(const std::string& name) {
    const std::string bytes = dir.Read(name);
    LineReader reader{std::string_view(bytes)};
    LineIndexHead head;
    EXPECT_TRUE(xml.ReadLineIndexHead(reader, head));
    std::vector<LineIndexEntry> entries;
    LineIndexEntry e;
    while (xml.ReadLineIndexEntry(reader, e)) entries.push_back(e);
    return entries;
  }
};

TEST_F(RenameTest, ChangingTheTitleMovesTheCardUnaskedAndTheListsFollow) {
  const std::string bookmarks = dir.Read("lib/_ _SETS_ _/bookmark.list");
  Click(IDC_LIB_SAVE);
  EXPECT_TRUE(prompts.boxes.empty()) << "the old file is the card's own: it goes without a question";
  EXPECT_FALSE(files::Exists("lib\\甲类\\a.datum.3.xml"));
  const DatumRecord card = ReadCard("lib/甲类/b.datum.3.xml");
  EXPECT_EQ(card.title, "b");
  EXPECT_EQ(card.content, "text");
  EXPECT_EQ(card.foundDate, "2003-1-2 3:4");
  // After the rescan the cursor is the card's new file, selected in the tree.
  EXPECT_EQ(dlg.Scan()[dlg.Cursor()].path, "lib\\甲类\\b.datum.3.xml");
  EXPECT_EQ(port.selected, dlg.Scan()[dlg.Cursor()].item);
  EXPECT_EQ(port.Item("a"), nullptr);
  // The entry found without regard to letter case now names the new file; the others stay.
  const std::vector<LineIndexEntry> entries = Entries("lib/_ _SETS_ _/lineindex.list");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].url, "lib\\甲类\\b.datum.3.xml");
  EXPECT_EQ(entries[0].name, "b");
  EXPECT_EQ(entries[1].url, "lib\\甲类\\z.datum.4.xml");
  EXPECT_NE(dir.Read("lib/_ _SETS_ _/lineindex.list").find(kEditorIndexTitle), std::string::npos);
  EXPECT_EQ(dir.Read("lib/_ _SETS_ _/bookmark.list"), bookmarks);  // nothing named the card there
  // Saving again under the same name asks nothing and keeps the found date.
  Click(IDC_LIB_SAVE);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(ReadCard("lib/甲类/b.datum.3.xml").foundDate, "2003-1-2 3:4");
}

TEST_F(RenameTest, ARenameBackAndForthLeavesOneCardAndOneEntry) {
  Click(IDC_LIB_SAVE);
  window.SetItemText(IDC_LIB_TITLE, "a");
  dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  Click(IDC_LIB_SAVE);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_TRUE(files::Exists("lib\\甲类\\a.datum.3.xml"));
  EXPECT_FALSE(files::Exists("lib\\甲类\\b.datum.3.xml"));
  EXPECT_NE(port.Item("a"), nullptr);
  EXPECT_EQ(port.Item("b"), nullptr);
  const std::vector<LineIndexEntry> entries = Entries("lib/_ _SETS_ _/lineindex.list");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(lib::SameFile(entries[0].url, "lib\\甲类\\a.datum.3.xml"));
  EXPECT_EQ(entries[0].name, "a");
}

TEST_F(RenameTest, AListThatCannotBeReadWholeIsLeftAsItIsAndReported) {
  const std::string damaged =
      dir.Read("lib/_ _SETS_ _/lineindex.list")
          .replace(dir.Read("lib/_ _SETS_ _/lineindex.list").rfind("<date>"), 6, "<dxte>");
  dir.Write("lib/_ _SETS_ _/lineindex.list", damaged);
  const std::string card = dir.Read("lib/甲类/a.datum.3.xml");
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(dir.Read("lib/_ _SETS_ _/lineindex.list"), damaged);
  // The rename is not made: the card stays where it was, the form keeps what was typed.
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].caption, "ERROR");
  EXPECT_NE(prompts.boxes[0].text.find("lib\\_ _SETS_ _\\lineindex.list"), std::string::npos);
  EXPECT_EQ(dir.Read("lib/甲类/a.datum.3.xml"), card);
  EXPECT_FALSE(files::Exists("lib\\甲类\\b.datum.3.xml"));
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "b");
  EXPECT_TRUE(dlg.Unsaved());
}

TEST_F(RenameTest, AnotherCardNamedByTheFileNameIsNotReplacedWithoutAsking) {
  window.SetItemText(IDC_LIB_FILE_NAME, "lib\\甲类\\z.datum.4.xml");
  const std::string other = dir.Read("lib/甲类/z.datum.4.xml");
  prompts.answers = {svc::kIdNo};
  Click(IDC_LIB_SAVE);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("lib\\甲类\\z.datum.4.xml"), std::string::npos);
  EXPECT_EQ(prompts.boxes[0].style, svc::kMbYesNo | svc::kMbIconQuestion | svc::kMbDefaultSecond);
  EXPECT_EQ(dir.Read("lib/甲类/z.datum.4.xml"), other);
  EXPECT_TRUE(files::Exists("lib\\甲类\\a.datum.3.xml"));
  // Yes replaces it (it goes to the trash folder), and the card moves there unasked.
  prompts.answers = {svc::kIdYes};
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(ReadCard("lib/甲类/z.datum.4.xml").title, "b");
  EXPECT_EQ(dir.Read("lib/_ _TRASH_ _/甲类/z.datum.4.xml"), other);
  EXPECT_FALSE(files::Exists("lib\\甲类\\a.datum.3.xml"));
  EXPECT_EQ(prompts.boxes.size(), 2u);
}

// If the changed case counted as a rename, the window would ask to replace the card by itself or
// offer to delete the "old" file, which is the one just saved.
TEST_F(RenameTest, ANameDifferingOnlyInLetterCaseIsTheSameCard) {
  window.SetItemText(IDC_LIB_FILE_NAME, "lib\\甲类\\A.datum.3.xml");
  Click(IDC_LIB_SAVE);
  EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(LibrarianTest, RescanAfterASaveKeepsTheItemsOfWhatIsStillThere) {
  WriteCard("lib/甲类/a.datum.3.xml", {"a", "甲类", "", "", "", "", ""});
  WriteCard("lib/甲类/z.datum.4.xml", {"z", "甲类", "", "", "", "", ""});
  WriteCard("lib/乙类/d.datum.5.xml", {"d", "乙类", "", "", "", "", ""});
  WriteCard("lib/丁类/y.datum.7.xml", {"y", "丁类", "", "", "", "", ""});
  std::filesystem::create_directories(dir.Path() + "/lib/丙类");
  Start();
  DoubleClick("a");
  std::map<std::string, lib::TreeItem> before;
  for (const char* label : {"甲类", "z", "乙类", "丙类", "丁类"}) before[label] = port.Item(label);
  // Meanwhile another program fills the empty folder and empties another one.
  WriteCard("lib/丙类/n.datum.6.xml", {"n", "丙类", "", "", "", "", ""});
  std::filesystem::remove(dir.Path() + "/lib/乙类/d.datum.5.xml");
  window.SetItemText(IDC_LIB_TITLE, "b");
  dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  const int inserts = port.inserts;
  Click(IDC_LIB_SAVE);
  for (const auto& [label, item] : before) EXPECT_EQ(port.Item(label), item) << label;
  EXPECT_EQ(port.inserts, inserts + 1) << "only the renamed card gets a new item";
  EXPECT_EQ(port.Item("a"), nullptr);
  EXPECT_EQ(port.selected, port.Item("b"));
  EXPECT_TRUE(port.nodes[port.Item("丙类")].folds);
  EXPECT_FALSE(port.nodes[port.Item("乙类")].folds);
  ExpectTreeShowsScan();
}

TEST_F(LibrarianTest, BrowseKeepsTheCardEnding) {
  WriteCard("lib/a.datum.3.xml", {"a", "", "", "", "", "", ""});
  Start();
  DoubleClick("a");
  port.chooseName = true;
  // The chosen name comes back without any ending, so the window has to add the card's own,
  // .datum.3.xml.
  port.chosenName = dir.Path() + "\\lib\\other";
  Click(IDC_LIB_BROWSE);
  ASSERT_EQ(port.saveNames.size(), 1u);
  EXPECT_EQ(port.saveNames[0].first, ".datum.3.xml");
  EXPECT_EQ(port.saveNames[0].second, "lib\\a.datum.3.xml");
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), dir.Path() + "\\lib\\other.datum.3.xml");
  // Paths such as lib\a.datum.3.xml are relative to the current directory, so it must be the
  // program folder again after the file dialog.
  EXPECT_EQ(files::CurrentDirectory(), dir.Path());
  // A name without ".datum." has no card ending to keep. The button then does not open the dialog,
  // and the count stays at one.
  window.SetItemText(IDC_LIB_FILE_NAME, "lib\\free.xml");
  Click(IDC_LIB_BROWSE);
  EXPECT_EQ(port.saveNames.size(), 1u);
}

// ---- Bookmarks, managers, browser ----

TEST_F(LibrarianTest, AddBookmarkHandsTheCardToTheListManager) {
  WriteCard("lib/甲类/a.datum.3.xml", {"a", "甲类", "", "", "", "", ""});
  Start();
  Click(IDC_LIB_ADD_BOOKMARK);  // the cursor is the class folder
  EXPECT_TRUE(managers.calls.empty());
  DoubleClick("a");
  Click(IDC_LIB_ADD_BOOKMARK);
  // The list manager gets the current directory, the library folder and the card's path, in this
  // order.
  EXPECT_EQ(managers.calls,
            std::vector<std::string>{"add " + dir.Path() + " lib\\ lib\\甲类\\a.datum.3.xml"});
}

TEST_F(LibrarianTest, ManagersAreOpenedWithTheirListsAndTheListsReReadWhenChanged) {
  Start();
  Click(IDC_LIB_MANAGE_CLASSES);
  Click(IDC_LIB_MANAGE_SOURCES);
  EXPECT_EQ(window[IDC_LIB_CLASS].items.size(), 3u);
  EXPECT_EQ(window[IDC_LIB_SOURCE].items.size(), 2u);
  managers.whileOpen = [&] {
    dir.Write("lib/_ _SETS_ _/class.list", NameList({"新类"}, "lib\\", true));
    dir.Write("lib/_ _SETS_ _/source.list", NameList({"新源"}, "", false));
    dir.Write("xmlstyle/datumstyle/new.xsl", "x");
  };
  managers.changed = true;
  Click(IDC_LIB_MANAGE_CLASSES);
  EXPECT_EQ(window[IDC_LIB_CLASS].items, std::vector<std::string>{"新类"});
  Click(IDC_LIB_MANAGE_SOURCES);
  EXPECT_EQ(window[IDC_LIB_SOURCE].items, std::vector<std::string>{"新源"});
  // A list a manager wrote though it says it did not is taken in before the next step.
  managers.changed = false;
  managers.whileOpen = [&] { dir.Write("lib/_ _SETS_ _/class.list", NameList({"又一类"}, "lib\\", true)); };
  Click(IDC_LIB_MANAGE_CLASSES);
  Click(IDC_LIB_NEXT);
  EXPECT_EQ(window[IDC_LIB_CLASS].items, std::vector<std::string>{"又一类"});
  managers.whileOpen = [&] { dir.Write("xmlstyle/datumstyle/new.xsl", "x"); };
  Click(IDC_LIB_MANAGE_STYLES);  // styles are re-read whatever the result
  EXPECT_EQ(window[IDC_LIB_STYLE].items, (std::vector<std::string>{"Blue", "default", "new"}));
  Click(IDC_LIB_MANAGE_INDEX);
  Click(IDC_LIB_MANAGE_BOOKMARKS);
  EXPECT_EQ(managers.calls, (std::vector<std::string>{
                                "classes lib\\", "sources lib\\", "classes lib\\", "sources lib\\", "classes lib\\", "styles",
                                "index " + dir.Path() + " lib\\", "bookmarks " + dir.Path() + " lib\\"}));
  EXPECT_FALSE(PopupWindow().shown);
  EXPECT_EQ(window.endResult, 0);
}

TEST_F(LibrarianTest, ALibraryManagerThatWroteTheRegistryRefillsTheDropDownOnly) {
  Start();
  managers.changed = true;
  managers.whileOpen = [&] {
    // `use` names the second library here, yet the window must stay with lib: the default matters
    // at the start and not while a library is in use.
    dir.Write("set/datumlib.lst", Registry(2, 1, {{"默认", "lib"}, {"二", "two"}}));
  };
  Click(IDC_LIB_MANAGE_LIBRARIES);
  EXPECT_EQ(window[IDC_LIB_LIBRARY].items, (std::vector<std::string>{"默认", "二"}));
  EXPECT_EQ(dlg.FolderInUse(), "lib\\");
}

TEST_F(LibrarianTest, ChoosingAnotherLibraryRescansIt) {
  dir.Write("set/datumlib.lst", Registry(2, 0, {{"默认", "lib"}, {"二", "two"}}));
  WriteCard("two/x.datum.1.xml", {"x", "", "", "", "", "", ""});
  Start();
  window.SetListSelection(IDC_LIB_LIBRARY, 1);
  dlg.OnCommand(IDC_LIB_LIBRARY, CLibrarianDlg::kComboSelChange);
  EXPECT_EQ(window.ItemText(IDC_LIB_PATH), "two");
  EXPECT_EQ(dlg.FolderInUse(), "two\\");
  EXPECT_NE(port.Item("x"), nullptr);
  // The other library has only one entry, and as after a start the first entry is selected.
  EXPECT_EQ(port.selected, port.Item("x"));
  ExpectTreeShowsScan();
  EXPECT_EQ(window.endResult, 0);
}

// ---- A card named on the command line ----

class StartCardTest : public LibrarianTest {
 protected:
  StartCardTest() {
    dir.Write("set/datumlib.lst", Registry(2, 0, {{"默认", "lib"}, {"二", "two"}}));
    dir.Write("two/_ _SETS_ _/class.list", NameList({"乙类"}, "two\\", true));
    dir.Write("two/_ _SETS_ _/source.list", NameList({"网络"}, "", false));
    WriteCard("lib/甲类/a.datum.1.xml", {"a", "甲类", "", "", "", "", ""});
    WriteCard("two/丙/b.datum.2.xml", {"b", "丙", "", "", "", "", ""});
    WriteCard("two/乙类/资料 卡.datum.3.xml", {"资料 卡", "乙类", "网络", "kw", "第一行\r\n第二行", "", ""});
  }
};

TEST_F(StartCardTest, TheCardOfAnotherLibraryIsShownSelectedAndOpenedInItsUnfoldedFolder) {
  // The path has to be given before the start, since it decides which library the start-up scans.
  dlg.OpenAtStart("two\\乙类\\资料 卡.datum.3.xml");
  Start();
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window.endResult, 0);
  EXPECT_EQ(window[IDC_LIB_LIBRARY].selection, 1);
  EXPECT_EQ(window.ItemText(IDC_LIB_PATH), "two");
  EXPECT_EQ(dlg.FolderInUse(), "two\\");
  EXPECT_EQ(window[IDC_LIB_CLASS].items, std::vector<std::string>{"乙类"});
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "资料 卡");
  EXPECT_EQ(window.ItemText(IDC_LIB_CLASS), "乙类");
  EXPECT_EQ(window.ItemText(IDC_LIB_SOURCE), "网络");
  EXPECT_EQ(window.ItemText(IDC_LIB_KEYWORD), "kw");
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "第一行\r\n第二行");
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "two\\乙类\\资料 卡.datum.3.xml");
  const lib::ScanList& scan = dlg.Scan();
  EXPECT_EQ(scan[dlg.Cursor()].label, "资料 卡");
  // `parent` is an index into the same scan list, so the card's folder is reached through it. The
  // folder must be marked unfolded as well as having its items made.
  EXPECT_TRUE(scan[scan[dlg.Cursor()].parent].unfolded);
  EXPECT_EQ(port.selected, port.Item("资料 卡"));
  EXPECT_EQ(window.focused, IDC_LIB_TREE);
  EXPECT_FALSE(PopupWindow().shown);
  ExpectTreeShowsScan();
}

TEST_F(StartCardTest, AnAbsolutePathSpeltOtherwiseFindsTheSameCard) {
  // This spelling differs in four ways: absolute, forward slashes, capitals in TWO and a "." step.
  // All must be levelled out before the path is compared with the libraries.
  dlg.OpenAtStart(dir.Path() + "/TWO/./乙类/资料 卡.datum.3.xml");
  Start();
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window[IDC_LIB_LIBRARY].selection, 1);
  // The field shows the path as the scan built it from the registry, not as it was given at the
  // start.
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "two\\乙类\\资料 卡.datum.3.xml");
  EXPECT_EQ(port.selected, port.Item("资料 卡"));
}

TEST_F(StartCardTest, ACardOfTheDefaultLibraryKeepsIt) {
  dlg.OpenAtStart("lib\\甲类\\a.datum.1.xml");
  Start();
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window[IDC_LIB_LIBRARY].selection, 0);
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "a");
  EXPECT_EQ(port.selected, port.Item("a"));
}

struct UnshownCard {
  const char* card;
  const char* message;
  const char* caption;
  int library;  // the library shown
};

class UnshownCardTest : public StartCardTest, public ::testing::WithParamInterface<UnshownCard> {};

TEST_P(UnshownCardTest, TheWindowStartsAsUsualAndSaysWhy) {
  dlg.OpenAtStart(GetParam().card);
  Start();
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].text, GetParam().message);
  EXPECT_EQ(prompts.boxes[0].caption, GetParam().caption);
  EXPECT_EQ(window.endResult, 0);
  EXPECT_EQ(window[IDC_LIB_LIBRARY].selection, GetParam().library);
  // The fields stay empty in each case, whichever library ends up being shown.
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "");
  EXPECT_FALSE(PopupWindow().shown);
  ExpectTreeShowsScan();
}

// A path outside the registered libraries gives a notice and the default library, and "-h" is
// treated as such a path, not as an option. A path inside a library gives that library, index 1,
// and an error when it cannot be opened, be it missing or a folder.
INSTANTIATE_TEST_SUITE_P(
    Cards, UnshownCardTest,
    ::testing::Values(
        UnshownCard{"set\\x.datum.1.xml",
                    "资料卡 set\\x.datum.1.xml 不在任何已登记的资料库中,现在显示的是默认资料库。",
                    "INFOMATION", 0},
        UnshownCard{"-h", "资料卡 -h 不在任何已登记的资料库中,现在显示的是默认资料库。", "INFOMATION", 0},
        UnshownCard{"two\\丙\\gone.datum.9.xml", "不能打开文件:two\\丙\\gone.datum.9.xml", "ERROR", 1},
        UnshownCard{"two\\丙", "不能打开文件:two\\丙", "ERROR", 1}));

// ---- The start-up's walk, made ahead while the window is made ----

struct StartFolderCase {
  const char* registry;  // empty: no registry file
  const char* card;
  const char* folder;
};

class StartFolderTest : public StartCardTest, public ::testing::WithParamInterface<StartFolderCase> {};

// StartFolder works out the folder from the registry and the card alone. If it disagreed with the
// start-up, the walk made ahead would be for the wrong folder and its work wasted.
TEST_P(StartFolderTest, IsTheFolderTheStartUpScans) {
  std::filesystem::remove(dir.Path() + "/set/datumlib.lst");
  if (*GetParam().registry) dir.Write("set/datumlib.lst", GetParam().registry);
  EXPECT_EQ(lib::StartFolder(lib::ReadLibraryRegistry(), GetParam().card, dir.Path()), GetParam().folder);
  // The start-up agrees, with the walk made ahead or without it.
  for (bool ahead : {false, true}) {
    // Window, popup, port and dialog are made anew in each round, so the second start takes
    // nothing over from the first.
    FakeWindow w;
    FakeModeless m;
    FakePort p;
    CLibrarianDlg d(services, m, p, managers);
    d.OpenAtStart(GetParam().card);
    // Called after OpenAtStart, because the card can change the folder to walk, and before the
    // dialog is initialised.
    if (ahead) d.ScanAheadOfStart();
    d.Attach(&w);
    d.OnInitDialog();
    d.OnTimer(CLibrarianDlg::kStartTimer);
    EXPECT_EQ(d.FolderInUse(), *GetParam().folder ? GetParam().folder : "") << ahead;
  }
}

// With use=9 and two entries the last one, index 1, is taken, and its trailing backslash is not
// doubled. A card in a registered library overrules `use`; one outside leaves it in force, so
// use=1 gives two\. Without a library the folder is empty.
INSTANTIATE_TEST_SUITE_P(
    Registries, StartFolderTest,
    ::testing::Values(
        StartFolderCase{"count=2\r\nuse=0\r\nname0=默认\r\npath0=lib\r\nname1=二\r\npath1=two\r\n", "",
                        "lib\\"},
        StartFolderCase{"count=2\r\nuse=9\r\nname0=默认\r\npath0=lib\r\nname1=二\r\npath1=two\\\r\n", "",
                        "two\\"},
        StartFolderCase{"count=2\r\nuse=0\r\nname0=默认\r\npath0=lib\r\nname1=二\r\npath1=two\r\n",
                        "two\\乙类\\资料 卡.datum.3.xml", "two\\"},
        StartFolderCase{"count=2\r\nuse=1\r\nname0=默认\r\npath0=lib\r\nname1=二\r\npath1=two\r\n",
                        "set\\x.datum.1.xml", "two\\"},
        StartFolderCase{"count=0\r\nuse=0\r\n", "", ""}, StartFolderCase{"", "", ""}));

TEST_F(StartCardTest, AWalkMadeAheadForAnotherLibraryIsNotTaken) {
  dlg.ScanAheadOfStart();  // the registry names lib
  dir.Write("set/datumlib.lst", Registry(2, 1, {{"默认", "lib"}, {"二", "two"}}));
  Start();
  EXPECT_EQ(dlg.FolderInUse(), "two\\");
  EXPECT_NE(port.Item("丙"), nullptr);
  // 甲类 exists only in lib, so an item for it would mean that the wrong walk had been shown.
  EXPECT_EQ(port.Item("甲类"), nullptr);
  ExpectTreeShowsScan();
}

TEST_F(StartCardTest, AWalkMadeAheadIsTakenOnceAndOnlyForItsFolder) {
  // A walk made directly serves as the yardstick for the one made ahead.
  const lib::ScanWalk now = lib::WalkLibraryFolder("two\\");
  lib::ScanAhead ahead;
  ahead.Start("two\\");
  EXPECT_FALSE(ahead.Take("lib\\"));
  // Started again after the refusal, so the test does not depend on whether a refused walk could
  // still be taken.
  ahead.Start("two\\");
  std::optional<lib::ScanWalk> walk = ahead.Take("two\\");
  ASSERT_TRUE(walk);
  EXPECT_TRUE(walk->scanned);
  // An assertion, because the loop below indexes both lists by the same counter. Entries are
  // compared place by place, so the order must agree too.
  ASSERT_EQ(walk->entries.size(), now.entries.size());
  for (size_t i = 0; i < now.entries.size(); ++i) {
    EXPECT_EQ(walk->entries[i].path, now.entries[i].path);
    EXPECT_EQ(walk->entries[i].label, now.entries[i].label);
  }
  EXPECT_FALSE(ahead.Take("two\\"));
  // An empty folder means there is no library; no walk may come back for it, even when the same
  // empty name is asked for.
  ahead.Start("");
  EXPECT_FALSE(ahead.Take(""));
}

TEST_F(LibrarianTest, BrowserButtonsOpenTheCardAndTheViewButNeverAProgram) {
  WriteCard("lib/a.datum.1.xml", {"a", "", "", "", "", "", ""});
  dir.Write("lib/x.datum.1.exe", "MZ");
  Start();
  DoubleClick("a");
  Click(IDC_LIB_VIEW_CARD);
  Click(IDC_LIB_VIEW_LIBRARY);
  ASSERT_EQ(shell.calls.size(), 2u);
  // The card's page and the view page as the library view writes them for today's browsers.
  const std::string cardPage = shell.calls[0].file;
  EXPECT_EQ(cardPage.rfind("lib\\_ _VIEW_ _\\card\\", 0), 0u) << cardPage;
  std::string pageFile = cardPage;
  std::replace(pageFile.begin(), pageFile.end(), '\\', '/');
  EXPECT_NE(dir.Read(pageFile).find("<title>"), std::string::npos) << "written before it is opened";
  EXPECT_EQ(shell.calls[1].file, "lib\\_ _VIEW_ _\\ViewDatum.html");
  EXPECT_NE(dir.Read("lib/_ _VIEW_ _/tree.js"), "<missing>") << "the view is built before it is opened";
  DoubleClick("x");  // not a card: its read fails, and the cursor stays on the card shown
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("x.datum.1.exe"), std::string::npos);
  Click(IDC_LIB_VIEW_CARD);
  ASSERT_EQ(shell.calls.size(), 3u);
  EXPECT_EQ(shell.calls[2].file, cardPage);
  for (const auto& call : shell.calls) EXPECT_EQ(call.file.find(".exe"), std::string::npos) << call.file;
}

// ---- Edits of the card form are never dropped unasked ----

// Two cards of 甲类 in the default library and one in a second library; the first card of the
// tree is open, its content edited.
class UnsavedTest : public LibrarianTest {
 public:
  // What the tables' steps reach.
  using LibrarianTest::dlg;
  using LibrarianTest::ClickTree;
  using LibrarianTest::DoubleClick;
  using LibrarianTest::window;

 protected:
  void SetUp() override {
    dir.Write("set/datumlib.lst", Registry(2, 0, {{"默认", "lib"}, {"二", "two"}}));
    dir.Write("two/_ _SETS_ _/class.list", NameList({}, "two\\", true));
    dir.Write("two/_ _SETS_ _/source.list", NameList({}, "", false));
    WriteCard("lib/甲类/a.datum.3.xml", {"a", "甲类", "书", "kw", "text", "", ""});
    WriteCard("lib/甲类/b.datum.4.xml", {"b", "甲类", "", "", "other", "", ""});
    WriteCard("two/c.datum.5.xml", {"c", "", "", "", "", "", ""});
    Start();
    const lib::ScanList& scan = dlg.Scan();
    ASSERT_TRUE(scan[0].IsFolder());
    first = scan[1].label;
    second = scan[2].label;
    file = "lib/甲类/" + first + (first == "a" ? ".datum.3.xml" : ".datum.4.xml");
    DoubleClick(first);
    ASSERT_EQ(window.ItemText(IDC_LIB_TITLE), first);
    bytes = dir.Read(file);
  }
 public:
  // Types `text` into the edit box `id`, as the user does: the box tells that its text changed.
  void Type(int id, const std::string& text) {
    window.SetItemText(id, text);
    dlg.OnCommand(id, CLibrarianDlg::kEditChange);
  }
  void Choose(int id, int index) {
    window.SetListSelection(id, index);
    dlg.OnCommand(id, CLibrarianDlg::kComboSelChange);
  }
  std::string first, second;  // the labels of the two cards of 甲类, in tree order

 protected:
  std::vector<FakePrompts::Box> Questions() const {
    std::vector<FakePrompts::Box> asked;
    for (const FakePrompts::Box& b : prompts.boxes)
      if (b.style == ui::kSaveChangesStyle) asked.push_back(b);
    return asked;
  }
  // Every file below the program folder with its bytes.
  std::map<std::string, std::string> AllFiles() const {
    std::map<std::string, std::string> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path()))
      if (e.is_regular_file()) all[e.path().string()] = dir.Read(e.path().lexically_relative(dir.Path()).string());
    return all;
  }
  std::string file;           // the first card's file, as the host names it
  std::string bytes;          // its bytes before the test changed anything
};

struct Leaving {
  const char* what;
  void (*leave)(UnsavedTest&);
  bool endsWindow;
};

const Leaving kLeavings[] = {
    {"Esc", [](UnsavedTest& t) { t.dlg.OnCommand(ui::kResultCancel, 0); }, true},
    {"退出 or Enter on it", [](UnsavedTest& t) { t.dlg.OnCommand(ui::kResultOk, 0); }, true},
    {"the close box", [](UnsavedTest& t) { t.dlg.OnClose(); }, true},
    {"下一则", [](UnsavedTest& t) { t.dlg.OnCommand(IDC_LIB_NEXT, 0); }, false},
    {"a double click on the other card", [](UnsavedTest& t) { t.DoubleClick(t.second); }, false},
    {"a click on the other card", [](UnsavedTest& t) { t.ClickTree(t.second); }, false},
    {"another library", [](UnsavedTest& t) {
       t.window.SetListSelection(IDC_LIB_LIBRARY, 1);
       t.dlg.OnCommand(IDC_LIB_LIBRARY, CLibrarianDlg::kComboSelChange);
     }, false},
};

class LeavingTest : public UnsavedTest, public ::testing::WithParamInterface<std::tuple<Leaving, int>> {
 protected:
  bool WentOn() const {
    return std::get<0>(GetParam()).endsWindow ? window.endResult == ui::kResultOk
                                              : dlg.Cursor() != 1 || dlg.FolderInUse() != "lib\\";
  }
};

TEST_P(LeavingTest, AsksAndDoesWhatTheAnswerSays) {
  const auto& [leaving, answer] = GetParam();
  Type(IDC_LIB_CONTENT, "改过的内容");
  prompts.answers = {answer};
  leaving.leave(*this);
  const std::vector<FakePrompts::Box> asked = Questions();
  ASSERT_EQ(asked.size(), 1u) << leaving.what;
  EXPECT_EQ(asked[0].text, "是否保存对" + first + "的修改?");
  if (answer == svc::kIdCancel) {
    // The user stays where he was: the window, the card, its tree item and its library.
    EXPECT_EQ(window.endResult, 0);
    EXPECT_EQ(dlg.Cursor(), 1u);
    EXPECT_EQ(port.selected, dlg.Scan()[1].item);
    EXPECT_EQ(window[IDC_LIB_LIBRARY].selection, 0);
    EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "改过的内容");
    EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存*");
    EXPECT_EQ(dir.Read(file), bytes);
    return;
  }
  EXPECT_TRUE(WentOn()) << leaving.what;
  if (answer == svc::kIdYes)
    EXPECT_EQ(ReadCard(file).content, "改过的内容");
  else
    EXPECT_EQ(dir.Read(file), bytes);
  // What is on screen now is no edit of the user's: nothing is asked again.
  prompts.boxes.clear();
  dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_TRUE(Questions().empty()) << leaving.what;
}

INSTANTIATE_TEST_SUITE_P(Flows, LeavingTest,
                         ::testing::Combine(::testing::ValuesIn(kLeavings),
                                            ::testing::Values(svc::kIdYes, svc::kIdNo, svc::kIdCancel)));

struct FieldEdit {
  const char* what;
  void (*edit)(UnsavedTest&);
};

class FieldEditTest : public UnsavedTest, public ::testing::WithParamInterface<FieldEdit> {};

TEST_P(FieldEditTest, CountsAsAChangeAndMarksTheSaveButton) {
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存");
  GetParam().edit(*this);
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存*") << GetParam().what;
  prompts.answers = {svc::kIdCancel};
  dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_EQ(Questions().size(), 1u) << GetParam().what;
  EXPECT_EQ(window.endResult, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldEditTest,
    ::testing::Values(
        FieldEdit{"title alone", [](UnsavedTest& t) { t.Type(IDC_LIB_TITLE, "新的标题"); }},
        FieldEdit{"keyword", [](UnsavedTest& t) { t.Type(IDC_LIB_KEYWORD, "新关键字"); }},
        FieldEdit{"content", [](UnsavedTest& t) { t.Type(IDC_LIB_CONTENT, "text\r\n"); }},
        FieldEdit{"file name", [](UnsavedTest& t) { t.Type(IDC_LIB_FILE_NAME, "lib\\甲类\\x.datum.3.xml"); }},
        FieldEdit{"class alone, chosen", [](UnsavedTest& t) { t.Choose(IDC_LIB_CLASS, 2); }},
        FieldEdit{"class typed",
                  [](UnsavedTest& t) {
                    t.window.SetItemText(IDC_LIB_CLASS, "新类");
                    t.dlg.OnCommand(IDC_LIB_CLASS, CLibrarianDlg::kComboEditChange);
                  }},
        // Windows tells of a choice before the drop-down's field shows it.
        FieldEdit{"class chosen, its field not yet showing it",
                  [](UnsavedTest& t) {
                    t.window[IDC_LIB_CLASS].selection = 0;
                    t.dlg.OnCommand(IDC_LIB_CLASS, CLibrarianDlg::kComboSelChange);
                    t.window[IDC_LIB_CLASS].text = "A";  // and then it does
                  }},
        FieldEdit{"source", [](UnsavedTest& t) { t.Choose(IDC_LIB_SOURCE, 1); }},
        FieldEdit{"style", [](UnsavedTest& t) { t.Choose(IDC_LIB_STYLE, 0); }}),
    [](const ::testing::TestParamInfo<FieldEdit>& info) { return "case" + std::to_string(info.index); });

TEST_F(UnsavedTest, ACardOnlyLookedAtIsNeitherAskedAboutNorWritten) {
  Click(IDC_LIB_NEXT);
  Click(IDC_LIB_PREVIOUS);
  DoubleClick(first);
  // An edit typed back to what the card holds is no change either.
  Type(IDC_LIB_CONTENT, "changed");
  Type(IDC_LIB_CONTENT, "text");
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存");
  dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window.endResult, ui::kResultOk);
  EXPECT_EQ(dir.Read(file), bytes);
}

TEST_F(UnsavedTest, AClassFolderSteppedOntoLeavesTheCardInTheFormToBeSaved) {
  Type(IDC_LIB_CONTENT, "改过的内容");
  Click(IDC_LIB_PREVIOUS);  // onto the class folder
  DoubleClick("甲类");
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(dlg.Cursor(), 0u);
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "改过的内容");
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存*");
  prompts.answers = {svc::kIdYes};
  dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_EQ(Questions().size(), 1u);
  EXPECT_EQ(window.endResult, ui::kResultOk);
  EXPECT_EQ(ReadCard(file).content, "改过的内容");
}

TEST_F(LibrarianTest, ACardThatCannotBeReadLeavesTheFormToTheCardItHolds) {
  WriteCard("lib/a.datum.1.xml", {"a", "", "", "", "one", "", "2003-1-2 3:4"});
  dir.Write("lib/bad.datum.2.xml", "not a card");
  Start();
  DoubleClick("a");
  DoubleClick("bad");
  ASSERT_EQ(prompts.boxes.size(), 1u);  // it cannot be read
  window.SetItemText(IDC_LIB_CONTENT, "two");
  Click(IDC_LIB_SAVE);
  // The form's card is saved into its own file; the unreadable one is not taken for its old name.
  EXPECT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(ReadCard("lib/a.datum.1.xml").content, "two");
  EXPECT_EQ(ReadCard("lib/a.datum.1.xml").foundDate, "2003-1-2 3:4");
  EXPECT_EQ(dir.Read("lib/bad.datum.2.xml"), "not a card");
}

TEST_F(UnsavedTest, AYesWhoseSaveIsRefusedStaysWithTheTextTyped) {
  Type(IDC_LIB_TITLE, "番茄炒蛋怎么做?");
  prompts.answers = {svc::kIdYes};
  Click(IDC_LIB_NEXT);
  ASSERT_EQ(prompts.boxes.size(), 2u);
  EXPECT_EQ(prompts.boxes[1].caption, "ERROR");
  EXPECT_EQ(dlg.Cursor(), 1u);
  EXPECT_EQ(port.selected, dlg.Scan()[1].item);
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "番茄炒蛋怎么做?");
  EXPECT_EQ(dir.Read(file), bytes);
}

TEST_F(UnsavedTest, SaveClearsTheMarkAndGivesTheFocusBackToTheTextWithItsCaret) {
  Type(IDC_LIB_CONTENT, "text and more");
  window.SetSelection(IDC_LIB_CONTENT, 4, 8);
  window.focused = IDC_LIB_SAVE;
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(ReadCard(file).content, "text and more");
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存");
  EXPECT_EQ(window.focused, IDC_LIB_CONTENT);
  EXPECT_EQ(window[IDC_LIB_CONTENT].selStart, 4);
  EXPECT_EQ(window[IDC_LIB_CONTENT].selEnd, 8);
  dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(UnsavedTest, CtrlSSavesFromAnyField) {
  Type(IDC_LIB_KEYWORD, "按键保存");
  window.focused = IDC_LIB_KEYWORD;
  EXPECT_FALSE(dlg.OnKeyBeforeDispatch(CLibrarianDlg::kCtrlS, false)) << "the key itself is Pause";
  EXPECT_TRUE(dlg.OnKeyBeforeDispatch(CLibrarianDlg::kCtrlS, true));
  EXPECT_EQ(ReadCard(file).keyword, "按键保存");
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存");
  EXPECT_EQ(window.focused, IDC_LIB_CONTENT);
  EXPECT_FALSE(dlg.OnKeyBeforeDispatch('s', true));
}

// As a Windows drop-down does, a drop-down refilled empties its field.
class DropDownWindow : public FakeWindow {
 public:
  void SetListItems(int id, const std::vector<std::string>& items) override {
    FakeWindow::SetListItems(id, items);
    controls[id].text.clear();
  }
};

TEST_F(LibrarianTest, RefilledListsKeepTheCardsClassSourceAndStyleShown) {
  WriteCard("lib/甲类/a.datum.3.xml", {"a", "甲类", "书", "", "", Style("Blue.xsl"), ""});
  DropDownWindow dropDowns;
  dlg.Attach(&dropDowns);
  dlg.OnInitDialog();
  dlg.OnTimer(CLibrarianDlg::kStartTimer);
  dlg.OnTreeUnfolding(port.Item("甲类"));
  port.selected = port.Item("a");
  dlg.OnTreeDoubleClick();
  ASSERT_EQ(dropDowns.ItemText(IDC_LIB_CLASS), "甲类");
  managers.changed = true;
  managers.whileOpen = [&] {
    dir.Write("lib/_ _SETS_ _/class.list", NameList({"新类", "甲类"}, "lib\\", true));
    dir.Write("lib/_ _SETS_ _/source.list", NameList({"书", "新源"}, "", false));
  };
  for (int id : {IDC_LIB_MANAGE_CLASSES, IDC_LIB_MANAGE_SOURCES, IDC_LIB_MANAGE_STYLES}) dlg.OnCommand(id, 0);
  EXPECT_EQ(dropDowns[IDC_LIB_CLASS].items, (std::vector<std::string>{"甲类", "新类"}));
  EXPECT_EQ(dropDowns.ItemText(IDC_LIB_CLASS), "甲类");
  EXPECT_EQ(dropDowns.ItemText(IDC_LIB_SOURCE), "书");
  EXPECT_EQ(dropDowns.ItemText(IDC_LIB_STYLE), "Blue");
  EXPECT_FALSE(dlg.Unsaved());
  EXPECT_EQ(dropDowns.ItemText(IDC_LIB_SAVE), "保  存");
}

struct SessionEnd {
  const char* what;
  void (*edit)(UnsavedTest&);
  bool ends;          // the session may end
  const char* title;  // the first card's title on disk afterwards
};

class SessionEndTest : public UnsavedTest, public ::testing::WithParamInterface<SessionEnd> {};

TEST_P(SessionEndTest, SavesWithoutAskingWhatCanBeSaved) {
  const std::string other = dir.Read("lib/甲类/" + second + (second == "a" ? ".datum.3.xml" : ".datum.4.xml"));
  if (GetParam().edit) GetParam().edit(*this);
  EXPECT_EQ(dlg.OnQueryEndSession(), GetParam().ends) << GetParam().what;
  EXPECT_TRUE(prompts.boxes.empty()) << GetParam().what;
  EXPECT_EQ(window.endResult, 0);
  EXPECT_EQ(ReadCard(file).title, GetParam().title == std::string("?") ? first : GetParam().title);
  EXPECT_EQ(dir.Read("lib/甲类/" + second + (second == "a" ? ".datum.3.xml" : ".datum.4.xml")), other);
  if (!GetParam().edit) {
    EXPECT_EQ(dir.Read(file), bytes) << "a card only looked at is not written";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SessionEndTest,
    ::testing::Values(
        SessionEnd{"nothing edited", nullptr, true, "?"},
        SessionEnd{"title edited", [](UnsavedTest& t) { t.Type(IDC_LIB_TITLE, "会话结束"); }, true, "会话结束"},
        SessionEnd{"a title Windows refuses", [](UnsavedTest& t) { t.Type(IDC_LIB_TITLE, "a|b"); }, false, "?"},
        SessionEnd{"a file name naming the other card",
                   [](UnsavedTest& t) {
                     t.Type(IDC_LIB_TITLE, "换名");
                     t.Type(IDC_LIB_FILE_NAME,
                            "lib\\甲类\\" + t.second + (t.second == "a" ? ".datum.3.xml" : ".datum.4.xml"));
                   },
                   false, "?"}),
    [](const ::testing::TestParamInfo<SessionEnd>& info) { return "case" + std::to_string(info.index); });

TEST_F(UnsavedTest, ARenameAtTheSessionEndMovesTheCardUnasked) {
  Type(IDC_LIB_TITLE, "新名");
  dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  EXPECT_TRUE(dlg.OnQueryEndSession());
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(ReadCard("lib/甲类/新名" + file.substr(file.find(".datum."))).title, "新名");
  EXPECT_EQ(dir.Read(file), "<missing>");
}

// ---- Names a card cannot have ----

struct RefusedName {
  const char* title;
  const char* className;
  const char* fileName;  // empty: the file name follows title and class
  const char* message;
};

class RefusedNameTest : public UnsavedTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNameTest, IsRefusedAtSaveWithItsReasonAndNothingIsWritten) {
  const std::map<std::string, std::string> before = AllFiles();
  Type(IDC_LIB_TITLE, GetParam().title);
  dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  window.SetItemText(IDC_LIB_CLASS, GetParam().className);
  dlg.OnCommand(IDC_LIB_CLASS, CLibrarianDlg::kComboEditChange);
  dlg.OnCommand(IDC_LIB_CLASS, CLibrarianDlg::kComboKillFocus);
  if (*GetParam().fileName) Type(IDC_LIB_FILE_NAME, GetParam().fileName);
  const std::string fileName = window.ItemText(IDC_LIB_FILE_NAME);
  Click(IDC_LIB_SAVE);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].text, GetParam().message);
  EXPECT_EQ(prompts.boxes[0].caption, "ERROR");
  EXPECT_EQ(AllFiles(), before);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.Path()).parent_path() / "外面"));
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), GetParam().title);
  EXPECT_EQ(window.ItemText(IDC_LIB_CLASS), GetParam().className);
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), fileName);
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存*");
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNameTest,
    ::testing::Values(
        RefusedName{"番茄炒蛋怎么做?", "甲类", "",
                    "标题不能含有字符“?”。文件名里不能有这些字符:\\ / : * ? \" < > |"},
        RefusedName{"a", "..\\..\\外面", "", "类别不能是“.”或“..”。"},
        RefusedName{"a", "甲类\\内:", "", "类别不能含有字符“:”。文件名里不能有这些字符:\\ / : * ? \" < > |"},
        RefusedName{"a", "\\外面", "", "类别不能为空。"},
        RefusedName{"CON", "甲类", "",
                    "标题不能是 Windows 的设备名(CON、PRN、AUX、NUL、COM1 到 COM9、LPT1 到 LPT9)。"},
        RefusedName{"a.", "甲类", "", "标题的末尾不能是句点或空格。"},
        RefusedName{"", "甲类", "", "标题不能为空。"},
        RefusedName{"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
                    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
                    "甲类", "", "标题太长了,最多 255 个字。"},
        RefusedName{"a", "甲类", "lib\\甲类\\a<b.datum.3.xml",
                    "文件名不能含有字符“<”。文件名里不能有这些字符:\\ / : * ? \" < > |"},
        RefusedName{"a", "甲类", "lib\\..\\外面.datum.3.xml",
                    "文件名 lib\\..\\外面.datum.3.xml 不在资料库 lib\\ 里面,资料卡只能保存在它自己的资料库中。"},
        RefusedName{"a", "甲类", "two\\a.datum.3.xml",
                    "文件名 two\\a.datum.3.xml 不在资料库 lib\\ 里面,资料卡只能保存在它自己的资料库中。"}),
    [](const ::testing::TestParamInfo<RefusedName>& info) { return "case" + std::to_string(info.index); });

TEST_F(UnsavedTest, ANameChosenOutsideTheLibraryInTheSaveNameDialogIsRefused) {
  port.chooseName = true;
  port.chosenName = std::filesystem::path(dir.Path()).parent_path().string() + "\\外面";
  Click(IDC_LIB_BROWSE);
  ASSERT_EQ(window.ItemText(IDC_LIB_FILE_NAME), port.chosenName + file.substr(file.find(".datum.")));
  Click(IDC_LIB_SAVE);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("不在资料库 lib\\ 里面"), std::string::npos);
  EXPECT_FALSE(files::Exists(window.ItemText(IDC_LIB_FILE_NAME)));
}

TEST_F(LibrarianTest, ExitEndsTheWindowAndDestroysThePopup) {
  Start();
  Click(ui::kResultOk);
  EXPECT_EQ(window.endResult, ui::kResultOk);
  // The popup outlives the start-up hidden and is destroyed only here, exactly once.
  EXPECT_EQ(modeless.destroyed, std::vector<int>{IDD_SHOW_MSG});
}

}  // namespace

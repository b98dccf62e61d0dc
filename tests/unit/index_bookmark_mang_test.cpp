/*
 * Drives the dialog that manages a library's line index or bookmark list, with real files in a
 * temporary program folder and fakes for the prompts and the shell. A test writes a list file,
 * opens the dialog so that it loads the file, clicks buttons, and compares the file after OK byte
 * for byte with one built by the same XML writer. The functions that open the dialog or add a
 * bookmark without it are tested at the end.
 */
#include "libroset/managers/index_bookmark_mang.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "libroset/managers/managers.h"
#include "library/folder_paths.h"
#include "managers_fixture.h"
#include "records/xml.h"

namespace {

// Relative to the program folder and with its closing backslash, the form in which the cards'
// paths in the lists begin.
const std::string kLib = "datumlib\\mine\\";
// The same file the dialog calls kLib + "_ _SETS_ _\lineindex.list", spelled with slashes because
// the tests also hand it to the host's own calls such as chmod.
const char* const kIndexFile = "datumlib/mine/_ _SETS_ _/lineindex.list";
const char* const kBookmarkFile = "datumlib/mine/_ _SETS_ _/bookmark.list";

// The fields are title, file, category, date, keyword and source. A row shows them in another
// order, with file and date last: "甲  (类,键,源,a.xml,2003-1-2 3:4)".
LineIndexEntry Entry(const std::string& name, const std::string& url) {
  return {name, url, "类", "2003-1-2 3:4", "键", "源"};
}

// The dialog under test is built for the line index. Tests that need the bookmarks, or a second
// look at the same list, construct their own.
struct IndexMang : ManagerFixture, ::testing::Test {
  XML xml{s.services};
  CIndexBookmarkMang dlg{kLib, managers::LibraryRoot(program, kLib), CIndexBookmarkMang::List::kLineIndex,
                         s.services};

  IndexMang() { s.clock.now = {2003, 5, 7, 9, 4, 0, 0}; }
  // The exact bytes of a list file, used both as input and as the expected result. The title and
  // keyword go into its head.
  std::string List(const std::vector<LineIndexEntry>& entries, const std::string& title = "索引;书签",
                   const std::string& keyword = "资料卡") {
    std::string out;
    xml.WriteLineIndexHead(out, title, keyword);
    for (const LineIndexEntry& e : entries) xml.WriteLineIndexEntry(out, e);
    xml.WriteLineIndexTail(out);
    return out;
  }
  // A card file written as the programs write them.
  void Card(const std::string& path, const std::string& title) {
    std::string out;
    // In a list entry made from this card, "书" turns up as the source and "词" as the keyword.
    xml.WriteDatum(out, title, "类A", "内容", "s.xsl", "d.dtd", "2003-1-1 1:1", "书", "词", {});
    Write(path, out);
  }
  // The file has to be there before Open, which loads it. The head differs from the defaults of
  // List, so a later comparison shows whether the head was carried over from the file.
  void Start(const std::vector<LineIndexEntry>& entries) {
    Write(kIndexFile, List(entries, "资料卡索引", "资料"));
    Open(dlg);
  }
  // The chooser's answer is put in place first because the click asks for it at once.
  void AddFile(const std::string& chosen) {
    s.prompts.openFiles = {{true, chosen}};
    Click(dlg, IDC_MANG_ADD);
  }
};

TEST_F(IndexMang, OpensWithOneRowPerEntryAndEditDisabled) {
  Start({Entry("甲", "datumlib\\mine\\a.datum.1.xml"), {"乙", "u", "", "", "", ""}});
  EXPECT_EQ(w[IDC_MANG_LIST].columns.at(0).title, "标题 (类别,关键字,来源,文件,日期)");
  EXPECT_EQ(w[IDC_MANG_LIST].columns.at(0).width, 320);
  EXPECT_FALSE(w[IDC_CARDS_EDIT].enabled);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"甲  (类,键,源,datumlib\\mine\\a.datum.1.xml,2003-1-2 3:4)",
                                              "乙  (,,,u,)"}));
}

// A missing file gives a plain error, while a file that is there but makes no sense brings the
// question whether to rebuild it. In both cases the dialog ends as cancelled.
TEST_F(IndexMang, AListThatCannotBeReadClosesTheDialogAndIsLeftAsItIs) {
  const struct {
    const char* content;  // null: no file
    std::string message;
    bool offered;  // the rebuild from the cards is offered (declined here)
  } cases[] = {
      {nullptr, "不能打开文件 datumlib\\mine\\_ _SETS_ _\\lineindex.list", false},
      {"not a list\r\n", "列表 datumlib\\mine\\_ _SETS_ _\\lineindex.list 读不出来", true},
      {"<?xml version=\"1.0\"?>\r\n<other>foreign</other>\r\n", "列表 datumlib\\mine\\_ _SETS_ _\\lineindex.list 读不出来",
       true},
  };
  for (const auto& c : cases) {
    // Clears what the previous case left, so that the null case really finds no file.
    files::RemoveFile(kLib + "_ _SETS_ _\\lineindex.list");
    if (c.content) Write(kIndexFile, c.content);
    FakeWindow fresh;
    CIndexBookmarkMang d(kLib, managers::LibraryRoot(program, kLib), CIndexBookmarkMang::List::kLineIndex,
                         s.services);
    s.prompts.boxes.clear();
    s.prompts.answers = {svc::kIdNo};
    d.Attach(&fresh);
    d.OnInitDialog();
    ASSERT_EQ(s.prompts.boxes.size(), 1u) << c.message;
    // Only the beginning is compared, since the text may go on after it.
    EXPECT_EQ(s.prompts.boxes[0].text.rfind(c.message, 0), 0u) << s.prompts.boxes[0].text;
    EXPECT_EQ(s.prompts.boxes[0].caption, c.offered ? "QUESTION" : "ERROR");
    EXPECT_EQ(fresh.endResult, ui::kResultCancel);
    // The missing file must not have been created either.
    EXPECT_EQ(Read(kIndexFile), c.content ? c.content : "<missing>");
  }
}

// The first answer agrees to the rebuild and the second closes the message that names the kept
// copy. The damaged bytes must survive in that copy, and the dialog stays open with one row read
// from the card.
TEST_F(IndexMang, AnUnreadableIndexIsBuiltAgainFromTheCardsOnYesAndKeptBesideIt) {
  const std::string damaged(300, '\x9c');
  Write(kIndexFile, damaged);
  Card("datumlib/mine/类A/a.datum.1.xml", "甲");
  s.prompts.answers = {svc::kIdYes, svc::kIdOk};
  Open(dlg);
  ASSERT_EQ(s.prompts.boxes.size(), 2u);
  EXPECT_NE(s.prompts.boxes[1].text.find("lineindex.list.damaged"), std::string::npos) << s.prompts.boxes[1].text;
  EXPECT_EQ(Read("datumlib/mine/_ _SETS_ _/lineindex.list.damaged"), damaged);
  EXPECT_EQ(w.endResult, 0);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].rfind("甲  (类A,", 0), 0u) << Rows()[0];
}

// Bookmarks are the user's own choice and no rebuild is offered for them: there is one message and
// the dialog closes.
TEST_F(IndexMang, AnUnreadableBookmarkListIsToldAndLeftAsItIs) {
  Write(kBookmarkFile, "garbage");
  CIndexBookmarkMang d(kLib, managers::LibraryRoot(program, kLib), CIndexBookmarkMang::List::kBookmarks,
                       s.services);
  Open(d);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "列表 datumlib\\mine\\_ _SETS_ _\\bookmark.list 读不出来(它不是完整的列表),它保持原样,不会被改写。"});
  EXPECT_EQ(w.endResult, ui::kResultCancel);
  EXPECT_EQ(Read(kBookmarkFile), "garbage");
  // The card itself is good, so the refusal below comes from the list that cannot be read.
  Card("datumlib/mine/a.datum.1.xml", "甲");
  EXPECT_FALSE(managers::AddToBookmarks(nullptr, s.services, program, kLib, "datumlib\\mine\\a.datum.1.xml"));
  EXPECT_EQ(Read(kBookmarkFile), "garbage");
}

TEST_F(IndexMang, OkWithoutAChangeWritesNothingAndAChangeKeepsTheListsOwnHead) {
  Start({Entry("a", "a.xml")});
  const std::string before = Read(kIndexFile);
  dlg.OnOK();
  EXPECT_EQ(w.endResult, ui::kResultOk);
  EXPECT_EQ(Read(kIndexFile), before);
  // The first dialog has ended, so the change is made in a new one on a new window.
  FakeWindow again;
  CIndexBookmarkMang d(kLib, managers::LibraryRoot(program, kLib), CIndexBookmarkMang::List::kLineIndex,
                       s.services);
  d.Attach(&again);
  d.OnInitDialog();
  again.SetListSelection(IDC_MANG_LIST, 0);
  d.OnCommand(IDC_MANG_DELETE, 0);
  d.OnOK();
  EXPECT_EQ(again.endResult, ui::kResultOk);
  // The list is now empty but keeps the title and keyword it was loaded with.
  EXPECT_EQ(Read(kIndexFile), List({}, "资料卡索引", "资料"));
}

// The chosen absolute path is stored relative to the program folder and in lower case, while
// title, category and the rest come from the card file. Of the five files chosen only the first is
// added. The others fail for four different reasons: already listed, outside the library, not a
// card, not there.
TEST_F(IndexMang, AddTakesACardOfTheLibraryOnce) {
  Start({Entry("old", "DatumLib\\Mine\\Listed.datum.1.xml")});
  Card("datumlib/mine/类A/New.datum.2.xml", "新卡");
  Card("datumlib/mine/listed.datum.1.xml", "listed");
  Card("datumlib/other/x.datum.1.xml", "x");
  Write("datumlib/mine/notes.xml", "<notes/>\r\n");
  s.prompts.whileChoosing = [] { files::ChangeDirectory("datumlib"); };  // as the file dialog may do
  AddFile(program + "\\datumlib\\mine\\类A\\New.datum.2.xml");
  // The chooser moved the current directory, and relative library paths would miss their files if
  // it were not put back.
  EXPECT_EQ(files::CurrentDirectory(), program);
  EXPECT_EQ(s.prompts.choosers.at(0).filterOrTitle, "XML File(*.xml)|*.xml");
  EXPECT_EQ(s.prompts.choosers.at(0).defaultExtension, ".xml");
  AddFile(program + "\\datumlib\\mine\\listed.datum.1.xml");  // listed in other letter case
  AddFile(program + "\\datumlib\\other\\x.datum.1.xml");
  AddFile(program + "\\datumlib\\mine\\notes.xml");
  AddFile(program + "\\datumlib\\mine\\gone.datum.3.xml");
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                "该文件已经在列表中了！", "不是当前资料库中的文件!", "该文件不是资料卡格式的文件!",
                "不能打开文件 " + library::LowerCase(program) + "\\datumlib\\mine\\gone.datum.3.xml"}));
  EXPECT_EQ(Rows().size(), 2u);
  dlg.OnOK();
  EXPECT_EQ(Read(kIndexFile),
            List({Entry("old", "DatumLib\\Mine\\Listed.datum.1.xml"),
                  {"新卡", "datumlib\\mine\\类a\\new.datum.2.xml", "类A", "2003-1-1 1:1", "词", "书"}},
                 "资料卡索引", "资料"));
}

// The library folder is compared as it is written, so a card that does lie in it is refused when
// the library was given by an absolute path. No window is attached: AddCardFile works without one
// and leaves its reason in ErrorText.
TEST_F(IndexMang, AbsoluteLibraryPathsAreNeverInside) {
  const std::string absolute = program + "\\datumlib\\mine\\";
  CIndexBookmarkMang d(absolute, managers::LibraryRoot(program, absolute), CIndexBookmarkMang::List::kLineIndex,
                       s.services);
  Card("datumlib/mine/a.datum.1.xml", "a");
  EXPECT_FALSE(d.AddCardFile(program + "\\datumlib\\mine\\a.datum.1.xml"));
  EXPECT_EQ(d.ErrorText(), "不是当前资料库中的文件!");
}

// Up on the first row and down on the last change nothing. From a, b, c the move down gives b, a,
// c with the selection following to row 1, and deleting c leaves b, a.
TEST_F(IndexMang, RowsMoveAndGoWithoutAQuestion) {
  Start({Entry("a", "1.xml"), Entry("b", "2.xml"), Entry("c", "3.xml")});
  Select(0);
  Click(dlg, IDC_MANG_UP);
  Click(dlg, IDC_MANG_DOWN);
  EXPECT_EQ(w.ListSelection(IDC_MANG_LIST), 1);
  EXPECT_EQ(w.focused, IDC_MANG_LIST);
  Select(2);
  Click(dlg, IDC_MANG_DOWN);
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_TRUE(s.prompts.boxes.empty());
  dlg.OnOK();
  EXPECT_EQ(Read(kIndexFile), List({Entry("b", "2.xml"), Entry("a", "1.xml")}, "资料卡索引", "资料"));
}

// The first click comes with no row selected and opens nothing. The card goes to the shell's
// maximised call, and the .exe is stopped by a message before it reaches the shell.
TEST_F(IndexMang, OpenShowsCardsMaximisedAndNeverRunsAProgram) {
  Start({Entry("a", "datumlib\\mine\\a.datum.1.xml"), Entry("evil", "datumlib\\mine\\a.datum.1.exe")});
  Click(dlg, IDC_CARDS_OPEN);
  Select(0);
  Click(dlg, IDC_CARDS_OPEN);
  Select(1);
  Click(dlg, IDC_CARDS_OPEN);
  EXPECT_EQ(s.shell.maximised, std::vector<std::string>{"datumlib\\mine\\a.datum.1.xml"});
  EXPECT_TRUE(s.shell.calls.empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "该文件不是资料卡文档,为安全起见不会打开它: datumlib\\mine\\a.datum.1.exe"});
}

// On OK three states meet: the list as loaded, the dialog's rows and the file as it is now. What
// the user deleted stays deleted even though the file still has it, and what vanished from or
// appeared in the file since loading is followed. Entries are matched by file without regard to
// case, so b.xml finds B.XML.
TEST_F(IndexMang, ChangesOnDiskSinceLoadingAreMerged) {
  Start({Entry("a", "a.xml"), Entry("b", "b.xml"), Entry("c", "c.xml")});
  Select(0);
  Click(dlg, IDC_MANG_DELETE);  // a
  // Meanwhile the main program's editor rewrote the index: c went, d came, b got a new title.
  Write(kIndexFile,
        List({Entry("a", "a.xml"), Entry("b2", "B.XML"), Entry("d", "d.xml")}, "资料卡索引", "资料"));
  dlg.OnOK();
  // The entry both hold is taken as it is now.
  EXPECT_EQ(Read(kIndexFile), List({Entry("b2", "B.XML"), Entry("d", "d.xml")}, "资料卡索引", "资料"));
}

// The failed save is told and the dialog does not end, so the user can try again.
TEST_F(IndexMang, AListThatCannotBeWrittenKeepsTheDialogOpen) {
  Start({Entry("a", "a.xml")});
  ::chmod((dir.Path() + "/prog/" + kIndexFile).c_str(), 0444);
  const std::string before = Read(kIndexFile);
  Select(0);
  Click(dlg, IDC_MANG_DELETE);
  dlg.OnOK();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"无法写入 datumlib\\mine\\_ _SETS_ _\\lineindex.list"});
  EXPECT_EQ(w.endResult, 0);
  EXPECT_EQ(Read(kIndexFile), before);
}

TEST_F(IndexMang, AddToBookmarksWritesTheListAndSaysSo) {
  Write(kBookmarkFile, List({}));
  Card("datumlib/mine/a.datum.1.xml", "甲");
  EXPECT_TRUE(managers::AddToBookmarks(nullptr, s.services, program, kLib, "datumlib\\mine\\a.datum.1.xml"));
  EXPECT_FALSE(managers::AddToBookmarks(nullptr, s.services, program, kLib, "datumlib\\mine\\a.datum.1.xml"));
  // Read after both calls: the second one added no duplicate.
  EXPECT_EQ(Read(kBookmarkFile),
            List({{"甲", "datumlib\\mine\\a.datum.1.xml", "类A", "2003-1-1 1:1", "词", "书"}}));
  ASSERT_EQ(s.prompts.boxes.size(), 2u);
  EXPECT_EQ(s.prompts.boxes[0].text, "当前文件已经成功加入到书签中了!!");
  EXPECT_EQ(s.prompts.boxes[0].caption, "INFOMATION");
  EXPECT_EQ(s.prompts.boxes[0].style, svc::kMbIconInformation);
  EXPECT_EQ(s.prompts.boxes[1].text, "该文件已经在列表中了！");
  EXPECT_EQ(s.prompts.boxes[1].caption, "ERROR");
}

TEST_F(IndexMang, EditLineIndexAndEditBookmarksOpenTheirLists) {
  Write(kIndexFile, List({Entry("in index", "i.xml")}));
  Write(kBookmarkFile, List({Entry("bookmarked", "b.xml")}));
  std::vector<std::string> shown;
  // Each script takes the place of one dialog run, in the order the dialogs are opened. It notes
  // the first row and cancels, which makes both functions return false.
  for (int i = 0; i < 2; ++i)
    runner.scripts.push_back([&](ui::Dialog& d, FakeWindow& mw) {
      shown.push_back(mw[IDC_MANG_LIST].rows.at(0).at(0));
      d.OnCancel();
      return mw.endResult;
    });
  EXPECT_FALSE(managers::EditLineIndex(nullptr, s.services, runner, program, kLib));
  EXPECT_FALSE(managers::EditBookmarks(nullptr, s.services, runner, program, kLib));
  EXPECT_EQ(shown, (std::vector<std::string>{"in index  (类,键,源,i.xml,2003-1-2 3:4)",
                                             "bookmarked  (类,键,源,b.xml,2003-1-2 3:4)"}));
}

}  // namespace

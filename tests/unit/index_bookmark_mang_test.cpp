/*
 * Drives the dialog that edits a library's line index and bookmark lists, together with the
 * functions that add a bookmark or open either list. A typical test writes a list to disk, opens
 * the dialog on the fake window and clicks buttons by control id. OnOK is what writes the dialog's
 * rows back, and the saved file is then compared byte for byte with the output of List. Library
 * paths are relative to the program folder, which has to stay the current directory.
 */
#include "libroset/managers/index_bookmark_mang.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "libroset/managers/managers.h"
#include "library/folder_paths.h"
#include "managers_fixture.h"
#include "records/xml.h"

namespace {

// The same folder is spelled with backslashes here, as the code under test takes it, and with
// slashes in the two names below, which the test's own file access uses.
const std::string kLib = "datumlib\\mine\\";
const char* const kIndexFile = "datumlib/mine/_ _SETS_ _/lineindex.list";
const char* const kBookmarkFile = "datumlib/mine/_ _SETS_ _/bookmark.list";

LineIndexEntry Entry(const std::string& name, const std::string& url) {
  return {name, url, "类", "2003-1-2 3:4", "键", "源"};
}

// ManagerFixture is a base, so program and s are constructed before xml and dlg, whose
// initialisers use them.
struct IndexMang : ManagerFixture, ::testing::Test {
  XML xml{s.services};
  CIndexBookmarkMang dlg{managers::LibraryRoot(program, kLib), s.services};

  IndexMang() {
    s.clock.now = {2003, 5, 7, 9, 4, 0, 0};
    dlg.SetListFile(kLib + "_ _SETS_ _\\lineindex.list");
  }
  // The default title and keyword are the head the dialog writes on saving. Start passes another
  // head, so a comparison with plain List also proves that the head was rewritten.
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
    xml.WriteDatum(out, title, "类A", "内容", "s.xsl", "d.dtd", "2003-1-1 1:1", "书", "词", {});
    Write(path, out);
  }
  void Start(const std::vector<LineIndexEntry>& entries) {
    Write(kIndexFile, List(entries, "资料卡索引", "资料"));
    Open(dlg);
  }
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
  // A row shows category, keyword, source, file and date, which is not the order of the entry's
  // fields; empty fields keep their commas.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"甲  (类,键,源,datumlib\\mine\\a.datum.1.xml,2003-1-2 3:4)",
                                              "乙  (,,,u,)"}));
}

TEST_F(IndexMang, AListThatCannotBeReadClosesTheDialog) {
  const struct {
    const char* content;  // null: no file
    std::string message;
  } cases[] = {
      {nullptr, "不能打开文件 datumlib\\mine\\_ _SETS_ _\\lineindex.list"},
      {"not a list\r\n", "读取 XML 头部时出现错误"},
  };
  for (const auto& c : cases) {
    // Removing the list first keeps one case's file from serving the next, and makes a null
    // content a missing file.
    files::RemoveFile(kLib + "_ _SETS_ _\\lineindex.list");
    if (c.content) Write(kIndexFile, c.content);
    FakeWindow fresh;
    CIndexBookmarkMang d(managers::LibraryRoot(program, kLib), s.services);
    d.SetListFile(kLib + "_ _SETS_ _\\lineindex.list");
    s.prompts.boxes.clear();
    d.Attach(&fresh);
    d.OnInitDialog();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(s.prompts.boxes.at(0).caption, "ERROR");
    EXPECT_EQ(fresh.endResult, ui::kResultCancel);
  }
}

TEST_F(IndexMang, OkWritesTheManagersHeadWhateverWasRead) {
  Start({});
  EXPECT_TRUE(Rows().empty());
  dlg.OnOK();
  EXPECT_EQ(w.endResult, ui::kResultOk);
  EXPECT_EQ(Read(kIndexFile), List({}));
}

TEST_F(IndexMang, AddTakesACardOfTheLibraryOnce) {
  Start({Entry("old", "DatumLib\\Mine\\Listed.datum.1.xml")});
  Card("datumlib/mine/类A/New.datum.2.xml", "新卡");
  Card("datumlib/mine/listed.datum.1.xml", "listed");
  Card("datumlib/other/x.datum.1.xml", "x");
  Write("datumlib/mine/notes.xml", "<notes/>\r\n");
  // The chooser leaves the process in another folder. Unless the dialog goes back, the relative
  // library paths no longer resolve.
  s.prompts.whileChoosing = [] { files::ChangeDirectory("datumlib"); };  // as the file dialog may do
  AddFile(program + "\\datumlib\\mine\\类A\\New.datum.2.xml");
  EXPECT_EQ(files::CurrentDirectory(), program);
  EXPECT_EQ(s.prompts.choosers.at(0).filterOrTitle, "XML File(*.xml)|*.xml");
  EXPECT_EQ(s.prompts.choosers.at(0).defaultExtension, ".xml");
  AddFile(program + "\\datumlib\\mine\\listed.datum.1.xml");  // listed in other letter case
  AddFile(program + "\\datumlib\\other\\x.datum.1.xml");
  AddFile(program + "\\datumlib\\mine\\notes.xml");
  AddFile(program + "\\datumlib\\mine\\gone.datum.3.xml");
  // One box per refused file, in the order tried: duplicate, outside the library, not a card,
  // missing. The accepted card adds none.
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                "该文件已经在列表中了！", "不是当前资料库中的文件!", "该文件不是资料卡格式的文件!",
                "不能打开文件 " + library::LowerCase(program) + "\\datumlib\\mine\\gone.datum.3.xml"}));
  EXPECT_EQ(Rows().size(), 2u);
  dlg.OnOK();
  // The new path is stored relative to the program folder and in lower case (类A becomes 类a), while
  // the category read from the card keeps its capital.
  EXPECT_EQ(Read(kIndexFile),
            List({Entry("old", "DatumLib\\Mine\\Listed.datum.1.xml"),
                  {"新卡", "datumlib\\mine\\类a\\new.datum.2.xml", "类A", "2003-1-1 1:1", "词", "书"}}));
}

TEST_F(IndexMang, AbsoluteLibraryPathsAreNeverInside) {
  const std::string absolute = program + "\\datumlib\\mine\\";
  CIndexBookmarkMang d(managers::LibraryRoot(program, absolute), s.services);
  Card("datumlib/mine/a.datum.1.xml", "a");
  // The card does lie in this folder; it is the absolute form of the library path that makes the
  // check fail.
  EXPECT_FALSE(d.AddCardFile(program + "\\datumlib\\mine\\a.datum.1.xml"));
  EXPECT_EQ(d.ErrorText(), "不是当前资料库中的文件!");
}

TEST_F(IndexMang, RowsMoveAndGoWithoutAQuestion) {
  Start({Entry("a", "1.xml"), Entry("b", "2.xml"), Entry("c", "3.xml")});
  // Up on the first row leaves it in place. Down then gives b, a, c, and the selection follows a
  // to row 1.
  Select(0);
  Click(dlg, IDC_MANG_UP);
  Click(dlg, IDC_MANG_DOWN);
  EXPECT_EQ(w.ListSelection(IDC_MANG_LIST), 1);
  EXPECT_EQ(w.focused, IDC_MANG_LIST);
  // Down on the last row does nothing, so Delete still removes c.
  Select(2);
  Click(dlg, IDC_MANG_DOWN);
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_TRUE(s.prompts.boxes.empty());
  dlg.OnOK();
  EXPECT_EQ(Read(kIndexFile), List({Entry("b", "2.xml"), Entry("a", "1.xml")}));
}

TEST_F(IndexMang, OpenShowsCardsMaximisedAndNeverRunsAProgram) {
  Start({Entry("a", "datumlib\\mine\\a.datum.1.xml"), Entry("evil", "datumlib\\mine\\a.datum.1.exe")});
  // Nothing is selected yet, so this click opens nothing and shows no box.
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

TEST_F(IndexMang, ChangesOnDiskSinceLoadingAreMerged) {
  Start({Entry("a", "a.xml"), Entry("b", "b.xml"), Entry("c", "c.xml")});
  Select(0);
  Click(dlg, IDC_MANG_DELETE);  // a
  // Meanwhile the main program's editor rewrote the index: c went, d came, b got a new title.
  Write(kIndexFile,
        List({Entry("a", "a.xml"), Entry("b2", "B.XML"), Entry("d", "d.xml")}, "资料卡索引", "资料"));
  // Entries are matched by file, ignoring letter case. The deleted a stays away though the disk
  // still has it, b keeps the dialog's title because B.XML is the same file, c goes because it
  // left the disk, and d is taken over.
  dlg.OnOK();
  EXPECT_EQ(Read(kIndexFile), List({Entry("b", "b.xml"), Entry("d", "d.xml")}));
}

TEST_F(IndexMang, AListThatCannotBeWrittenKeepsTheDialogOpen) {
  Start({Entry("a", "a.xml")});
  ::chmod((dir.Path() + "/prog/" + kIndexFile).c_str(), 0444);
  const std::string before = Read(kIndexFile);
  dlg.OnOK();
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"不能打开文件 datumlib\\mine\\_ _SETS_ _\\lineindex.list 进行写入!"});
  EXPECT_EQ(w.endResult, 0);
  EXPECT_EQ(Read(kIndexFile), before);
}

TEST_F(IndexMang, AddToBookmarksWritesTheListAndSaysSo) {
  Write(kBookmarkFile, List({}));
  Card("datumlib/mine/a.datum.1.xml", "甲");
  EXPECT_TRUE(managers::AddToBookmarks(nullptr, s.services, program, kLib, "datumlib\\mine\\a.datum.1.xml"));
  // The card is listed by now, so this call is refused and the file checked below holds it once.
  EXPECT_FALSE(managers::AddToBookmarks(nullptr, s.services, program, kLib, "datumlib\\mine\\a.datum.1.xml"));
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
  // One script per dialog run below. Each notes the first row it finds and then cancels, which is
  // why both calls return false.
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

/*
 * Checks the dialogs that edit a library's classes and its sources, by typing into and clicking a
 * fake window and then comparing table rows, recorded message boxes and files on disk. A test
 * usually writes a list, opens the dialog over it, edits, and closes with OK or Cancel. Edits to a
 * list stay in memory until OK, which merges them with whatever the file holds by then. Class
 * folders are different: adding or deleting a class touches the disk at once, so Cancel does not
 * undo it.
 */
#include "libroset/managers/class_mang.h"

#include <gtest/gtest.h>

#include "libroset/managers/managers.h"
#include "libroset/managers/source_mang.h"
#include "managers_fixture.h"

namespace {

// Ends in a backslash because class names and the list's path are appended to it directly.
const std::string kLib = "datumlib\\mine\\";
const char* const kClassFile = "datumlib/mine/_ _SETS_ _/class.list";
const char* const kSourceFile = "datumlib/mine/_ _SETS_ _/source.list";
const std::string kDeleteQuestion =
    "该类别删除后,其中所有的资料都将被删除,请在删除前做好备份。\n                   你确认现在要删除吗?";

// ManagerFixture is the first base, so its services exist before dlg is built from them.
struct ClassMang : ManagerFixture, ::testing::Test {
  CClassMang dlg{kLib, kLib + "_ _SETS_ _\\class.list", s.services};

  // The list has to be on disk before Open, or the dialog reports it missing and ends with Cancel.
  // Folders are made in the order given, so list a parent class before its sub-class.
  void Start(const std::vector<Named>& classes) {
    Write(kClassFile, ClassList(classes));
    for (const Named& c : classes) files::CreateFolder(c.path);
    Open(dlg);
  }
  void Add(const std::string& name) {
    w[IDC_NAMES_NEW].text = name;
    Click(dlg, IDC_MANG_ADD);
  }
  // Replaces the queued answers with a single one for the question. Rows move up after a deletion,
  // so a later call must use the row's new number.
  void Delete(int row, int answer = svc::kIdYes) {
    Select(row);
    s.prompts.answers = {answer};
    Click(dlg, IDC_MANG_DELETE);
  }
};

// The folder of a class is the library path, the name and a closing backslash: "x\y" gives
// datumlib\mine\x\y\.
Named Class(const std::string& name) { return {name, kLib + name + "\\"}; }

TEST_F(ClassMang, AddMakesTheFolderAndOkWritesTheListInTableOrder) {
  Start({Class("b")});
  EXPECT_EQ(w[IDC_MANG_LIST].columns.size(), 1u);
  EXPECT_EQ(w[IDC_MANG_LIST].columns[0].width, 150);
  Add("x");
  Add("x");  // a name already listed: nothing, and no message
  Add("");
  Add("x\\y");  // nested in x
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "x", "x\\y"}));
  EXPECT_TRUE(Exists(kLib + "x\\y"));
  EXPECT_TRUE(s.prompts.boxes.empty());
  dlg.OnOK();
  EXPECT_EQ(w.endResult, ui::kResultOk);
  EXPECT_EQ(Read(kClassFile), ClassList({Class("b"), Class("x"), Class("x\\y")}));
}

// A class is listed only once its folder has been made, so both failures must leave the table
// empty.
TEST_F(ClassMang, AddFailsWhereTheFolderCannotBeMade) {
  Start({});
  files::CreateFolder(kLib + "old");
  Add("old");          // the folder exists already
  Add("none\\child");  // its parent does not exist
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"创建目录 datumlib\\mine\\old\\  失败!",
                                                  "创建目录 datumlib\\mine\\none\\child\\  失败!"}));
  EXPECT_EQ(s.prompts.boxes[0].caption, "Libroset.plus");
  EXPECT_EQ(s.prompts.boxes[0].style, svc::kMbOk);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ClassMang, AClassNameLeadingOutOfTheLibraryIsRefused) {
  Start({});
  Add("..\\..\\escaped");
  Add("a\\..\\..\\mine2");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"..\\..\\escaped 指向资料库目录之外,不能作为类别。",
                                                  "a\\..\\..\\mine2 指向资料库目录之外,不能作为类别。"}));
  EXPECT_FALSE(Exists("escaped"));
  EXPECT_FALSE(Exists("datumlib\\mine2"));
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ClassMang, AHundredAndFirstClassIsRefused) {
  std::vector<Named> classes;
  for (int i = 0; i < 100; ++i) classes.push_back(Class("c" + std::to_string(i)));
  Start(classes);
  Add("more");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"类别列表已满(最多 100 个),不能再添加。"});
  // The limit is checked before the folder is made, so a refused class leaves nothing on disk.
  EXPECT_FALSE(Exists(kLib + "more"));
  dlg.OnOK();
  EXPECT_EQ(Read(kClassFile), ClassList(classes));
}

TEST_F(ClassMang, DeleteAsksThenRemovesAnEmptyFolderAndTheEntry) {
  Start({Class("a"), Class("b")});
  // A file in b makes its folder impossible to remove as an empty one, while a stays empty.
  Write("datumlib/mine/b/card.datum.1.xml", "x");
  Delete(0, svc::kIdNo);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Exists(kLib + "a"));
  Delete(0);
  EXPECT_FALSE(Exists(kLib + "a"));
  // With a gone, b has moved up to row 0.
  Delete(0);
  EXPECT_EQ(Read("datumlib/mine/b/card.datum.1.xml"), "x") << "nothing inside a class folder is deleted";
  EXPECT_TRUE(Rows().empty()) << "the entry goes anyway";
  // One question answered No, one answered Yes for a, then the question and the failure notice for
  // b; the notice is therefore box 3.
  ASSERT_EQ(s.prompts.boxes.size(), 4u);
  EXPECT_EQ(s.prompts.boxes[0].text, kDeleteQuestion);
  EXPECT_EQ(s.prompts.boxes[0].caption, "QUES");
  EXPECT_EQ(s.prompts.boxes[0].style, svc::kMbYesNo | svc::kMbIconQuestion);
  EXPECT_EQ(s.prompts.boxes[3].text, "无法删除目录 datumlib\\mine\\b\\ 请手动删除!");
  EXPECT_EQ(s.prompts.boxes[3].caption, "ERROR");
  EXPECT_EQ(s.prompts.boxes[3].style, svc::kMbIconInformation);
}

// Being a sub-class depends on the whole parent name plus a backslash: AB starts with A but is not
// below it, so A can go once A\B has gone. After B is deleted the rows are A, A\B, AB, AB\C, which
// is why the next deletions use rows 1 and 0.
TEST_F(ClassMang, AClassWithSubclassesIsKept) {
  Start({Class("A"), Class("A\\B"), Class("B"), Class("AB"), Class("AB\\C")});
  Delete(0);
  EXPECT_EQ(BoxTexts().back(), "该类别还有子类，请先删除其子类!");
  EXPECT_TRUE(Exists(kLib + "A"));
  Delete(2);  // B: AB\C is a sub-class of AB, not of B
  EXPECT_FALSE(Exists(kLib + "B"));
  Delete(1);
  Delete(0);
  EXPECT_FALSE(Exists(kLib + "A"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"AB", "AB\\C"}));
}

// The three folders are one reached through "..", one beside the program folder and the library
// folder itself. The first two are empty, so being empty is not enough to let a folder be removed.
TEST_F(ClassMang, AFolderOutsideTheLibraryIsNeverRemoved) {
  files::CreateFolder("set\\empty");
  files::CreateFolder("..\\outside");
  Write(kClassFile, ClassList({{"x", "datumlib\\mine\\..\\..\\set\\empty\\"},
                               {"y", "..\\outside\\"},
                               {"z", "datumlib\\mine\\"}}));
  Open(dlg);
  for (int i = 0; i < 3; ++i) Delete(0);
  EXPECT_TRUE(Exists("set\\empty"));
  EXPECT_TRUE(Exists("..\\outside"));
  EXPECT_TRUE(Exists("datumlib\\mine"));
  // Each deletion shows a question and then a notice, so the notices are boxes 1, 3 and 5.
  EXPECT_EQ(BoxTexts()[1],
            "目录 datumlib\\mine\\..\\..\\set\\empty\\ 不在资料库目录之内,不会被删除;该类别已从列表中移去。");
  EXPECT_EQ(BoxTexts()[5], "目录 datumlib\\mine\\ 不在资料库目录之内,不会被删除;该类别已从列表中移去。");
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ClassMang, UpAndDownMoveTheEntryWithItsFolderAndSelection) {
  Start({Class("a"), Class("b"), Class("c")});
  Select(0);
  Click(dlg, IDC_MANG_UP);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c"}));
  Click(dlg, IDC_MANG_DOWN);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "a", "c"}));
  // The selection follows the moved entry, so repeated clicks carry the same class further down:
  // row 0, then 1, then 2.
  EXPECT_EQ(w.ListSelection(IDC_MANG_LIST), 1);
  Click(dlg, IDC_MANG_DOWN);
  Click(dlg, IDC_MANG_DOWN);  // the last row stays
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(w.ListSelection(IDC_MANG_LIST), 2);
  dlg.OnOK();
  EXPECT_EQ(Read(kClassFile), ClassList({Class("b"), Class("c"), Class("a")}));
}

TEST_F(ClassMang, CancelKeepsTheNewFolderButNotTheEntry) {
  Start({});
  Add("x");
  Click(dlg, ui::kResultCancel);
  EXPECT_EQ(w.endResult, ui::kResultCancel);
  EXPECT_TRUE(Exists(kLib + "x"));
  EXPECT_EQ(Read(kClassFile), ClassList({}));
}

// OK applies the dialog's own changes to the list as it is on disk now. The dialog holds b and
// mine, the disk a, b and editor: a stays deleted although the file still has it, and editor is
// put after the dialog's entries.
TEST_F(ClassMang, ClassesAddedOnDiskMeanwhileAreKept) {
  Start({Class("a"), Class("b")});
  Add("mine");
  Delete(0);
  // The main program's card editor adds a class and writes the list while the dialog is open.
  Write(kClassFile, ClassList({Class("a"), Class("b"), Class("editor")}));
  dlg.OnOK();
  EXPECT_EQ(Read(kClassFile), ClassList({Class("b"), Class("mine"), Class("editor")}));
}

TEST_F(ClassMang, AMissingListIsToldAtOpeningAndOnOk) {
  files::RemoveFile(kLib + "_ _SETS_ _\\class.list");
  Open(dlg);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"找不到文件 datumlib\\mine\\_ _SETS_ _\\class.list"});
  EXPECT_EQ(w.endResult, ui::kResultCancel);

  // A second fixture has its own window and recorded boxes, so the message from the failed opening
  // above does not count here.
  ManagerFixture f;
  CClassMang d(kLib, kLib + "_ _SETS_ _\\class.list", f.s.services);
  f.Open(d);
  files::RemoveFile(kLib + "_ _SETS_ _\\class.list");
  d.OnOK();
  EXPECT_EQ(f.BoxTexts(), std::vector<std::string>{"找不到文件 datumlib\\mine\\_ _SETS_ _\\class.list"});
  EXPECT_EQ(f.s.prompts.boxes[0].caption, "ERROR");
  EXPECT_EQ(f.w.endResult, 0) << "the dialog stays open";
}

struct SourceMang : ManagerFixture, ::testing::Test {
  CSourceMang dlg{kLib + "_ _SETS_ _\\source.list", s.services};
  void Add(const std::string& name) {
    w[IDC_NAMES_NEW].text = name;
    Click(dlg, IDC_MANG_ADD);
  }
};

// The rows go from 书, 网 to 书, 网, 报 after the additions; the duplicate and the empty name change
// nothing. Deleting row 0 leaves 网, 报, and moving row 1 up gives 报, 网.
TEST_F(SourceMang, EditsTheListInMemoryAndWritesItOnOk) {
  Write(kSourceFile, SourceList({"书", "网"}));
  Open(dlg);
  Add("报");
  Add("书");
  Add("");
  Select(0);
  Click(dlg, IDC_MANG_DELETE);  // no question
  Select(1);
  Click(dlg, IDC_MANG_UP);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"报", "网"}));
  EXPECT_TRUE(s.prompts.boxes.empty());
  EXPECT_EQ(Read(kSourceFile), SourceList({"书", "网"})) << "nothing on disk before OK";
  dlg.OnOK();
  EXPECT_EQ(Read(kSourceFile), SourceList({"报", "网"}));
  EXPECT_EQ(w.endResult, ui::kResultOk);
}

TEST_F(SourceMang, AHundredAndFirstSourceIsRefused) {
  std::vector<std::string> sources;
  for (int i = 0; i < 100; ++i) sources.push_back("s" + std::to_string(i));
  Write(kSourceFile, SourceList(sources));
  Open(dlg);
  Add("more");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"来源列表已满(最多 100 个),不能再添加。"});
  EXPECT_EQ(Rows().back(), "s99");
}

// The disk starts with 99 sources and the dialog adds the hundredth, while another hundredth is
// written to the file. Together they would be 101: the dialog's own entry keeps the place and the
// one from disk is named as not saved.
TEST_F(SourceMang, AdditionsOnDiskBeyondTheHundredAreNamed) {
  std::vector<std::string> sources;
  for (int i = 0; i < 99; ++i) sources.push_back("s" + std::to_string(i));
  Write(kSourceFile, SourceList(sources));
  Open(dlg);
  Add("mine");
  sources.push_back("theirs");
  Write(kSourceFile, SourceList(sources));
  dlg.OnOK();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"列表已满(最多 100 项),以下项目没有保存: theirs"});
  sources.back() = "mine";
  EXPECT_EQ(Read(kSourceFile), SourceList(sources));
}

TEST_F(SourceMang, EditSourcesAndEditClassesOpenTheLibrarysLists) {
  Write(kSourceFile, SourceList({"书"}));
  Write(kClassFile, ClassList({Class("a")}));
  std::vector<std::vector<std::string>> shown;
  // One script for each dialog to be run, used in order. It notes the first row, which tells the
  // two lists apart, and presses OK; the end result it returns stands for the user's.
  for (int i = 0; i < 2; ++i)
    runner.scripts.push_back([&](ui::Dialog& d, FakeWindow& mw) {
      shown.push_back({mw[IDC_MANG_LIST].rows.at(0).at(0)});
      d.OnOK();
      return mw.endResult;
    });
  EXPECT_TRUE(managers::EditSources(nullptr, s.services, runner, kLib));
  EXPECT_TRUE(managers::EditClasses(nullptr, s.services, runner, kLib));
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"书"}, {"a"}}));
  // Both dialogs use the same template, so only the rows show which list was opened.
  EXPECT_EQ(runner.ran, (std::vector<int>{IDD_CLASS_SOURCE_MANG, IDD_CLASS_SOURCE_MANG}));
}

}  // namespace

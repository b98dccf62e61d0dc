/*
 * Checks the dialogs that edit a library's class list and source list by filling an in-memory
 * window, clicking its buttons and comparing the table, the message boxes and the files on disk. A
 * test writes a list file, opens the dialog over it, works on the rows and ends with OK or Cancel.
 * The two dialogs store their work differently: an added class goes into class.list at once
 * together with its folder, while sources stay in the table until OK. Some tests change the same
 * list from outside while the dialog is open and check that both sides' entries survive.
 */
#include "libroset/managers/class_mang.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "library/library_store.h"

#include "libroset/managers/managers.h"
#include "libroset/managers/source_mang.h"
#include "managers_fixture.h"

namespace {

// Ends in a backslash because folder names are made by plain concatenation: kLib + "x" gives
// datumlib\mine\x.
const std::string kLib = "datumlib\\mine\\";
const char* const kClassFile = "datumlib/mine/_ _SETS_ _/class.list";
const char* const kSourceFile = "datumlib/mine/_ _SETS_ _/source.list";
// Compared whole, so the line break and the run of spaces after it are part of the expected text.
const std::string kDeleteQuestion =
    "该类别删除后,其中所有的资料都将被删除,请在删除前做好备份。\n                   你确认现在要删除吗?";

// ManagerFixture is a base, so it is built before dlg, which takes its services from it. It is no
// gtest class itself, which lets a test create a second one as a local object.
struct ClassMang : ManagerFixture, ::testing::Test {
  CClassMang dlg{kLib, s.services};

  // The list and the class folders must be on disk before Open, which fills the table from them.
  void Start(const std::vector<Named>& classes) {
    Write(kClassFile, ClassList(classes));
    for (const Named& c : classes) files::CreateFolder(c.path);
    Open(dlg);
  }
  void Add(const std::string& name) {
    w[IDC_NAMES_NEW].text = name;
    Click(dlg, IDC_MANG_ADD);
  }
  // The row counts in the table as it stands now, so after a deletion the next entry has moved up
  // into the same number. The assignment replaces answers left from an earlier call. One answer is
  // enough even if a second, purely informing box follows the question.
  void Delete(int row, int answer = svc::kIdYes) {
    Select(row);
    s.prompts.answers = {answer};
    Click(dlg, IDC_MANG_DELETE);
  }
};

// The folder is stored with a closing backslash, and the comparisons with the file expect it in
// that form.
Named Class(const std::string& name) { return {name, kLib + name + "\\"}; }

// The names x and x\y show that a nested class is listed under its full path from the library, not
// under its last part. The repeated and the empty name must leave both the table and the boxes
// untouched.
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

TEST_F(ClassMang, AnUnlistedFolderIsTakenAndMissingParentsAreAddedFirst) {
  Start({});
  // Made after the dialog opened, so the folder exists on disk while neither the table nor
  // class.list knows it.
  files::CreateFolder(kLib + "old");
  Add("old");          // its folder is there already: listed
  Add("none\\child");  // its parent is neither listed nor made: both are
  EXPECT_TRUE(s.prompts.boxes.empty());
  // The parent must stand before its child: adding none\child produces two rows, none first.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"old", "none", "none\\child"}));
  EXPECT_TRUE(Exists(kLib + "none\\child"));
  EXPECT_EQ(Read(kClassFile), ClassList({Class("old"), Class("none"), Class("none\\child")}))
      << "made at once, list and folder together";
}

TEST_F(ClassMang, AddFailsWhereTheFolderCannotBeMade) {
  Start({});
  // A plain file holds the name blocked, so neither that folder nor a child below it can be
  // created. The table and class.list must then stay empty, without an entry for the parent
  // either.
  Write("datumlib/mine/blocked", "a file where the folder would go");
  Add("blocked\\child");
  ASSERT_EQ(s.prompts.boxes.size(), 1u);
  EXPECT_EQ(s.prompts.boxes[0].caption, "ERROR");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Read(kClassFile), ClassList({}));
}

// From datumlib\mine, the first name would lead to escaped beside datumlib. The second steps into
// a, then up twice to datumlib, and would end in datumlib\mine2. The second case shows that a ".."
// in the middle of a name is refused as well as one at its start.
TEST_F(ClassMang, AClassNameLeadingOutOfTheLibraryIsRefused) {
  Start({});
  Add("..\\..\\escaped");
  Add("a\\..\\..\\mine2");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"类别不能是“.”或“..”。", "类别不能是“.”或“..”。"}));
  EXPECT_FALSE(Exists("escaped"));
  EXPECT_FALSE(Exists("datumlib\\mine2"));
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Read(kClassFile), ClassList({}));
}

TEST_F(ClassMang, AHundredAndFirstClassIsRefused) {
  std::vector<Named> classes;
  for (int i = 0; i < 100; ++i) classes.push_back(Class("c" + std::to_string(i)));
  Start(classes);
  // The table already holds c0 to c99, the full 100. The refusal has to come before the folder is
  // made, and OK must still write the 100 classes unchanged.
  Add("more");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"类别列表已满(最多 100 个),不能再添加。"});
  EXPECT_FALSE(Exists(kLib + "more"));
  dlg.OnOK();
  EXPECT_EQ(Read(kClassFile), ClassList(classes));
}

TEST_F(ClassMang, DeleteAsksThenRemovesAnEmptyFolderAndTheEntry) {
  Start({Class("a"), Class("b")});
  Write("datumlib/mine/b/card.datum.1.xml", "x");
  Delete(0, svc::kIdNo);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Exists(kLib + "a"));
  Delete(0);
  EXPECT_FALSE(Exists(kLib + "a"));
  // With a gone, b has moved up to row 0. Its folder holds a card file, so the folder cannot be
  // removed.
  Delete(0);
  EXPECT_EQ(Read("datumlib/mine/b/card.datum.1.xml"), "x") << "nothing inside a class folder is deleted";
  EXPECT_TRUE(Rows().empty()) << "the entry goes anyway";
  // Three deletions give four boxes: the question answered No, the question for a, the question
  // for b, and the notice that b's folder could not be removed.
  ASSERT_EQ(s.prompts.boxes.size(), 4u);
  EXPECT_EQ(s.prompts.boxes[0].text, kDeleteQuestion);
  EXPECT_EQ(s.prompts.boxes[0].caption, "QUES");
  EXPECT_EQ(s.prompts.boxes[0].style, svc::kMbYesNo | svc::kMbIconQuestion);
  EXPECT_EQ(s.prompts.boxes[3].text, "无法删除目录 datumlib\\mine\\b\\ 请手动删除!");
  EXPECT_EQ(s.prompts.boxes[3].caption, "ERROR");
  EXPECT_EQ(s.prompts.boxes[3].style, svc::kMbIconInformation);
}

TEST_F(ClassMang, AClassWithSubclassesIsKept) {
  // The names are chosen so that comparing bare beginnings or endings would go wrong: AB starts
  // with A without being its subclass, and AB\C has a parent that ends in B.
  Start({Class("A"), Class("A\\B"), Class("B"), Class("AB"), Class("AB\\C")});
  Delete(0);
  EXPECT_EQ(BoxTexts().back(), "该类别还有子类，请先删除其子类!");
  EXPECT_TRUE(Exists(kLib + "A"));
  Delete(2);  // B: AB\C is a sub-class of AB, not of B
  EXPECT_FALSE(Exists(kLib + "B"));
  // Row 1 is A\B, and once it is gone A at row 0 has no subclass left. AB and AB\C are still
  // listed then and must not hold A back.
  Delete(1);
  Delete(0);
  EXPECT_FALSE(Exists(kLib + "A"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"AB", "AB\\C"}));
}

// Three stored paths that must not be removed: one that begins like the library but climbs out of
// it to set\empty, one plainly outside, and the library folder itself. The first two are empty
// folders, so an attempt to remove them would succeed and show up here.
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
  // A deletion here gives two boxes, the question and then the notice, so the notices sit at
  // indexes 1, 3 and 5.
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
  EXPECT_EQ(w.ListSelection(IDC_MANG_LIST), 1);
  // No new Select here: the two clicks rely on the selection having followed a. The first takes it
  // from row 1 to row 2, the second finds it at the end.
  Click(dlg, IDC_MANG_DOWN);
  Click(dlg, IDC_MANG_DOWN);  // the last row stays
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(w.ListSelection(IDC_MANG_LIST), 2);
  dlg.OnOK();
  EXPECT_EQ(Read(kClassFile), ClassList({Class("b"), Class("c"), Class("a")}));
}

// Add wrote a and x to class.list at once. The later move to x, a existed in the table alone, so
// Cancel drops it and the file keeps the order a, x.
TEST_F(ClassMang, CancelKeepsAClassAddedWithItsFolderButNotTheOrder) {
  Start({Class("a")});
  Add("x");
  Select(1);
  Click(dlg, IDC_MANG_UP);
  Click(dlg, ui::kResultCancel);
  EXPECT_EQ(w.endResult, ui::kResultCancel);
  EXPECT_TRUE(Exists(kLib + "x"));
  EXPECT_EQ(Read(kClassFile), ClassList({Class("a"), Class("x")}));
}

TEST_F(ClassMang, TheTableTakesInWhatTheEditorChangedAtEachChangeOfItsOwn) {
  Start({Class("a"), Class("b")});
  XML xml{s.services};
  // A second store over the same folder plays the card editor. It changes class.list behind the
  // open dialog, whose table still shows the earlier state.
  library::LibraryStore editor{xml, kLib, program, LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword}};
  std::string folder;
  ASSERT_TRUE(editor.AddClass("editor", folder));
  Add("mine");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "editor", "mine"}));
  // The dialog still shows b at this point. Deleting a makes it take in the editor's change too,
  // so two rows vanish although one was deleted.
  ASSERT_TRUE(editor.RemoveClass("b"));
  Delete(0);  // a
  EXPECT_EQ(Rows(), (std::vector<std::string>{"editor", "mine"}));
  dlg.OnOK();
  EXPECT_EQ(Read(kClassFile), ClassList({Class("editor"), Class("mine")}));
}

TEST_F(ClassMang, AMissingListIsToldAtOpeningAndAListGoneByOkIsNotMade) {
  files::RemoveFile(kLib + "_ _SETS_ _\\class.list");
  Open(dlg);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"找不到文件 datumlib\\mine\\_ _SETS_ _\\class.list"});
  EXPECT_EQ(w.endResult, ui::kResultCancel);

  // A fresh fixture, since the first dialog has already ended with Cancel and its box list is no
  // longer empty.
  ManagerFixture f;
  f.Write(kClassFile, ClassList({Class("a"), Class("b")}));
  CClassMang d(kLib, f.s.services);
  f.Open(d);
  f.Select(1);
  // The move gives OK a changed order to write. With class.list gone, OK must report the path and
  // not create a new file from the table.
  f.Click(d, IDC_MANG_UP);
  files::RemoveFile(kLib + "_ _SETS_ _\\class.list");
  d.OnOK();
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_NE(f.s.prompts.boxes[0].text.find("datumlib\\mine\\_ _SETS_ _\\class.list"), std::string::npos);
  EXPECT_EQ(f.s.prompts.boxes[0].caption, "ERROR");
  EXPECT_EQ(f.w.endResult, 0) << "the dialog stays open";
  EXPECT_FALSE(files::Exists(kLib + "_ _SETS_ _\\class.list"));
}

// ---- The class list while the card editor changes it too ----

// What each program does in a sequence; the editor works through its own store on the library.
struct ClassSequence {
  const char* what;
  std::vector<std::string> before;
  // A plain function pointer, so the lambdas below can capture nothing and reach the dialog
  // through the fixture they are given.
  void (*libroset)(ClassMang&);
  const char* editorAdds;
  std::vector<std::string> after;  // the class list once both are done
};

// Adding, deleting and reordering are the three kinds of change the dialog can make; in each, the
// editor adds 丁 beside it.
const ClassSequence kClassSequences[] = {
    {"Libroset adds two classes, the editor a third", {},
     [](ClassMang& t) {
       t.Add("甲");
       t.Add("乙");
     },
     "丁", {"甲", "乙", "丁"}},
    {"Libroset deletes a class, the editor adds one", {"甲", "乙", "丙"}, [](ClassMang& t) { t.Delete(0); }, "丁",
     {"乙", "丙", "丁"}},
    {"Libroset reorders, the editor adds one", {"甲", "乙"},
     [](ClassMang& t) {
       t.Select(1);
       t.Click(t.dlg, IDC_MANG_UP);
     },
     "丁", {"乙", "甲", "丁"}},
};

// ClassMang already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ClassSequenceTest : public ClassMang,
                          public ::testing::WithParamInterface<std::tuple<ClassSequence, bool>> {};

TEST_P(ClassSequenceTest, KeepsEveryClassOfBothPrograms) {
  const auto& [sequence, editorFirst] = GetParam();
  std::vector<Named> before;
  for (const std::string& name : sequence.before) before.push_back(Class(name));
  Start(before);
  XML xml{s.services};
  library::LibraryStore editor{xml, kLib, program, LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword}};
  std::string folder;
  // Both orders start after the dialog has opened, so its table is out of date in either case. The
  // flag decides whether the dialog's own change comes after the editor's or before it.
  if (editorFirst) {
    ASSERT_TRUE(editor.AddClass(sequence.editorAdds, folder));
  }
  sequence.libroset(*this);
  if (!editorFirst) {
    ASSERT_TRUE(editor.AddClass(sequence.editorAdds, folder));
  }
  dlg.OnOK();
  EXPECT_EQ(w.endResult, ui::kResultOk) << sequence.what;
  std::vector<library::ClassEntry> classes;
  // Read back through the editor's store, so the check covers what the other program finds on disk
  // and not what the dialog shows.
  ASSERT_EQ(editor.ReadClasses(classes), library::ListState::kRead);
  std::vector<std::string> names;
  for (const library::ClassEntry& c : classes) {
    names.push_back(c.name);
    EXPECT_TRUE(Exists(c.folder)) << c.name << ": every listed class has its folder";
  }
  // What the editor added before the dialog's own additions may stand before them.
  if (!editorFirst) {
    EXPECT_EQ(names, sequence.after) << sequence.what;
  }
  // Sorted on both sides, because with the editor first the order may be 丁, 甲, 乙 instead of 甲, 乙,
  // 丁. Lost, doubled or revived classes still show.
  std::vector<std::string> expected = sequence.after;
  std::sort(expected.begin(), expected.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected) << sequence.what;
  for (const std::string& gone : sequence.before) {
    if (std::find(sequence.after.begin(), sequence.after.end(), gone) == sequence.after.end()) {
      EXPECT_FALSE(Exists(kLib + gone)) << gone << ": a deleted class's empty folder goes with it";
    }
  }
}

// Three sequences times two orders give six cases. Test names may hold only letters, digits and
// underscores, so the index names the case and the readable text of what goes into the failure
// messages.
INSTANTIATE_TEST_SUITE_P(Orders, ClassSequenceTest,
                         ::testing::Combine(::testing::ValuesIn(kClassSequences), ::testing::Bool()),
                         [](const auto& info) {
                           return "case" + std::to_string(info.index) +
                                  (std::get<1>(info.param) ? "_editorFirst" : "_librosetFirst");
                         });

struct SourceMang : ManagerFixture, ::testing::Test {
  CSourceMang dlg{kLib, s.services};
  void Add(const std::string& name) {
    w[IDC_NAMES_NEW].text = name;
    Click(dlg, IDC_MANG_ADD);
  }
};

// The table goes from 书, 网 to 书, 网, 报, then to 网, 报 after the deletion, and the move up makes it
// 报, 网.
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

TEST_F(SourceMang, ATableThatNoLongerFitsWithTheEditorsAdditionsIsRefusedAndKept) {
  std::vector<std::string> sources;
  for (int i = 0; i < 99; ++i) sources.push_back("s" + std::to_string(i));
  Write(kSourceFile, SourceList(sources));
  Open(dlg);
  Add("mine");
  // The table now holds 99 sources plus mine, the file 99 plus theirs. Each fits the limit of 100,
  // but together they make 101, so OK must refuse and leave both as they are.
  sources.push_back("theirs");
  Write(kSourceFile, SourceList(sources));
  dlg.OnOK();
  ASSERT_EQ(s.prompts.boxes.size(), 1u);
  EXPECT_NE(s.prompts.boxes[0].text.find("theirs"), std::string::npos);
  EXPECT_EQ(w.endResult, 0) << "the dialog stays, with the user's table";
  EXPECT_EQ(Read(kSourceFile), SourceList(sources));
  // Room made in the table, OK keeps both programs' sources.
  Select(0);
  Click(dlg, IDC_MANG_DELETE);
  dlg.OnOK();
  EXPECT_EQ(w.endResult, ui::kResultOk);
  // Deleting s0 leaves s1 to s98 and mine, 99 entries, so theirs fits as the hundredth. The
  // expected order is the table's own, with the addition from the file at the end. s0 is still in
  // the file but must not come back as if it were new there.
  sources.erase(sources.begin());
  sources.back() = "mine";
  sources.push_back("theirs");
  EXPECT_EQ(Read(kSourceFile), SourceList(sources));
}

TEST_F(SourceMang, EditSourcesAndEditClassesOpenTheLibrarysLists) {
  Write(kSourceFile, SourceList({"书"}));
  Write(kClassFile, ClassList({Class("a")}));
  std::vector<std::vector<std::string>> shown;
  for (int i = 0; i < 2; ++i)
    runner.scripts.push_back([&](ui::Dialog& d, FakeWindow& mw) {
      shown.push_back({mw[IDC_MANG_LIST].rows.at(0).at(0)});
      d.OnOK();
      return mw.endResult;
    });
  EXPECT_TRUE(managers::EditSources(nullptr, s.services, runner, kLib));
  EXPECT_TRUE(managers::EditClasses(nullptr, s.services, runner, kLib));
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"书"}, {"a"}}));
  EXPECT_EQ(runner.ran, (std::vector<int>{IDD_CLASS_SOURCE_MANG, IDD_CLASS_SOURCE_MANG}));
}

}  // namespace

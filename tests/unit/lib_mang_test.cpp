/*
 * Drives the library manager dialog on a fake window and checks three results: the table it shows,
 * the messages it puts up and the registry file it writes. A test writes the registry, opens the
 * dialog, which loads it, and then clicks buttons; scripts for nested dialogs and answers to
 * questions must be queued before the click that uses them. Table changes reach the registry only
 * on OK, whereas folders are made or removed at once. The last two tests cover the small name and
 * path dialog and the copying of folder trees on their own.
 */
#include "libroset/managers/lib_mang.h"

#include <gtest/gtest.h>

#include "libroset/managers/folder_copy.h"
#include "libroset/managers/lib_info.h"
#include "libroset/managers/managers.h"
#include "managers_fixture.h"
#include "save_temporaries.h"

namespace {

// The form the fixture's Write and Read take; the files:: calls and the dialog's messages name the
// same file with a backslash.
const char* const kRegistry = "set/datumlib.lst";

// ManagerFixture is a base class and so is built before dlg, which needs its services and runner.
struct LibMang : ManagerFixture, ::testing::Test {
  CDatumLibMang dlg{s.services, runner};

  // `use` is the index of the default library, counted from 0. The registry must be written before
  // Open, since opening is what loads it.
  void Start(const std::vector<Named>& libraries, int use) {
    Write(kRegistry, Registry(libraries, use));
    Open(dlg);
  }
  // The next CDatumLibInfo run ends with OK after the user typed `name` and `path`.
  void Answer(const std::string& name, const std::string& path) {
    // Captures by copy because the script runs at a later click, when the arguments of Answer are
    // gone.
    runner.scripts.push_back([=](ui::Dialog& d, FakeWindow& info) {
      info[IDC_LIB_INFO_NAME].text = name;
      info[IDC_LIB_INFO_PATH].text = path;
      d.OnOK();
      return info.endResult;
    });
  }
  std::vector<std::vector<std::string>> Table() { return w[IDC_MANG_LIST].rows; }
};

TEST_F(LibMang, OpensWithTheRegistryAndTheDefaultMarked) {
  // The stored default is 5 while only indexes 0 to 2 exist, so it is brought back to 2, which is
  // "c".
  Write(kRegistry, KeyFile({{"a", "lib\\a"}, {"b", "lib\\b"}, {"c", "lib\\c"}}, 50, true, 3, "5"));
  Open(dlg);
  EXPECT_EQ(w[IDC_MANG_LIST].columns.size(), 2u);
  EXPECT_EQ(w[IDC_MANG_LIST].columns[0].title, "资料库名称");
  EXPECT_EQ(w[IDC_MANG_LIST].columns[0].width, 80);
  EXPECT_EQ(w[IDC_MANG_LIST].columns[1].title, "保存路径");
  EXPECT_EQ(w[IDC_MANG_LIST].columns[1].width, 167);
  EXPECT_EQ(Table(),
            (std::vector<std::vector<std::string>>{{"a", "lib\\a"}, {"b", "lib\\b"}, {"c **", "lib\\c"}}))
      << "a default beyond the table is the last library";
  EXPECT_TRUE(s.prompts.boxes.empty());
}

TEST_F(LibMang, SixtyRegisteredShowFiftyAndKeepTheRestInTheFile) {
  std::vector<Named> libs;
  for (int i = 0; i < 60; ++i) libs.push_back({"n" + std::to_string(i), "p" + std::to_string(i)});
  Write(kRegistry, KeyFile(libs, 60, true, 60, "0"));
  Open(dlg);
  EXPECT_EQ(Table().size(), 50u);
  dlg.OnOK();
  EXPECT_EQ(w.endResult, ui::kResultOk);
  const std::string written = Read(kRegistry);
  // The table holds at most 50 entries and the count follows it. Entries 50 to 59 are left in the
  // file, as the next check shows, so OK updates keys in place and does not write the file anew.
  EXPECT_NE(written.find("count=50\r\n"), std::string::npos);
  EXPECT_NE(written.find("name59=n59\r\npath59=p59\r\n"), std::string::npos);
}

TEST_F(LibMang, AMissingRegistryIsToldAtOpeningAndOnOk) {
  // The fixture comes with a registry, so it has to be removed to get this case.
  files::RemoveFile("set\\datumlib.lst");
  Open(dlg);
  dlg.OnOK();
  ASSERT_EQ(s.prompts.boxes.size(), 2u);
  for (const auto& box : s.prompts.boxes) {
    EXPECT_EQ(box.text, "没有找到配置文件 set\\datumlib.lst");
    EXPECT_EQ(box.caption, "ERROR");
    EXPECT_EQ(box.style, svc::kMbIconError);
  }
  EXPECT_TRUE(Table().empty());
  // Closing would look like a successful save although nothing was written.
  EXPECT_EQ(w.endResult, 0) << "the dialog stays open";
}

TEST_F(LibMang, NewCopiesTheTemplateIntoAnEmptyOrNewFolder) {
  const struct {
    const char* typed;  // the folder as the user typed it
    bool exists;
    const char* content;  // a file already in it, or null
  } cases[] = {
      {"datumlib\\new\\", false, nullptr},
      {"datumlib\\new", false, nullptr},  // without its backslash: the same folder
      {"datumlib\\new\\", true, nullptr},
      {"datumlib\\new", true, ".hidden"},  // only dot entries: empty enough
      {"datumlib\\new\\", true, "~1-2.saving"},  // what a killed save left is no content either
  };
  for (const auto& c : cases) {
    // Every case gets its own fixture, because the folder made by one case would no longer be new
    // or empty for the next.
    ManagerFixture f;
    CDatumLibMang d(f.s.services, f.runner);
    if (c.exists) files::CreateFolder("datumlib\\new");
    if (c.content) f.Write(std::string("datumlib/new/") + c.content, "x");
    f.Open(d);
    f.runner.scripts.push_back([&](ui::Dialog& info, FakeWindow& iw) {
      iw[IDC_LIB_INFO_NAME].text = "新库";
      iw[IDC_LIB_INFO_PATH].text = c.typed;
      info.OnOK();
      return iw.endResult;
    });
    // Used only where the folder is missing; an existing empty folder raises no question.
    f.s.prompts.answers = {svc::kIdYes};
    f.Click(d, IDC_MANG_ADD);
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(f.BoxTexts(), c.exists ? std::vector<std::string>{}
                                     : std::vector<std::string>{"目录 datumlib\\new\\ 不存在,现在创建它吗?"});
    // The registry's form of a path has no backslash at the end, however it was typed, while the
    // question above shows the folder with one.
    EXPECT_EQ(f.w[IDC_MANG_LIST].rows.back(), (std::vector<std::string>{"新库", "datumlib\\new"}));
    EXPECT_EQ(f.Read("datumlib/new/_ _SETS_ _/class.list"), "count=0\r\n");
    EXPECT_EQ(f.Read("datumlib/new/_ _VIEW_ _/ViewDatum.html"), "<html/>");
    // The template folder contains .keep, but entries whose names begin with a dot are not copied.
    EXPECT_EQ(f.Read("datumlib/new/.keep"), "<missing>");
    f.Click(d, ui::kResultOk);
    // The new library goes to the end and the default stays where it was, so use is still 0.
    EXPECT_NE(f.Read(kRegistry).find("count=2\r\nuse=0\r\nname0=我的\r\npath0=datumlib\\mine\r\n"
                                     "name1=新库\r\npath1=datumlib\\new\r\n"),
              std::string::npos);
  }
}

TEST_F(LibMang, NewRefusesAFullFolderAndANewFolderNotWanted) {
  Start({{"我的", "datumlib\\mine"}}, 0);
  Write("datumlib/full/card.txt", "x");
  Answer("a", "datumlib\\full\\");
  Click(dlg, IDC_MANG_ADD);
  Answer("b", "datumlib\\none\\");
  s.prompts.answers = {svc::kIdNo};
  Click(dlg, IDC_MANG_ADD);
  // A full folder is refused without a question; a missing one is asked about, and No ends the
  // matter without making it.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"目录 datumlib\\full\\ 非空!!",
                                                  "目录 datumlib\\none\\ 不存在,现在创建它吗?"}));
  EXPECT_EQ(s.prompts.boxes[0].caption, "ERROR");
  EXPECT_EQ(s.prompts.boxes[1].caption, "QUESTION");
  EXPECT_EQ(s.prompts.boxes[1].style, svc::kMbYesNo | svc::kMbIconQuestion);
  EXPECT_EQ(Table().size(), 1u);
  EXPECT_FALSE(Exists("datumlib\\none"));
  EXPECT_EQ(Read("datumlib/full/_ _SETS_ _/class.list"), "<missing>");
}

TEST_F(LibMang, NewWithoutTheTemplateTellsBothFailures) {
  Start({}, 0);
  // Takes the template apart from the inside out, as a folder must be empty before it can be
  // removed.
  files::RemoveFile("set\\null.daum\\_ _SETS_ _\\class.list");
  files::RemoveFolder("set\\null.daum\\_ _SETS_ _");
  files::RemoveFile("set\\null.daum\\_ _VIEW_ _\\ViewDatum.html");
  files::RemoveFolder("set\\null.daum\\_ _VIEW_ _");
  files::RemoveFile("set\\null.daum\\.keep");
  files::RemoveFolder("set\\null.daum");
  Answer("a", "datumlib\\a\\");
  s.prompts.answers = {svc::kIdYes};
  Click(dlg, IDC_MANG_ADD);
  // The target folder is made before the copy starts, so the question comes first. The copy then
  // reports its own failure, and the manager adds that the system files could not be copied.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"目录 datumlib\\a\\ 不存在,现在创建它吗?",
                                                  "目录 set\\null.daum\\ 不存在", "拷贝系统文件时出错!!"}));
  EXPECT_EQ(s.prompts.boxes[1].owner, nullptr) << "the copy's own message has no owner";
  EXPECT_TRUE(Table().empty());
  EXPECT_TRUE(Exists("datumlib\\a")) << "what was made stays";
}

TEST_F(LibMang, AFiftyFirstLibraryIsRefusedBeforeAnythingIsAsked) {
  std::vector<Named> libs;
  for (int i = 0; i < 50; ++i) libs.push_back({"n" + std::to_string(i), "p" + std::to_string(i)});
  Start(libs, 0);
  Answer("51", "datumlib\\x\\");
  Click(dlg, IDC_MANG_ADD);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"资料库列表已满(最多 50 个),请先删除不用的资料库再新建。"});
  // A script was waiting, so an empty list of runs proves that the limit is checked before the
  // dialog opens.
  EXPECT_TRUE(runner.ran.empty());
  EXPECT_EQ(Table().size(), 50u);
  EXPECT_EQ(Table().back()[0], "n49");
  EXPECT_FALSE(Exists("datumlib\\x"));
}

TEST_F(LibMang, EditTakesTheNameButNotThePath) {
  Start({{"a", "lib\\a"}, {"b", "lib\\b"}}, 0);
  Click(dlg, IDC_LIBS_EDIT);
  EXPECT_TRUE(runner.ran.empty()) << "no row chosen";
  Select(1);
  runner.scripts.push_back([](ui::Dialog& d, FakeWindow& info) {
    EXPECT_EQ(info[IDC_LIB_INFO_NAME].text, "b");
    EXPECT_EQ(info[IDC_LIB_INFO_PATH].text, "lib\\b");
    info[IDC_LIB_INFO_NAME].text = "bee";
    // A typed path is dropped on purpose of the test: editing may rename an entry but must leave
    // it pointing at the same folder.
    info[IDC_LIB_INFO_PATH].text = "elsewhere";
    d.OnOK();
    return info.endResult;
  });
  Click(dlg, IDC_LIBS_EDIT);
  EXPECT_EQ(Table()[1], (std::vector<std::string>{"bee", "lib\\b"}));
}

TEST_F(LibMang, DeleteKeepsTheDefaultOnItsLibraryWithinTheTable) {
  Start({{"a", "lib\\a"}, {"b", "lib\\b"}, {"c", "lib\\c"}}, 2);
  // One No for each of the three deletes, so entries leave the table and no folder is touched.
  s.prompts.answers = {svc::kIdNo, svc::kIdNo, svc::kIdNo};
  Select(0);
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_EQ(Table(), (std::vector<std::vector<std::string>>{{"b", "lib\\b"}, {"c **", "lib\\c"}}))
      << "a row above the default: the default stays the same library";
  EXPECT_EQ(s.prompts.boxes[0].text, "资料库已经从列表中删除，你要把该目录彻底删除吗？删除后不可恢复哦。");
  dlg.OnOK();
  // The default was index 2 of three. With the row above it gone, "c" is index 1, so the index
  // must move down by one along with its library.
  EXPECT_NE(Read(kRegistry).find("count=2\r\nuse=1\r\n"), std::string::npos) << "use stays within the table";
  Select(0);
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_EQ(Table(), (std::vector<std::vector<std::string>>{{"c **", "lib\\c"}}));
  Select(0);
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_TRUE(Table().empty());
  dlg.OnOK();
  // The OK before wrote "b" and "c" as entries 0 and 1. With an empty table only count and use are
  // rewritten, so these old keys remain and count alone says how many entries are valid.
  EXPECT_NE(Read(kRegistry).find("count=0\r\nuse=0\r\nname0=b\r\npath0=lib\\b\r\nname1=c\r\n"),
            std::string::npos)
      << "keys from count upward stay as they were";
}

TEST_F(LibMang, DeletingTheDefaultMakesTheFirstTheDefault) {
  // The default is "b", the very row that is deleted; index 1 would then silently mean "c", so the
  // default goes back to 0.
  Start({{"a", "lib\\a"}, {"b", "lib\\b"}, {"c", "lib\\c"}}, 1);
  s.prompts.answers = {svc::kIdNo};
  Select(1);
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_EQ(Table(), (std::vector<std::vector<std::string>>{{"a **", "lib\\a"}, {"c", "lib\\c"}}));
}

TEST_F(LibMang, DeleteRemovesOnlyAnEmptyFolderOfTheProgramFolder) {
  files::CreateFolder("datumlib\\empty");
  dir.Write("victim/keep.txt", "x");  // beside the program folder
  files::CreateFolder("..\\empty");
  // Four kinds of folder: empty and inside, inside but with files, outside by way of "..", and
  // outside by an absolute path. The third begins with datumlib, so comparing the beginning of the
  // text is not enough to tell that it lies outside.
  Start({{"empty", "datumlib\\empty"},
         {"mine", "datumlib\\mine"},
         {"out", "datumlib\\..\\..\\empty"},
         {"abs", dir.Path() + "/victim"}},
        0);
  for (int i = 0; i < 4; ++i) {
    s.prompts.answers = {svc::kIdYes};
    // Each delete moves the next entry up, so row 0 is a different library every time.
    Select(0);
    Click(dlg, IDC_MANG_DELETE);
  }
  EXPECT_FALSE(Exists("datumlib\\empty"));
  EXPECT_EQ(Read("datumlib/mine/_ _SETS_ _/class.list"), ClassList({})) << "a library with files stays whole";
  EXPECT_TRUE(Exists("..\\empty")) << "a folder outside the program folder is never removed";
  EXPECT_EQ(dir.Read("victim/keep.txt"), "x");
  const std::vector<FakePrompts::Box>& b = s.prompts.boxes;
  // Every delete asks once, and all but the first add a message: 1 + 2 + 2 + 2 = 7. The messages
  // therefore stand at 2, 4 and 6, after their questions.
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(b[2].text, "无法删除目录 datumlib\\mine，请手动删除!");
  EXPECT_EQ(b[2].caption, "INFOMATION");
  EXPECT_EQ(b[2].style, svc::kMbIconInformation);
  EXPECT_EQ(b[4].text, "目录 datumlib\\..\\..\\empty 不在程序目录之内,不会被删除。");
  EXPECT_EQ(b[6].text, "目录 " + dir.Path() + "/victim 不在程序目录之内,不会被删除。");
  EXPECT_TRUE(Table().empty()) << "every entry leaves the table";
}

TEST_F(LibMang, CancelKeepsTheRegistryButNotTheFolders) {
  Start({{"我的", "datumlib\\mine"}}, 0);
  const std::string before = Read(kRegistry);
  Answer("新库", "datumlib\\new\\");
  s.prompts.answers = {svc::kIdYes};
  Click(dlg, IDC_MANG_ADD);
  Click(dlg, ui::kResultCancel);
  EXPECT_EQ(w.endResult, ui::kResultCancel);
  EXPECT_EQ(Read(kRegistry), before);
  // The library's files were copied when it was added, and Cancel does not take them back; it
  // merely leaves the folder unregistered.
  EXPECT_TRUE(Exists("datumlib\\new\\_ _SETS_ _\\class.list"));
}

TEST_F(LibMang, EditLibrariesSaysWhetherTheRegistryWasWritten) {
  runner.scripts.push_back([](ui::Dialog& d, FakeWindow& mw) {
    d.OnOK();
    return mw.endResult;
  });
  EXPECT_TRUE(managers::EditLibraries(nullptr, s.services, runner));
  // The result is true only after OK, so a caller can tell whether the registry has to be read
  // again.
  runner.scripts.push_back([](ui::Dialog& d, FakeWindow& mw) {
    d.OnCancel();
    return mw.endResult;
  });
  EXPECT_FALSE(managers::EditLibraries(nullptr, s.services, runner));
  EXPECT_EQ(runner.ran, (std::vector<int>{IDD_DATUM_LIB_MANG, IDD_DATUM_LIB_MANG}));
}

TEST(LibInfo, BrowseAddsTheBackslashAndKeepsTheCurrentFolder) {
  ManagerFixture f;
  CDatumLibInfo info(f.s.services);
  info.name = "n";
  info.path = "p";
  f.Open(info);
  EXPECT_EQ(f.w[IDC_LIB_INFO_NAME].text, "n");
  EXPECT_EQ(f.w[IDC_LIB_INFO_PATH].text, "p");
  // Three visits to the picker: cancelled, a folder without its backslash, and one that has it and
  // must not get a second.
  f.s.prompts.folders = {{false, ""}, {true, "D:\\库"}, {true, "D:\\乗\\"}};
  f.Click(info, IDC_LIB_INFO_BROWSE);
  EXPECT_EQ(f.w[IDC_LIB_INFO_PATH].text, "p") << "a cancelled picker changes nothing";
  f.s.prompts.whileChoosing = [] { files::ChangeDirectory(".."); };  // as the picker may do
  f.Click(info, IDC_LIB_INFO_BROWSE);
  EXPECT_EQ(f.w[IDC_LIB_INFO_PATH].text, "D:\\库\\");
  // The picker moved the process to the parent folder, and relative paths such as the registry's
  // would miss their files if Browse did not move it back.
  EXPECT_EQ(files::CurrentDirectory(), f.program);
  f.Click(info, IDC_LIB_INFO_BROWSE);
  EXPECT_EQ(f.w[IDC_LIB_INFO_PATH].text, "D:\\乗\\");
  EXPECT_EQ(f.s.prompts.choosers[0].filterOrTitle, "请选择一个选择文件夹");
}

TEST(FolderCopy, CopiesNestedFoldersAndStopsAtTheFirstFailure) {
  ManagerFixture f;
  f.Write("src/a/b/deep.txt", "deep");
  f.Write("src/top.txt", "top");
  // A save's temporary file is no part of the template.
  f.Write("src/a/" + LeftoverName(1, 2), "half a file");
  f.Write("src/a/.deep.txt.saving", "half a file");
  // The target must exist beforehand; the copy makes the folders below it, not the target itself.
  files::CreateFolder("dst");
  EXPECT_TRUE(managers::CopyFolderTree(f.s.prompts, "src\\", "dst\\"));
  EXPECT_EQ(f.Read("dst/a/b/deep.txt"), "deep");
  EXPECT_EQ(f.Read("dst/top.txt"), "top");
  EXPECT_EQ(SaveTemporariesIn("dst\\a\\"), std::vector<std::string>{});
  EXPECT_TRUE(f.s.prompts.boxes.empty());
  // A second run finds dst\a already there. Failing to create it ends the copy with a single
  // message, so an existing tree is not merged into.
  EXPECT_FALSE(managers::CopyFolderTree(f.s.prompts, "src\\", "dst\\")) << "the folder a exists already";
  EXPECT_EQ(f.BoxTexts(), std::vector<std::string>{"不能创建目录 dst\\a\\"});
  EXPECT_EQ(f.s.prompts.boxes[0].caption, "ERROR");
}

}  // namespace

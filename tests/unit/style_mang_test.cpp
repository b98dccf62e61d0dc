/*
 * Drives the style manager dialog over a program folder and checks two results together: the rows
 * the dialog shows and the files left under xmlstyle\datumstyle. The dialog tests prepare the
 * folder, open the dialog, then queue prompt answers and click where they need to; the recorded
 * message boxes show how a failure was reported. A sheet named default is expected in the folder
 * without a test writing it, so it counts in the expected rows.
 */
#include "libroset/managers/style_mang.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "libroset/managers/managers.h"
#include "managers_fixture.h"

namespace {

struct StyleMang : ManagerFixture, ::testing::Test {
  CStyleMang dlg{s.services};
  std::string StylePath(const std::string& file) { return program + "\\xmlstyle\\datumstyle\\" + file; }
  // The answer is queued before the click because the dialog asks for the file while it handles
  // the button. The flag is true for a chosen file and false for a cancelled prompt.
  void AddFile(const std::string& chosen) {
    s.prompts.openFiles = {{true, chosen}};
    Click(dlg, IDC_MANG_ADD);
  }
};

TEST_F(StyleMang, ListsTheStyleSheetsOfTheStyleFolder) {
  Write("xmlstyle/datumstyle/blue.xsl", "blue");
  Write("xmlstyle/datumstyle/notes.txt", "not a style");
  files::CreateFolder("xmlstyle\\datumstyle\\old.xsl");  // a folder is no style sheet
  Open(dlg);
  std::vector<std::string> rows = Rows();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"blue", "default"}));
  EXPECT_TRUE(s.prompts.boxes.empty());
}

TEST_F(StyleMang, AMissingStyleFolderClosesTheDialog) {
  files::RemoveFile("xmlstyle\\datumstyle\\default.xsl");
  files::RemoveFolder("xmlstyle\\datumstyle");
  Open(dlg);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"目录 xmlstyle\\datumstyle\\ 不存在"});
  EXPECT_EQ(s.prompts.boxes[0].caption, "ERROR");
  EXPECT_NE(w.endResult, 0);
}

TEST_F(StyleMang, AddCopiesTheChosenSheetButNeverOverOne) {
  Write("incoming/blue.xsl", "new blue");
  Write("incoming/default.xsl", "another default");
  Open(dlg);
  s.prompts.whileChoosing = [] { files::ChangeDirectory("incoming"); };  // as the file dialog may do
  AddFile("incoming\\blue.xsl");
  EXPECT_EQ(s.prompts.choosers.at(0).filterOrTitle, "XSLT File|*.xsl|");
  EXPECT_EQ(s.prompts.choosers.at(0).defaultExtension, ".xsl");
  // The chosen path is relative: had the chooser's folder change stayed in force,
  // incoming\blue.xsl would be looked for below incoming itself.
  EXPECT_EQ(files::CurrentDirectory(), program);
  s.prompts.whileChoosing = nullptr;
  EXPECT_EQ(Rows().back(), "blue");
  EXPECT_EQ(Read("xmlstyle/datumstyle/blue.xsl"), "new blue");
  AddFile("incoming\\default.xsl");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"拷贝文件 incoming\\default.xsl到 " +
                                                 StylePath("default.xsl") + " 时出错了"});
  EXPECT_EQ(Read("xmlstyle/datumstyle/default.xsl"), "default");
  EXPECT_EQ(Rows().size(), 2u);
  s.prompts.openFiles = {{false, ""}};
  Click(dlg, IDC_MANG_ADD);
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(StyleMang, DeleteRemovesTheFileAndTheEntryEvenWhenTheFileIsGone) {
  Write("xmlstyle/datumstyle/blue.xsl", "blue");
  Open(dlg);
  Select(0);
  // The row order is not fixed here, so the file to look for is named from the row itself.
  const std::string first = Rows()[0];
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_FALSE(Exists("xmlstyle\\datumstyle\\" + first + ".xsl"));
  const std::string second = Rows().at(0);
  files::RemoveFile("xmlstyle\\datumstyle\\" + second + ".xsl");  // someone else was faster
  Select(0);
  Click(dlg, IDC_MANG_DELETE);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"无法删除文件 " + StylePath(second + ".xsl")});
  EXPECT_TRUE(Rows().empty());
}

TEST_F(StyleMang, AHundredAndFirstStyleIsRefused) {
  for (int i = 1; i < 105; ++i) Write("xmlstyle/datumstyle/s" + std::to_string(i) + ".xsl", "s");
  Write("incoming/more.xsl", "more");
  Open(dlg);
  // The 104 written sheets and default make 105 files, of which the list takes 100.
  EXPECT_EQ(Rows().size(), 100u);
  AddFile("incoming\\more.xsl");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"风格列表已满(最多 100 个),不能再添加。"});
  // The refusal has to come before the copy, or the folder would gain a sheet that has no row.
  EXPECT_FALSE(Exists("xmlstyle\\datumstyle\\more.xsl"));
}

TEST_F(StyleMang, EditStylesRunsTheStyleTemplate) {
  managers::EditStyles(nullptr, s.services, runner);
  EXPECT_EQ(runner.ran, std::vector<int>{IDD_STYLE_MANG});
}

}  // namespace

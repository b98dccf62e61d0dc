// The bar's 备份 and 恢复: the suggested name, the progress window, the questions and messages,
// the panels going before a restore replaces the data and coming back when it does not, and the
// bar ending to start again after a restore.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "files/files.h"
#include "orvane/backup/backup_ids.h"
#include "orvane/backup/progress_dlg.h"
#include "shell_fixture.h"

namespace {

const char* const kNote = "<note>要恢复的记事</note>";

struct BackupBar : ::testing::Test {
  BarFixture f;
  void SetUp() override {
    f.s.clock.now = {2026, 12, 5, 9, 7, 3, 6};
    f.dir.Write("docs/keep", "");
    f.s.shell.documents = f.dir.Path() + "/docs";
    f.dir.Write("note/n.1.xml", kNote);
    f.dir.Write("communication/com.1.xml", "<comu/>");
    f.FirstTimer();
  }
  std::string LastBox() const { return f.s.prompts.boxes.empty() ? "" : f.s.prompts.boxes.back().text; }
  void BackUpTo(const std::string& path) {
    f.s.prompts.saveAs.push_back({true, path});
    f.bar->OnCommand(ID_CMD_BACKUP, 0);
  }
  void RestoreFrom(const std::string& path, std::initializer_list<int> answers) {
    f.s.prompts.openFiles.push_back({true, path});
    f.s.prompts.answers.assign(answers);
    f.bar->OnCommand(ID_CMD_RESTORE, 0);
  }
  // Every panel the bar made at its start is there.
  bool AllPanels() const {
    for (PanelKind k : f.factory.kinds)
      if (!f.bar->Panel(k)) return false;
    return true;
  }
};

TEST_F(BackupBar, TheBackupIsSuggestedInDocumentsAndSaysWhatItHolds) {
  // The progress window runs until its job is done, showing how far it came.
  std::string shown;
  f.modal.scripts.push_back([&shown](ui::Dialog& d, FakeWindow& w) {
    for (int i = 0; i < 10000 && w.endResult == 0; ++i) {
      d.OnTimer(TIMER_ID_BACKUP_PROGRESS);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    shown = w.ItemText(IDC_BACKUP_TEXT);
    return w.endResult;
  });
  BackUpTo("docs\\b.zip");
  ASSERT_EQ(f.s.prompts.suggested.size(), 1u);
  EXPECT_EQ(f.s.prompts.suggested[0], f.dir.Path() + "/docs\\Orvane备份-20261205-0907.zip");
  EXPECT_EQ(shown, "正在备份… 100%");
  EXPECT_TRUE(files::Exists("docs\\b.zip"));
  EXPECT_NE(LastBox().find("记事 1 条、名片 1 张、资料卡片 0 张"), std::string::npos) << LastBox();
}

TEST_F(BackupBar, ARestoreGivesTheDataBackAndStartsTheProgramAgain) {
  BackUpTo("docs\\b.zip");
  files::RemoveFile("note\\n.1.xml");
  f.factory.log.clear();
  RestoreFrom("docs\\b.zip", {svc::kIdYes});
  EXPECT_EQ(f.dir.Read("note/n.1.xml"), kNote);
  // The panels went, in the exit order, before the data was replaced.
  EXPECT_EQ(f.factory.log, (std::vector<std::string>{"close quick launch", "close datum", "close contacts",
                                                     "close tool box", "close notes"}));
  EXPECT_EQ(LastBox(), "恢复完成。Orvane将重新启动,显示恢复的数据。");
  EXPECT_TRUE(f.bar->StartAgainAfterEnd());
  EXPECT_EQ(f.w.endResult, ui::kResultOk);
  EXPECT_EQ(f.dir.Read("set/run.ing.m"), "      ");
  // The data replaced went into an archive first, for a restore that undoes this one.
  EXPECT_TRUE(files::Exists("docs\\Orvane恢复前-20261205-090703.zip"));
}

TEST_F(BackupBar, NothingChangesWhenTheRestoreIsRefusedOrCannotBeUndone) {
  BackUpTo("docs\\b.zip");
  f.dir.Write("note/n.2.xml", "新的");
  f.dir.Write("docs/bad.zip", "not an archive");
  struct Case {
    const char* what;
    const char* archive;
    std::vector<int> answers;
    std::function<void()> before;
    const char* told;
  };
  const std::vector<Case> cases = {
      {"answered no", "docs\\b.zip", {svc::kIdNo}, [] {}, "用这个备份"},
      {"a damaged archive", "docs\\bad.zip", {}, [] {}, "这个备份文件已经损坏"},
      {"no place for the backup of the data in use",
       "docs\\b.zip",
       {svc::kIdYes},
       [this] { f.s.shell.documents = f.dir.Path() + "/no such folder"; },
       "现有的数据没能先备份到"},
  };
  for (const Case& c : cases) {
    c.before();
    f.s.prompts.openFiles.push_back({true, c.archive});
    f.s.prompts.answers.assign(c.answers.begin(), c.answers.end());
    f.bar->OnCommand(ID_CMD_RESTORE, 0);
    EXPECT_EQ(LastBox().find(c.told), 0u) << c.what << ": " << LastBox();
    EXPECT_EQ(f.dir.Read("note/n.2.xml"), "新的") << c.what;
    EXPECT_TRUE(AllPanels()) << c.what;
    EXPECT_FALSE(f.bar->StartAgainAfterEnd()) << c.what;
    EXPECT_EQ(f.w.endResult, 0) << c.what;
  }
}

}  // namespace

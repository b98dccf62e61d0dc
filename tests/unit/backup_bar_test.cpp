// The bar's 备份 and 恢复: the suggested name, the progress window, the questions and messages,
// the panels going before a restore replaces the data and coming back when it does not, and the
// bar ending to start again after a restore; the bar used while the work runs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "crafted_zip.h"
#include "files/files.h"
#include "orvane/backup/backup_ids.h"
#include "orvane/backup/progress_dlg.h"
#include "shell_fixture.h"

namespace {

const char* const kNote = "<note>要恢复的记事</note>";

struct BackupBar : ::testing::Test {
  BarFixture f{kFiveButtonPanels};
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
  // A note folder that takes the work long enough to use the bar meanwhile: bytes that do not
  // pack.
  void LargeNoteFolder() {
    std::string bytes(16 << 20, '\0');
    std::mt19937 random(7);
    for (char& c : bytes) c = static_cast<char>(random());
    f.dir.Write("note/large.bin", bytes);
  }
  // The next progress window shows once, runs `meanwhile` while its job is still at work, then
  // runs to its end.
  void WhileTheJobRuns(std::function<void()> meanwhile) {
    f.modal.scripts.push_back([meanwhile](ui::Dialog& d, FakeWindow& w) {
      d.OnTimer(TIMER_ID_BACKUP_PROGRESS);
      EXPECT_EQ(w.endResult, 0) << "the job ended before the bar was used: it needs a larger folder";
      meanwhile();
      for (int i = 0; i < 100000 && w.endResult == 0; ++i) {
        d.OnTimer(TIMER_ID_BACKUP_PROGRESS);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      EXPECT_NE(w.endResult, 0) << "the progress window never ended";
      return w.endResult;
    });
  }
  // A progress window that runs to its end.
  void ToTheEnd() {
    WhileTheJobRuns([] {});
  }
  // Every file and folder below the test's folder, by relative path.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(f.dir.Path()))
      names.push_back(std::filesystem::relative(e.path(), f.dir.Path()).string());
    std::sort(names.begin(), names.end());
    return names;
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

// The temporary file a killed backup left goes at the next backup; of the undo copies the five
// newest stay, the one this restore made among them.
TEST_F(BackupBar, TheBackupFolderKeepsTheFiveNewestUndoCopiesAndNothingAKilledBackupLeft) {
  const std::vector<std::string> older = {"20261201-080000", "20261202-080000", "20261203-080000",
                                          "20261204-080000", "20261205-090702"};
  for (const std::string& stamp : older) f.dir.Write("docs/Orvane恢复前-" + stamp + ".zip", stamp);
  f.dir.Write("docs/.Orvane备份-20261204-2200.zip.saving", "half an archive");
  BackUpTo("docs\\b.zip");
  EXPECT_EQ(f.dir.Read("docs/.Orvane备份-20261204-2200.zip.saving"), "<missing>");
  RestoreFrom("docs\\b.zip", {svc::kIdYes});
  EXPECT_EQ(LastBox(), "恢复完成。Orvane将重新启动,显示恢复的数据。");
  EXPECT_TRUE(files::Exists("docs\\Orvane恢复前-20261205-090703.zip"));
  EXPECT_EQ(f.dir.Read("docs/Orvane恢复前-20261201-080000.zip"), "<missing>");
  for (size_t i = 1; i < older.size(); ++i)
    EXPECT_EQ(f.dir.Read("docs/Orvane恢复前-" + older[i] + ".zip"), older[i]);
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

// A library outside the program folder is replaced only when the user says so to a question of
// its own that shows its full path, with 否 the default; 否 leaves everything as it was.
TEST_F(BackupBar, APlaceOutsideIsReplacedOnlyWhenTheUserConfirmsIt) {
  TempDir elsewhere;
  files::ChangeDirectory(f.dir.Path());
  const std::string library = elsewhere.Path() + "/外面";
  elsewhere.Write("外面/类/卡.datum.1.xml", "<datum>原来</datum>");
  f.dir.Write("set/datumlib.lst", "count=1\r\nuse=0\r\nname0=外面\r\npath0=" + library + "\r\n");
  BackUpTo("docs\\b.zip");
  elsewhere.Write("外面/类/卡.datum.1.xml", "改过");
  f.dir.Write("note/n.2.xml", "新的");
  const size_t boxes = f.s.prompts.boxes.size();
  RestoreFrom("docs\\b.zip", {svc::kIdYes, svc::kIdNo});
  ASSERT_EQ(f.s.prompts.boxes.size(), boxes + 2) << LastBox();
  const FakePrompts::Box& main = f.s.prompts.boxes[boxes];
  EXPECT_NE(main.text.find("备份中有记事 1 条、名片 1 张、资料卡片 1 张、资料库 1 个。"), std::string::npos) << main.text;
  EXPECT_EQ(main.text.find("注意"), std::string::npos) << "a recorded backup is verified: " << main.text;
  const FakePrompts::Box& outside = f.s.prompts.boxes[boxes + 1];
  EXPECT_EQ(outside.text, "这个备份还要替换Orvane程序文件夹以外的这个位置:\n" + library +
                              "\n\n这个位置现有的内容将被备份中的替换。确实要替换它吗?");
  EXPECT_EQ(outside.style, svc::kMbYesNo | svc::kMbIconWarning | svc::kMbDefaultSecond);
  EXPECT_EQ(elsewhere.Read("外面/类/卡.datum.1.xml"), "改过");
  EXPECT_EQ(f.dir.Read("note/n.2.xml"), "新的");
  EXPECT_TRUE(AllPanels());
  EXPECT_FALSE(f.bar->StartAgainAfterEnd());

  RestoreFrom("docs\\b.zip", {svc::kIdYes, svc::kIdYes});
  EXPECT_EQ(elsewhere.Read("外面/类/卡.datum.1.xml"), "<datum>原来</datum>");
  EXPECT_EQ(f.dir.Read("note/n.2.xml"), "<missing>");
  EXPECT_EQ(LastBox(), "恢复完成。Orvane将重新启动,显示恢复的数据。");
}

// The question counts what the checked entries hold, whatever the manifest claims, and says
// when an archive of the earlier layout cannot be verified; a refusal names what it refuses.
TEST_F(BackupBar, TheQuestionTellsWhatTheArchiveHoldsAndARefusalNamesWhy) {
  const std::string claims =
      "format=Orvane backup 1\r\nmade=2026-12-01 08:00\r\nnotes=999\r\ncontacts=0\r\ncards=5000\r\nlibraries=0\r\n";
  const std::string notePlace = claims + "count=1\r\npath0=note\r\nstored0=note\r\nkind0=folder\r\n";
  const std::vector<crafted::Entry> empty = {crafted::Folder("note/")};
  const auto archive = [](std::vector<crafted::Entry> entries, const std::string& manifest) {
    entries.push_back(crafted::File("orvane.backup.lst", manifest));
    return crafted::Zip(entries);
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* told;  // the start of the box
    std::string named;  // in the box
  };
  const std::vector<Case> cases = {
      {"a manifest claiming what is not there", archive(empty, notePlace + crafted::Records(empty)), "用这个备份",
       "备份中有记事 0 条、名片 0 张、资料卡片 0 张、资料库 0 个。"},
      {"the earlier layout", archive(empty, notePlace), "用这个备份", "无法核对其中的文件是否和备份时相同"},
      {"the main program",
       archive({crafted::File("Orvane.exe", "MZ")},
               claims + "count=1\r\npath0=Orvane.exe\r\nstored0=Orvane.exe\r\nkind0=file\r\n"),
       "备份中有程序文件", "\\Orvane.exe\n"},
      {"a device name", archive({crafted::Folder("note/"), crafted::File("note/CON", "")}, notePlace),
       "备份中有Windows保留的设备名", "\nnote\\CON\n"},
      {"too little space", archive({crafted::Folder("note/"), crafted::File("note/n.1.xml", std::string(3 << 20, 'x'))}, notePlace),
       "磁盘空间不够", "恢复需要 3.0 MB,磁盘上只剩 1.0 MB。"},
  };
  const std::vector<std::string> before = Names();
  for (const Case& c : cases) {
    f.s.shell.freeSpace = 1 << 20;
    ASSERT_TRUE(files::WriteWhole("docs\\crafted.zip", c.bytes));
    RestoreFrom("docs\\crafted.zip", {svc::kIdNo});
    EXPECT_EQ(LastBox().find(c.told), 0u) << c.what << ": " << LastBox();
    EXPECT_NE(LastBox().find(c.named), std::string::npos) << c.what << ": " << LastBox();
    std::vector<std::string> after = Names();
    after.erase(std::find(after.begin(), after.end(), "docs/crafted.zip"));
    EXPECT_EQ(after, before) << c.what;
    EXPECT_EQ(f.dir.Read("note/n.1.xml"), kNote) << c.what;
    EXPECT_TRUE(AllPanels()) << c.what;
  }
}

// The progress window is the bar's, so that the bar is disabled while the work runs; the tray
// menu still reaches the bar, and a second backup or restore is refused until the first has ended.
TEST_F(BackupBar, WhileTheWorkRunsTheBarOwnsItsWindowAndNoSecondOneStarts) {
  LargeNoteFolder();
  BackUpTo("docs\\b.zip");
  struct Case {
    const char* what;
    std::function<void()> start;  // the command, with its progress windows scripted
  };
  const auto secondCommands = [this] {
    const size_t dialogs = f.s.prompts.choosers.size() + f.s.prompts.suggested.size();
    const size_t windows = f.modal.ran.size();
    for (int command : {ID_CMD_BACKUP, ID_CMD_RESTORE}) {
      f.bar->OnCommand(command, 0);
      EXPECT_EQ(LastBox(), "备份或恢复正在进行,请等它完成后再试。");
    }
    EXPECT_EQ(f.s.prompts.choosers.size() + f.s.prompts.suggested.size(), dialogs) << "a file dialog came";
    EXPECT_EQ(f.modal.ran.size(), windows) << "another progress window came";
  };
  const std::vector<Case> cases = {
      {"the backup",
       [&] {
         WhileTheJobRuns(secondCommands);
         BackUpTo("docs\\c.zip");
       }},
      {"the check of a restore",
       [&] {
         WhileTheJobRuns(secondCommands);
         RestoreFrom("docs\\b.zip", {svc::kIdNo});
       }},
      {"the unpacking of a restore",
       [&] {
         ToTheEnd();
         WhileTheJobRuns(secondCommands);
         RestoreFrom("docs\\b.zip", {svc::kIdYes});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.modal.owners.clear();
    c.start();
    ASSERT_FALSE(f.modal.owners.empty());
    for (svc::NativeWindow owner : f.modal.owners) EXPECT_EQ(owner, f.w.Native());
  }
  // The first command went on to its end: the last one restored and ends the bar to start again.
  EXPECT_TRUE(files::Exists("docs\\c.zip"));
  EXPECT_EQ(LastBox(), "恢复完成。Orvane将重新启动,显示恢复的数据。");
  EXPECT_TRUE(f.bar->StartAgainAfterEnd());
}

// 退出 from the tray while the restore's question is open: the answer 是 that follows restores
// nothing, after the exit has written the run marker and let the panels go.
TEST_F(BackupBar, AnExitWhileTheRestoreAsksLeavesTheDataAsItWas) {
  BackUpTo("docs\\b.zip");
  f.dir.Write("note/n.2.xml", "新的");
  const std::vector<std::string> before = Names();
  f.s.prompts.whileShown = [this](const FakePrompts::Box& box) {
    if (box.text.find("用这个备份") == 0) f.bar->OnCommand(ID_CMD_EXIT, 0);
  };
  const size_t windows = f.modal.ran.size();
  RestoreFrom("docs\\b.zip", {svc::kIdYes});
  EXPECT_EQ(f.modal.ran.size(), windows + 1) << "only the check ran";
  EXPECT_EQ(LastBox().find("用这个备份"), 0u) << LastBox();
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(f.dir.Read("note/n.2.xml"), "新的");
  EXPECT_EQ(f.w.endResult, ui::kResultOk);
  EXPECT_FALSE(f.bar->StartAgainAfterEnd());
  for (PanelKind k : f.factory.kinds) EXPECT_FALSE(f.bar->Panel(k)) << "a panel came back";
}

enum class Work { kBackup, kCheck, kUndoBackup };

struct ExitCase {
  const char* name;
  Work work;
  bool sessionEnd;  // else 退出, as the tray menu gives it
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

struct ExitWhileTheWorkRuns : BackupBar, ::testing::WithParamInterface<ExitCase> {};

// 退出 or the end of the Windows session stops the work at once and waits for it to leave, with
// what it made undone: no archive, no part of one, the data as it was. The program then ends as
// its exit does, without another word.
TEST_P(ExitWhileTheWorkRuns, StopsItWithNothingHalfMade) {
  const ExitCase& c = GetParam();
  f.dir.Write("note/n.2.xml", "新的");
  LargeNoteFolder();
  BackUpTo("docs\\b.zip");
  const std::vector<std::string> before = Names();
  size_t boxes = 0;
  const auto exit = [&] {
    boxes = f.s.prompts.boxes.size();
    if (c.sessionEnd) {
      EXPECT_TRUE(f.bar->OnQueryEndSession(true));
      // Windows may end the program as soon as the session's end is answered.
      EXPECT_EQ(Names(), before) << "the work was still writing when the session's end was answered";
    } else {
      f.bar->OnCommand(ID_CMD_EXIT, 0);
    }
  };
  if (c.work == Work::kUndoBackup) ToTheEnd();  // the check
  WhileTheJobRuns(exit);
  if (c.work == Work::kBackup)
    BackUpTo("docs\\c.zip");
  else
    RestoreFrom("docs\\b.zip", {svc::kIdYes});

  EXPECT_EQ(Names(), before);
  EXPECT_EQ(f.dir.Read("note/n.2.xml"), "新的");
  EXPECT_EQ(f.s.prompts.boxes.size(), boxes) << LastBox();
  EXPECT_EQ(f.w.endResult, ui::kResultOk);
  EXPECT_EQ(f.dir.Read("set/run.ing.m"), "      ");
  EXPECT_FALSE(f.bar->StartAgainAfterEnd());
  for (PanelKind k : f.factory.kinds) EXPECT_FALSE(f.bar->Panel(k)) << "a panel came back";
}

INSTANTIATE_TEST_SUITE_P(
    Exits, ExitWhileTheWorkRuns,
    ::testing::Values(ExitCase{"MenuExitDuringTheBackup", Work::kBackup, false},
                      ExitCase{"SessionEndDuringTheBackup", Work::kBackup, true},
                      ExitCase{"MenuExitDuringTheCheckOfARestore", Work::kCheck, false},
                      ExitCase{"SessionEndDuringTheCheckOfARestore", Work::kCheck, true},
                      ExitCase{"SessionEndWhileTheRestoreBacksUpTheDataInUse", Work::kUndoBackup, true}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace

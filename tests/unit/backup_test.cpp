// Backup and restore over a real program folder with Chinese names and a library outside it:
// a restore gives back every byte; an archive that is damaged, not ours or unsafe is refused
// with the data untouched; a restore or backup that fails at any step leaves everything as it
// was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "archive/entry_names.h"
#include "archive/zip_format.h"
#include "archive/zip_writer.h"
#include "files/fault_injection.h"
#include "files/files.h"
#include "files/place_swap.h"
#include "orvane/backup/backup_places.h"
#include "orvane/backup/backup_writer.h"
#include "orvane/backup/restore.h"
#include "outside_tools.h"
#include "temp_dir.h"
#include "text/utf8.h"

namespace fs = std::filesystem;

namespace {

using Tree = std::map<std::string, std::string>;

// Every folder and file below `root`, by relative path; folders as "<folder>".
Tree Snapshot(const fs::path& root) {
  Tree tree;
  if (!fs::exists(root)) return tree;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).string();
    if (e.is_directory()) {
      tree[rel] = "<folder>";
    } else {
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      tree[rel] = s.str();
    }
  }
  return tree;
}

const svc::LocalTime kNow{2026, 12, 15, 13, 5, 0, 2};

std::string Utf8(const std::string& text) {
  std::string out;
  EXPECT_TRUE(gbk::ToUtf8(text, out));
  return out;
}

// A program folder "程序" in the test's folder, made the current directory, with a library
// inside it and one beside it, outside.
struct BackupTest : ::testing::Test {
  TempDir dir;
  fs::path top = fs::current_path();
  fs::path program = top / "程序";
  fs::path outside = top / "外面的库";

  void SetUp() override {
    const std::string outsidePath = outside.string();
    dir.Write("程序/set/sets.conf", "[SYS]\r\nhotkey=0\r\n");
    dir.Write("程序/set/datumlib.lst",
              "count=2\r\nuse=0\r\nname0=默认\r\npath0=datumlib\\默认资料库\r\nname1=外面\r\npath1=" +
                  outsidePath + "\r\n");
    dir.Write("程序/set/run.ing.m", "runing");
    dir.Write("程序/note/n.1.xml", "<note>第一条</note>");
    dir.Write("程序/note/n.2.xml", "<note>第二条</note>");
    dir.Write("程序/communication/com.1.xml", "<comu>张三</comu>");
    dir.Write("程序/datumlib/默认资料库/_ _SETS_ _/datum.conf", "id=2\r\nlast=0\r\n");
    dir.Write("程序/datumlib/默认资料库/中文类/子类/卡片.datum.1.xml", "<datum>卡片</datum>");
    dir.Write("程序/tools/jotline/orvane.jotline.conf", "[X]\r\noutputfile=jotline.txt\r\n");
    dir.Write("程序/jotline.txt", "随手记");
    dir.Write("外面的库/_ _SETS_ _/datum.conf", "id=1\r\nlast=1\r\n");
    dir.Write("外面的库/类/外.datum.1.xml", "<datum>外面</datum>");
    fs::create_directories(program / "datumlib/默认资料库/空的类");
    fs::current_path(program);
  }
  void TearDown() override {
    files::faults::FailStep(0);
    files::swap_seam::StopAfter(-1);
  }

  Tree Everything() const {
    Tree t = Snapshot(program);
    for (auto& [k, v] : Snapshot(outside)) t["外面的库/" + k] = v;
    return t;
  }
  bool Backup(const std::string& archive) {
    backup::Progress progress;
    return backup::WriteBackup(archive, backup::Survey(backup::PlacesOfProgramFolder(), kNow), kNow,
                               progress);
  }
  backup::Refusal Restore(const std::string& archive) {
    backup::Progress progress;
    backup::CheckedArchive checked;
    const backup::Refusal r = backup::CheckArchive(archive, checked, progress);
    return r != backup::Refusal::kNone ? r : backup::RestoreArchive(checked, progress);
  }
  // The data backed up to ..\备份.zip and the archive checked, then the data changed and a copy of
  // it kept.
  backup::CheckedArchive BackedUpThenChanged() {
    EXPECT_TRUE(Backup("..\\备份.zip"));
    backup::Progress progress;
    backup::CheckedArchive checked;
    EXPECT_EQ(backup::CheckArchive("..\\备份.zip", checked, progress), backup::Refusal::kNone);
    ChangeTheData();
    KeepACopy();
    return checked;
  }
  // A copy of the data beside the program folder, put back before each run of a loop over steps.
  void KeepACopy() {
    fs::create_directories(top / "scratch");
    fs::copy(program, top / "scratch/program", fs::copy_options::recursive);
    fs::copy(outside, top / "scratch/outside", fs::copy_options::recursive);
  }
  void BackToTheCopy() {
    fs::current_path(top);
    fs::remove_all(program);
    fs::remove_all(outside);
    fs::copy(top / "scratch/program", program, fs::copy_options::recursive);
    fs::copy(top / "scratch/outside", outside, fs::copy_options::recursive);
    fs::current_path(program);
  }
  // Changes everything a restore must undo: a file deleted, one changed, one added.
  void ChangeTheData() {
    fs::remove(program / "note/n.1.xml");
    std::ofstream(program / "note/n.3.xml") << "新的";
    std::ofstream(program / "datumlib/默认资料库/中文类/子类/卡片.datum.1.xml") << "改过";
    fs::remove_all(outside / "类");
    fs::remove(program / "jotline.txt");
  }
};

TEST_F(BackupTest, ARestoreGivesBackEveryByteAndZipToolsReadTheArchive) {
  const Tree before = Everything();
  ASSERT_TRUE(Backup("..\\备份.zip"));
  const backup::Manifest m = backup::Survey(backup::PlacesOfProgramFolder(), kNow);
  EXPECT_EQ(m.contents.notes, 2);
  EXPECT_EQ(m.contents.contacts, 1);
  EXPECT_EQ(m.contents.cards, 2);
  EXPECT_EQ(m.contents.libraries, 2);

  ASSERT_TRUE(Have("unzip")) << "unzip is not installed";
  fs::current_path(top);  // the tool's output goes beside the program folder
  Shell("unzip -tq 备份.zip");
  std::string listing;
  ASSERT_EQ(Shell("LC_ALL=C.UTF-8 unzip -l 备份.zip", &listing), 0) << listing;
  fs::current_path(program);
  for (const char* name :
       {"orvane.backup.lst", "set/datumlib.lst", "note/n.2.xml", "communication/com.1.xml",
        "datumlib/默认资料库/中文类/子类/卡片.datum.1.xml", "datumlib/默认资料库/空的类/",
        "tools/jotline/orvane.jotline.conf", "jotline.txt", "外部/1/外面的库/类/外.datum.1.xml"})
    EXPECT_NE(listing.find(" " + Utf8(name) + "\n"), std::string::npos) << name << "\n" << listing;

  ChangeTheData();
  ASSERT_NE(Everything(), before);
  ASSERT_EQ(Restore("..\\备份.zip"), backup::Refusal::kNone);
  EXPECT_EQ(Everything(), before);
}

// Archives crafted entry by entry: each name as given, with the UTF-8 flag.
bool Craft(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  files::StreamedSave save(path);
  archive::ZipWriter zip(save, 0, 0);
  bool ok = true;
  for (const auto& [name, data] : entries) ok = ok && zip.AddBytes(name, data);
  return ok && zip.Finish() && save.Finish() && save.Commit();
}

TEST_F(BackupTest, BadArchivesAreRefusedWithTheDataUnchanged) {
  ASSERT_TRUE(Backup("..\\good.zip"));
  std::string good;
  ASSERT_TRUE(files::ReadWhole("..\\good.zip", good));
  const std::string manifest =
      "format=Orvane backup 1\r\ncount=1\r\npath0=note\r\nstored0=note\r\nkind0=folder\r\n";
  std::string flipped = good;  // a byte of the manifest's deflated data
  flipped[archive::zip::kLocalHeaderSize + std::string("orvane.backup.lst").size() + 5] ^= 0x01;
  // A Chinese name without the UTF-8 flag in its central header: in another encoding.
  std::string gbkName = good;
  const size_t named = good.find(Utf8("datumlib/默认资料库/"), good.find("PK\x01\x02"));
  ASSERT_NE(named, std::string::npos);
  gbkName[named - archive::zip::kCentralHeaderSize + 9] &= ~0x08;

  struct Case {
    const char* what;
    std::function<void()> make;  // writes ../bad.zip
    backup::Refusal expected;
  };
  const auto bytes = [](const std::string& b) {
    return [b] { std::ofstream("../bad.zip", std::ios::binary) << b; };
  };
  const auto crafted = [](std::vector<std::pair<std::string, std::string>> entries) {
    return [entries] { ASSERT_TRUE(Craft("..\\bad.zip", entries)); };
  };
  const std::vector<Case> cases = {
      {"damaged data", bytes(flipped), backup::Refusal::kDamaged},
      {"cut short", bytes(good.substr(0, good.size() - 30)), backup::Refusal::kDamaged},
      {"not an archive", bytes("just text"), backup::Refusal::kDamaged},
      {"an archive without our manifest", crafted({{"note/", ""}, {"note/n.1.xml", "x"}}),
       backup::Refusal::kNotOurs},
      {"an entry outside the manifest's places",
       crafted({{"orvane.backup.lst", manifest}, {"note/", ""}, {"set/sets.conf", "x"}}),
       backup::Refusal::kNotOurs},
      {"a place without its entry", crafted({{"orvane.backup.lst", manifest}}), backup::Refusal::kNotOurs},
      {"a manifest sending an inside place elsewhere",
       crafted({{"orvane.backup.lst",
                 "format=Orvane backup 1\r\ncount=1\r\npath0=../x\r\nstored0=note\r\nkind0=folder\r\n"},
                {"note/", ""}}),
       backup::Refusal::kNotOurs},
      {"zip slip through ..",
       crafted({{"orvane.backup.lst", manifest}, {"note/", ""}, {"note/../../evil.txt", "x"}}),
       backup::Refusal::kUnsafeName},
      {"an absolute path", crafted({{"orvane.backup.lst", manifest}, {"note/", ""}, {"/tmp/evil.txt", "x"}}),
       backup::Refusal::kUnsafeName},
      {"a drive letter", crafted({{"orvane.backup.lst", manifest}, {"note/", ""}, {"C:/evil.txt", "x"}}),
       backup::Refusal::kUnsafeName},
      {"a backslash",
       crafted({{"orvane.backup.lst", manifest}, {"note/", ""}, {"note\\..\\..\\evil.txt", "x"}}),
       backup::Refusal::kUnsafeName},
      {"a name in another encoding", bytes(gbkName), backup::Refusal::kUnsafeName},
  };
  const Tree before = Everything();
  const Tree aroundBefore = Snapshot(top);
  for (const Case& c : cases) {
    c.make();
    EXPECT_EQ(Restore("..\\bad.zip"), c.expected) << c.what;
    EXPECT_EQ(Everything(), before) << c.what;
    Tree around = Snapshot(top);
    around.erase("bad.zip");
    EXPECT_EQ(around, aroundBefore) << c.what << ": something was written outside";
  }
}

TEST_F(BackupTest, ARestoreThatFailsAtAnyStepLeavesTheDataAsItWas) {
  const backup::CheckedArchive checked = BackedUpThenChanged();
  const Tree changed = Everything();
  backup::Progress progress;
  files::faults::FailStep(0);
  ASSERT_EQ(backup::RestoreArchive(checked, progress), backup::Refusal::kNone);
  const int steps = files::faults::StepsTaken();
  const Tree restored = Everything();
  ASSERT_NE(restored, changed);
  for (int n = 1; n <= steps; ++n) {
    BackToTheCopy();  // the changed data for each run
    files::faults::FailStep(n);
    const backup::Refusal r = backup::RestoreArchive(checked, progress);
    files::faults::FailStep(0);
    EXPECT_TRUE(r == backup::Refusal::kWriteFailed || r == backup::Refusal::kSwapFailed) << "step " << n;
    EXPECT_EQ(Everything(), changed) << "step " << n;
    for (const auto& entry : Snapshot(top))
      EXPECT_TRUE(entry.first.find(".restoring") == std::string::npos &&
                  entry.first.find(".replaced") == std::string::npos)
          << "left behind at step " << n << ": " << entry.first;
  }
}

// A kill at any step of the swap (the journal written, each rename, each old copy removed, the
// journal removed), and even a second kill while the next start finishes it: after a start the
// data is the old whole or the restored whole, byte for byte, with nothing left beside it. The
// start goes forward when every new copy is whole; with one cut short before the start it goes
// back, unless the swap had already decided forward and begun removing the old copies.
TEST_F(BackupTest, ARestoreKilledAtAnyStepOfItsSwapIsFinishedWholeAtTheNextStart) {
  const backup::CheckedArchive checked = BackedUpThenChanged();
  const Tree changed = Everything();
  backup::Progress progress;
  files::swap_seam::StopAfter(-1);
  ASSERT_EQ(backup::RestoreArchive(checked, progress), backup::Refusal::kNone);
  const int steps = files::swap_seam::StepsTaken();
  const Tree restored = Everything();
  ASSERT_NE(restored, changed);
  ASSERT_GT(steps, 2 * 7);  // seven places, each renamed twice
  // The new note n.2.xml, wherever its copy lies when the program starts again.
  const auto cutANewNoteShort = [&] {
    const fs::path staged = program / ".note.restoring/n.2.xml";
    ASSERT_TRUE(fs::remove(fs::exists(staged) ? staged : program / "note/n.2.xml"));
  };
  Tree restoredButCut = restored;
  restoredButCut.erase("note/n.2.xml");

  for (const bool cut : {false, true}) {
    for (int k = 1; k <= steps; ++k) {
      // The second kill: at each step of the start's work, and not at all (0).
      for (int second = 0;; ++second) {
        const std::string what =
            "killed after step " + std::to_string(k) + (cut ? ", a new copy cut short" : "") +
            (second ? ", the start killed after step " + std::to_string(second) : "");
        BackToTheCopy();
        files::swap_seam::StopAfter(k);
        backup::RestoreArchive(checked, progress);
        std::string journal;
        const bool unfinished = files::ReadWhole(files::kSwapJournal, journal);
        EXPECT_EQ(unfinished, k < steps) << what;
        const bool decidedForward = journal.find("way=forward") != std::string::npos;
        if (cut && unfinished) cutANewNoteShort();
        const bool forward = !unfinished || !cut || decidedForward;
        files::swap_seam::StopAfter(second);
        const files::SwapEnding firstStart = files::FinishUnendedSwap();
        const bool killedAgain = files::swap_seam::StepsTaken() == second;
        files::swap_seam::StopAfter(-1);
        const files::SwapEnding ending = killedAgain ? files::FinishUnendedSwap() : firstStart;
        const files::SwapEnding expected = !unfinished ? files::SwapEnding::kNone
                                           : forward   ? files::SwapEnding::kForward
                                                       : files::SwapEnding::kBack;
        EXPECT_EQ(ending, expected) << what;
        EXPECT_EQ(Everything(), !forward ? changed : cut && unfinished ? restoredButCut : restored) << what;
        for (const auto& entry : Snapshot(top))
          EXPECT_TRUE(entry.first.find(".restoring") == std::string::npos &&
                      entry.first.find(".replaced") == std::string::npos)
              << what << ": left behind " << entry.first;
        if (!killedAgain) break;
      }
    }
  }
}

// A rename of the swap refused (a folder in use), and the program killed while it renames the
// places back: the next start finishes it, forward while the journal still says the swap was
// under way, back once it says back; either way whole.
TEST_F(BackupTest, ARestoreKilledWhileItUndoesARefusedSwapIsFinishedWholeAtTheNextStart) {
  const backup::CheckedArchive checked = BackedUpThenChanged();
  const Tree changed = Everything();
  backup::Progress progress;
  ASSERT_EQ(backup::RestoreArchive(checked, progress), backup::Refusal::kNone);
  const Tree restored = Everything();
  // The steps of the saves and renames up to the journal's: the swap's renames come next.
  BackToTheCopy();
  files::faults::FailStep(0);
  files::swap_seam::StopAfter(1);
  backup::RestoreArchive(checked, progress);
  const int journalWritten = files::faults::StepsTaken();
  for (int refused = 1; refused <= 2 * 7; ++refused) {
    for (int k = 1;; ++k) {
      const std::string what = "rename " + std::to_string(refused) + " refused, killed after step " + std::to_string(k);
      BackToTheCopy();
      files::faults::FailStep(journalWritten + refused);
      files::swap_seam::StopAfter(k);
      EXPECT_EQ(backup::RestoreArchive(checked, progress), backup::Refusal::kSwapFailed) << what;
      files::faults::FailStep(0);
      const bool killed = files::swap_seam::StepsTaken() == k;
      const bool unfinished = files::Exists(files::kSwapJournal);
      files::swap_seam::StopAfter(-1);
      const files::SwapEnding ending = files::FinishUnendedSwap();
      const Tree now = Everything();
      EXPECT_TRUE(now == changed || now == restored) << what;
      EXPECT_EQ(ending, !unfinished        ? files::SwapEnding::kNone
                        : now == restored ? files::SwapEnding::kForward
                                          : files::SwapEnding::kBack)
          << what;
      for (const auto& entry : Snapshot(top))
        EXPECT_TRUE(entry.first.find(".restoring") == std::string::npos &&
                    entry.first.find(".replaced") == std::string::npos)
            << what << ": left behind " << entry.first;
      if (!killed) break;
    }
  }
}

TEST_F(BackupTest, ABackupThatFailsAtAnyStepLeavesTheOldArchive) {
  std::ofstream("../备份.zip") << "the archive of last week";
  files::faults::FailStep(0);
  ASSERT_TRUE(Backup("..\\other.zip"));
  const int steps = files::faults::StepsTaken();
  for (int n = 1; n <= steps; ++n) {
    files::faults::FailStep(n);
    EXPECT_FALSE(Backup("..\\备份.zip")) << "step " << n;
    files::faults::FailStep(0);
    EXPECT_EQ(dir.Read("备份.zip"), "the archive of last week") << "step " << n;
    EXPECT_EQ(dir.Read(".备份.zip.saving"), "<missing>") << "step " << n;
  }
}

// The program ending asks the job to stop: each leaves at once with nothing made, the data as it
// was and nothing beside it.
TEST_F(BackupTest, AJobAskedToStopLeavesNothingMadeAndTheDataAsItWas) {
  ASSERT_TRUE(Backup("..\\备份.zip"));
  backup::CheckedArchive checked;
  {
    backup::Progress progress;
    ASSERT_EQ(backup::CheckArchive("..\\备份.zip", checked, progress), backup::Refusal::kNone);
  }
  ChangeTheData();
  const Tree changed = Everything();
  const Tree aroundBefore = Snapshot(top);
  const struct {
    const char* what;
    std::function<bool(backup::Progress&)> job;  // true when the job said it stopped
  } cases[] = {
      {"a backup",
       [&](backup::Progress& p) {
         return !backup::WriteBackup("..\\新的.zip", backup::Survey(backup::PlacesOfProgramFolder(), kNow), kNow, p);
       }},
      {"the check of a restore",
       [&](backup::Progress& p) {
         backup::CheckedArchive again;
         return backup::CheckArchive("..\\备份.zip", again, p) == backup::Refusal::kStopped;
       }},
      {"the unpacking of a restore",
       [&](backup::Progress& p) { return backup::RestoreArchive(checked, p) == backup::Refusal::kStopped; }},
  };
  for (const auto& c : cases) {
    backup::Progress progress;
    progress.stopAsked = true;
    EXPECT_TRUE(c.job(progress)) << c.what;
    EXPECT_EQ(Everything(), changed) << c.what;
    EXPECT_EQ(Snapshot(top), aroundBefore) << c.what << ": something was left beside the data";
  }
}

}  // namespace

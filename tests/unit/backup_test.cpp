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
#include "archive/sha256.h"
#include "archive/zip_format.h"
#include "archive/zip_writer.h"
#include "files/fault_injection.h"
#include "files/files.h"
#include "files/place_swap.h"
#include "orvane/backup/backup_places.h"
#include "orvane/backup/backup_writer.h"
#include "orvane/backup/restore.h"
#include "crafted_zip.h"
#include "outside_tools.h"
#include "save_temporaries.h"
#include "temp_dir.h"
#include "text/utf8.h"

namespace fs = std::filesystem;

namespace {

using Tree = std::map<std::string, std::string>;

// Every folder and file below `root`, by relative path; folders as "<folder>".
Tree Snapshot(const fs::path& root) {
  Tree tree;
  // A root that is gone gives an empty tree, which shows up as a difference instead of an
  // exception from the iterator.
  if (!fs::exists(root)) return tree;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).string();
    if (e.is_directory()) {
      // Folders get entries too, so a lost empty folder makes two trees unequal.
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
constexpr std::uint64_t kPlenty = ~std::uint64_t{0};  // free space

std::string Utf8(const std::string& text) {
  std::string out;
  EXPECT_TRUE(gbk::ToUtf8(text, out));
  return out;
}

// Every folder and file below `root`, by relative path, with its SHA-256; folders as "<folder>".
Tree Hashed(const fs::path& root) {
  Tree tree = Snapshot(root);
  for (auto& [path, content] : tree)
    if (content != "<folder>") content = archive::Sha256Hex(content);
  return tree;
}

// A program folder "程序" in the test's folder, made the current directory, with its programs,
// a library inside it and one beside it, outside.
struct BackupTest : ::testing::Test {
  // Must stay the first member: its constructor enters the temporary folder, and `top` below takes
  // its value from the current directory. Being first, it is also destroyed last.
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
    dir.Write("程序/Orvane.exe", "MZ the bar");
    dir.Write("程序/tools/jotline/jotline.exe", "MZ the text box");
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
  // The name or place a refusal names, of the last check.
  std::string refused;
  backup::Refusal Restore(const std::string& archive) {
    backup::Progress progress;
    backup::CheckedArchive checked;
    const backup::Refusal r = backup::CheckArchive(archive, kPlenty, checked, progress);
    refused = checked.badName;
    return r != backup::Refusal::kNone ? r : backup::RestoreArchive(checked, progress);
  }
  // The data backed up to ..\备份.zip and the archive checked, then the data changed and a copy of
  // it kept.
  backup::CheckedArchive BackedUpThenChanged() {
    EXPECT_TRUE(Backup("..\\备份.zip"));
    backup::Progress progress;
    backup::CheckedArchive checked;
    EXPECT_EQ(backup::CheckArchive("..\\备份.zip", kPlenty, checked, progress), backup::Refusal::kNone);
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
  ASSERT_EQ(Restore("..\\备份.zip"), backup::Refusal::kNone) << refused;
  EXPECT_EQ(Everything(), before);
}

// Archives crafted entry by entry: each name as given, with the UTF-8 flag.
bool Craft(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  files::StreamedSave save(path);
  // Names go to the writer as they are, without archive::NameOfPath, which lets the tests build
  // entries with unsafe names.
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
  std::string flipped = good;  // a byte of the first file's deflated data, after its local header
  const std::string firstFile = "set/datumlib.lst";
  ASSERT_NE(good.find(firstFile), std::string::npos);
  flipped[good.find(firstFile) + firstFile.size() + 2] ^= 0x01;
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
  // The clean run goes to another name, so it counts the steps without touching the old archive.
  ASSERT_TRUE(Backup("..\\other.zip"));
  const int steps = files::faults::StepsTaken();
  for (int n = 1; n <= steps; ++n) {
    files::faults::FailStep(n);
    EXPECT_FALSE(Backup("..\\备份.zip")) << "step " << n;
    files::faults::FailStep(0);
    // TempDir reads below its own folder whatever the current directory is, so the name has no
    // "..\\" here, unlike the call to Backup.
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
    ASSERT_EQ(backup::CheckArchive("..\\备份.zip", kPlenty, checked, progress), backup::Refusal::kNone);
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
         return backup::CheckArchive("..\\备份.zip", kPlenty, again, p) == backup::Refusal::kStopped;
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

namespace {

// Archives made to harm: each has a manifest of ours, recording its files as a backup does
// unless the case says otherwise, and is refused, naming what it is refused for, before a byte
// is unpacked (one, of names that only look alike, passes). Nothing below the test's folder
// changes, the program folder and the places outside it included.
TEST_F(BackupTest, HostileArchivesAreRefusedBeforeAnythingIsReplaced) {
  using crafted::File;
  using crafted::Folder;
  const std::string header = "format=Orvane backup 1\r\nmade=2026-12-01 08:00\r\n";
  const std::string notePlace = header + "count=1\r\npath0=note\r\nstored0=note\r\nkind0=folder\r\n";
  const std::string victim = (top / "victim").string();
  const auto withLibrary = [&](const std::string& path, const std::string& stored) {
    return header + "count=2\r\npath0=set\r\nstored0=set\r\nkind0=folder\r\npath1=" + path + "\r\nstored1=" +
           stored + "\r\nkind1=folder\r\n";
  };
  const auto registry = [](const std::string& path) {
    return File("set/datumlib.lst", "count=1\r\nuse=0\r\nname0=库\r\npath0=" + path + "\r\n");
  };
  crafted::Entry lying = File("note/n.1.xml", "<note>比记录的长</note>");
  crafted::Entry shorter = lying;
  shorter.size = 3;
  crafted::Entry otherBytes = File("note/n.1.xml", "<note>另一条</note>");
  otherBytes.sha256 = archive::Sha256Hex("<note>原来的</note>");
  crafted::Entry deflatedPastItsSize = crafted::Zeros("note/n.1.xml", 16);
  deflatedPastItsSize.size = 1000;

  struct Case {
    const char* what;
    std::string places;  // the manifest's lines before its file records
    std::vector<crafted::Entry> entries;
    backup::Refusal expected;
    std::string named;  // the end of what the refusal names
    std::uint64_t freeSpace = kPlenty;
    std::vector<crafted::Entry> recorded = {};  // the files the manifest records, when not `entries`
  };
  const std::vector<Case> cases = {
      {"the main program as a place", header + "count=1\r\npath0=Orvane.exe\r\nstored0=Orvane.exe\r\nkind0=file\r\n",
       {File("Orvane.exe", "MZ another program")}, backup::Refusal::kProgramFile, "Orvane.exe"},
      {"a library keeping the user's own shortcut and help file",
       withLibrary("datumlib\\库", "datumlib\\库"),
       {Folder("set/"), registry("datumlib\\库"), Folder("datumlib/库/"), File("datumlib/库/help.chm", "ITSF"),
        File("datumlib/库/记事本.lnk", "L")},
       backup::Refusal::kNone, ""},
      {"a registered library holding the programs", withLibrary("tools", "tools"),
       {Folder("set/"), registry("tools"), Folder("tools/"), File("tools/a.txt", "x")}, backup::Refusal::kProgramFile,
       "tools\\jotline\\jotline.exe"},
      {"a place outside, not registered", withLibrary(victim, "外部\\1\\victim"),
       {Folder("set/"), registry("datumlib\\库"), Folder("外部/1/victim/"), File("外部/1/victim/x.txt", "planted")},
       backup::Refusal::kNotOurPlace, victim},
      {"a folder of the program folder that no backup writes",
       header + "count=1\r\npath0=help\r\nstored0=help\r\nkind0=folder\r\n", {Folder("help/"), File("help/a.txt", "x")},
       backup::Refusal::kNotOurPlace, "help"},
      {"the folder above the program folder, registered", withLibrary("..", "外部\\1\\上面"),
       {Folder("set/"), registry(".."), Folder("外部/1/上面/"), File("外部/1/上面/a.txt", "x")},
       backup::Refusal::kNotOurPlace, ".."},
      {"a library inside another place", withLibrary("set\\库", "set\\库"),
       {Folder("set/"), registry("set\\库"), Folder("set/库/")}, backup::Refusal::kNotOurPlace, "set\\库"},
      {"the same place twice",
       header + "count=2\r\npath0=note\r\nstored0=note\r\nkind0=folder\r\npath1=NOTE\r\nstored1=NOTE\r\nkind1=folder\r\n",
       {Folder("note/")}, backup::Refusal::kNotOurPlace, "note"},
      {"a zip bomb: 2 MB unpacking to 2 GB", notePlace, {Folder("note/"), crafted::Zeros("note/n.1.xml", 2048)},
       backup::Refusal::kPackedTooTight, "note\\n.1.xml"},
      {"more than the free space", notePlace, {Folder("note/"), File("note/n.1.xml", std::string(1000, 'x'))},
       backup::Refusal::kNoSpace, "", 999},
      {"an entry larger than recorded", notePlace, {Folder("note/"), lying}, backup::Refusal::kLargerThanRecorded,
       "note\\n.1.xml", kPlenty, {Folder("note/"), shorter}},
      {"a stream that unpacks past its size", notePlace, {Folder("note/"), deflatedPastItsSize},
       backup::Refusal::kDamaged, "note\\n.1.xml"},
      {"bytes other than recorded", notePlace, {Folder("note/"), otherBytes}, backup::Refusal::kDamaged,
       "note\\n.1.xml"},
      {"a file the manifest does not record", notePlace, {Folder("note/"), File("note/n.1.xml", "x")},
       backup::Refusal::kNotOurs, "", kPlenty, {Folder("note/")}},
      {"a recorded file that is not there", notePlace, {Folder("note/")}, backup::Refusal::kNotOurs, "", kPlenty,
       {Folder("note/"), File("note/n.1.xml", "x")}},
      {"a repeated name", notePlace, {Folder("note/"), File("note/n.1.xml", "一"), File("note/n.1.xml", "二")},
       backup::Refusal::kRepeatedName, "note\\n.1.xml"},
      {"names that differ in letter case", notePlace,
       {Folder("note/"), File("note/n.1.xml", "一"), File("note/N.1.XML", "二")}, backup::Refusal::kCaseCollision,
       "note\\n.1.xml"},
      {"full-width, Greek and Cyrillic letters that differ in case", notePlace,
       {Folder("note/"), File("note/Ａβж.xml", "一"), File("note/ａΒЖ.xml", "二")}, backup::Refusal::kCaseCollision,
       "note\\Ａβж.xml"},
      {"letters of other scripts that are not letters of a case", notePlace,
       {Folder("note/"), File("note/一.xml", "一"), File("note/二.xml", "二"), File("note/ā.xml", "ā"), File("note/à.xml", "à")},
       backup::Refusal::kNone, ""},
      {"a folder and a file of it that differ in letter case", notePlace,
       {Folder("note/"), Folder("note/sub/"), Folder("note/SUB/")}, backup::Refusal::kCaseCollision, "note\\sub"},
      {"a device name", notePlace, {Folder("note/"), File("note/CON", "x")}, backup::Refusal::kReservedName,
       "note\\CON"},
      {"a device name before a dot", notePlace, {Folder("note/"), File("note/aux.xml", "x")},
       backup::Refusal::kReservedName, "note\\aux.xml"},
      {"a device name as a folder", notePlace, {Folder("note/"), File("note/COM1/n.1.xml", "x")},
       backup::Refusal::kReservedName, "note\\COM1\\n.1.xml"},
  };
  const Tree before = Hashed(top);
  for (const Case& c : cases) {
    std::vector<crafted::Entry> entries = c.entries;
    entries.push_back(File("orvane.backup.lst", c.places + crafted::Records(c.recorded.empty() ? c.entries : c.recorded)));
    ASSERT_TRUE(files::WriteWhole("..\\bad.zip", crafted::Zip(entries))) << c.what;
    backup::Progress progress;
    backup::CheckedArchive checked;
    EXPECT_EQ(backup::CheckArchive("..\\bad.zip", c.freeSpace, checked, progress), c.expected)
        << c.what << ": " << checked.badName;
    const std::string& named = checked.badName;
    EXPECT_TRUE(named.size() >= c.named.size() && named.compare(named.size() - c.named.size(), c.named.size(), c.named) == 0)
        << c.what << ": named " << named;
    Tree after = Hashed(top);
    after.erase("bad.zip");
    EXPECT_EQ(after, before) << c.what;
  }
}

// What passes the check: a library outside the program folder, registered, is named for the
// user to confirm by its full path; what the question counts is what the entries hold, not what
// the manifest claims; an archive of the earlier layout, without records, is marked unverified.
// A save in progress, or one killed midway, is not data yet: its temporary file is not packed,
// wherever it lies, and the counts are those of the records alone.
TEST_F(BackupTest, TheTemporaryFilesOfSavesAreNotPacked) {
  const std::vector<std::string> leftovers = {
      "note/" + LeftoverName(EndedProcessId(), 1), "note/.n.2.xml.saving", "set/" + LeftoverName(1, 2),
      "datumlib/默认资料库/中文类/子类/" + LeftoverName(EndedProcessId(), 3),
      "datumlib/默认资料库/中文类/子类/.卡片.datum.1.xml.saving"};
  for (const std::string& leftover : leftovers) std::ofstream(program / leftover) << "<note>一半</note>";
  std::ofstream(outside / "类" / LeftoverName(EndedProcessId(), 4)) << "<datum>一半</datum>";
  ASSERT_TRUE(Backup("..\\备份.zip"));
  backup::Progress progress;
  backup::CheckedArchive checked;
  ASSERT_EQ(backup::CheckArchive("..\\备份.zip", kPlenty, checked, progress), backup::Refusal::kNone);
  ASSERT_FALSE(checked.entryPaths.empty());
  for (const std::string& path : checked.entryPaths)
    EXPECT_TRUE(path.find('~') == std::string::npos && path.find(".saving") == std::string::npos) << path;
  EXPECT_EQ(checked.contents.notes, 2);
  EXPECT_EQ(checked.contents.cards, 2);
}

TEST_F(BackupTest, TheCheckNamesPlacesOutsideAndCountsWhatTheEntriesHold) {
  using crafted::File;
  using crafted::Folder;
  const std::string outsidePath = outside.string();
  const std::string places =
      "format=Orvane backup 1\r\nmade=2026-12-01 08:00\r\nnotes=999\r\ncontacts=7\r\ncards=5000\r\nlibraries=9\r\n"
      "count=3\r\npath0=set\r\nstored0=set\r\nkind0=folder\r\npath1=note\r\nstored1=note\r\nkind1=folder\r\n"
      "path2=" + outsidePath + "\r\nstored2=外部\\1\\外面的库\r\nkind2=folder\r\n";
  const std::vector<crafted::Entry> entries = {
      Folder("set/"), File("set/datumlib.lst", "count=1\r\nuse=0\r\nname0=外面\r\npath0=" + outsidePath + "\r\n"),
      Folder("note/"), File("note/n.4.xml", "<note/>"), Folder("外部/1/外面的库/"),
      File("外部/1/外面的库/类/卡.datum.3.xml", "<datum/>")};
  for (const bool recorded : {true, false}) {
    std::vector<crafted::Entry> archive = entries;
    archive.push_back(File("orvane.backup.lst", places + (recorded ? crafted::Records(entries) : "")));
    ASSERT_TRUE(files::WriteWhole("..\\ok.zip", crafted::Zip(archive)));
    const Tree before = Hashed(top);
    backup::Progress progress;
    backup::CheckedArchive checked;
    ASSERT_EQ(backup::CheckArchive("..\\ok.zip", kPlenty, checked, progress), backup::Refusal::kNone) << checked.badName;
    EXPECT_EQ(checked.outsidePlaces, std::vector<std::string>{outsidePath});
    EXPECT_EQ(checked.contents.notes, 1);
    EXPECT_EQ(checked.contents.contacts, 0);
    EXPECT_EQ(checked.contents.cards, 1);
    EXPECT_EQ(checked.contents.libraries, 1);
    EXPECT_EQ(checked.manifest.recorded, recorded);
    EXPECT_EQ(Hashed(top), before);
  }
}

}  // namespace

namespace {

// The unpacking compares every file with its recorded digest again: bytes that are not those the
// check saw (an archive changed since, with a CRC made to match) are never swapped in.
TEST_F(BackupTest, TheUnpackingKeepsOnlyBytesWithTheRecordedDigest) {
  ASSERT_TRUE(Backup("..\\备份.zip"));
  ChangeTheData();
  const Tree changed = Everything();
  backup::Progress progress;
  backup::CheckedArchive checked;
  ASSERT_EQ(backup::CheckArchive("..\\备份.zip", kPlenty, checked, progress), backup::Refusal::kNone);
  ASSERT_TRUE(checked.manifest.recorded);
  size_t recorded = 0;
  for (const std::string& digest : checked.digests) recorded += digest.empty() ? 0 : 1;
  EXPECT_EQ(recorded, checked.manifest.files.size());
  for (std::string& digest : checked.digests)
    if (!digest.empty()) {
      digest = archive::Sha256Hex("other bytes");
      break;
    }
  EXPECT_EQ(backup::RestoreArchive(checked, progress), backup::Refusal::kWriteFailed);
  EXPECT_EQ(Everything(), changed);
}

}  // namespace

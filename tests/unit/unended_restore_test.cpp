// A restore killed in its swap, then any of the three programs started in the program folder:
// the swap is finished before the program reads anything, the user is told how in one message
// owned by no window, and a swap that cannot be finished ends the program before its window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_modeless.h"
#include "fake_services.h"
#include "files/files.h"
#include "files/place_swap.h"
#include "jotline/jot_app.h"
#include "libroset/librarian_app.h"
#include "libroset_fixture.h"
#include "orvane/shell/shell_app.h"
#include "shell_fixture.h"

namespace {

const char* const kFinishedForward =
    "上次恢复备份时程序被中断了。恢复现在已经做完:备份中的数据已全部换入。\n\n"
    "恢复之前的数据仍在文档文件夹中的“Orvane恢复前-…”备份里。";
const char* const kStuck =
    "上次恢复备份时程序被中断了,现在还不能把数据放回原处:有文件夹正被别的程序使用。\n\n"
    "请关闭别的程序,再启动一次。";

// Starts one program in the current directory; true when its window ran.
using Start = std::function<bool(FakeServices&)>;

bool StartOrvane(FakeServices& s) {
  FakeRunner runner;
  FakeModeless modeless;
  RecordingFactory factory{s.services};
  runner.scripts.push_back([](ui::Dialog& bar, FakeWindow&) {
    bar.OnTimer(TIMER_ID_BAR_START);  // the bar's first timer, once it is on the screen
    return ui::kResultOk;
  });
  CShellApp(s.services, runner, modeless, factory).InitInstance("");
  return !runner.ran.empty();
}

bool StartLibroset(FakeServices& s) {
  FakeRunner runner;
  FakeModeless modeless;
  FakePort port;
  FakeManagers managers;
  CLibrarianApp(s.services, runner, modeless, port, managers).Run("");
  return !runner.ran.empty();
}

bool StartJotline(FakeServices& s) {
  FakeRunner runner;
  CJotApp(s.services, runner).Run("-C tools\\jotline\\orvane.jotline.conf");
  return !runner.ran.empty();
}

// `set` and `note` swapped for new copies, the process killed after `steps` steps of the swap.
void KilledSwap(const TempDir& dir, int steps) {
  dir.Write("set/sets.conf", kSetsConf);
  dir.Write("set/datumlib.lst", "count=0\r\nuse=0\r\n");
  dir.Write(".set.restoring/sets.conf", std::string(kSetsConf) + "restored");
  dir.Write(".set.restoring/datumlib.lst", "count=0\r\nuse=0\r\n");
  dir.Write("note/n.1.xml", "old");
  dir.Write(".note.restoring/n.1.xml", "new");
  dir.Write("tools/jotline/orvane.jotline.conf", "[X]\r\n");
  files::swap_seam::StopAfter(steps);
  EXPECT_FALSE(files::SwapPlaces({{"set", ".set.restoring", ".set.replaced"},
                                  {"note", ".note.restoring", ".note.replaced"}}));
  files::swap_seam::StopAfter(-1);
}

TEST(UnendedRestore, EachProgramFinishesItAtItsStartAndSaysSoOnce) {
  const struct {
    const char* program;
    Start start;
  } programs[] = {{"Orvane", StartOrvane}, {"Libroset", StartLibroset}, {"Jotline", StartJotline}};
  for (const auto& p : programs) {
    TempDir dir;
    KilledSwap(dir, 2);  // `set` is hidden, its new copy not yet in place
    ASSERT_EQ(dir.Read("set/sets.conf"), "<missing>");
    FakeServices s;
    EXPECT_TRUE(p.start(s)) << p.program;
    ASSERT_FALSE(s.prompts.boxes.empty()) << p.program;
    EXPECT_EQ(s.prompts.boxes[0].text, kFinishedForward) << p.program;
    EXPECT_EQ(s.prompts.boxes[0].caption, "恢复") << p.program;
    EXPECT_EQ(s.prompts.boxes[0].owner, nullptr) << p.program;
    for (size_t i = 1; i < s.prompts.boxes.size(); ++i)
      EXPECT_NE(s.prompts.boxes[i].caption, "恢复") << p.program << ": told twice";
    EXPECT_EQ(dir.Read("set/sets.conf"), std::string(kSetsConf) + "restored") << p.program;
    EXPECT_EQ(dir.Read("note/n.1.xml"), "new") << p.program;
    EXPECT_FALSE(files::Exists(files::kSwapJournal)) << p.program;
    EXPECT_FALSE(files::Exists(".set.replaced")) << p.program;

    // The next start finds nothing to finish and says nothing about it.
    FakeServices again;
    p.start(again);
    for (const auto& box : again.prompts.boxes) EXPECT_NE(box.caption, "恢复") << p.program;
  }
}

TEST(UnendedRestore, ASwapThatCannotBeFinishedEndsTheProgramBeforeItsWindow) {
  const Start programs[] = {StartOrvane, StartLibroset, StartJotline};
  for (const Start& start : programs) {
    TempDir dir;
    KilledSwap(dir, 1);  // only the journal written
    dir.Write(".set.replaced", "something of another program's in the way");
    FakeServices s;
    EXPECT_FALSE(start(s));
    ASSERT_EQ(s.prompts.boxes.size(), 1u);
    EXPECT_EQ(s.prompts.boxes[0].text, kStuck);
    EXPECT_EQ(s.prompts.boxes[0].style, svc::kMbIconError);
    EXPECT_TRUE(files::Exists(files::kSwapJournal)) << "kept for the next start";
    EXPECT_EQ(dir.Read("set/sets.conf"), kSetsConf) << "the old data stays where it was";
  }
}

// The journal lies in the program folder: a place that holds it (the program folder itself, as a
// library registered by its full path) is never swapped.
TEST(UnendedRestore, APlaceThatHoldsTheJournalIsNotSwapped) {
  TempDir dir;
  dir.Write("程序/note/n.1.xml", "old");
  dir.Write(".程序.restoring/note/n.1.xml", "new");
  ASSERT_TRUE(files::ChangeDirectory("程序"));
  const std::string programFolder = files::CurrentDirectory();
  EXPECT_FALSE(files::SwapPlaces({{programFolder, "..\\.程序.restoring", "..\\.程序.replaced"}}));
  EXPECT_FALSE(files::SwapPlaces({{files::kSwapJournal, ".journal.restoring", ".journal.replaced"}}));
  EXPECT_EQ(dir.Read("程序/note/n.1.xml"), "old");
  EXPECT_EQ(dir.Read(".程序.restoring/note/n.1.xml"), "<missing>") << "the staged copy is removed";
  EXPECT_FALSE(files::Exists(files::kSwapJournal));
  EXPECT_FALSE(files::Exists(files::kSwapLock));
  files::ChangeDirectory(dir.Path());
}

// A backup killed before its archive took its name leaves the temporary file in the Documents
// folder; Orvane's next start removes it, and only it.
TEST(UnendedRestore, OrvanesStartRemovesWhatAKilledBackupLeft) {
  TempDir dir;
  dir.Write("set/sets.conf", kSetsConf);
  dir.Write("文档/.Orvane备份-20261215-1305.zip.saving", "half an archive");
  dir.Write("文档/Orvane备份-20261214-0900.zip", "yesterday's archive");
  FakeServices s;
  s.shell.documents = dir.Path() + "\\文档";
  EXPECT_TRUE(StartOrvane(s));
  EXPECT_EQ(dir.Read("文档/.Orvane备份-20261215-1305.zip.saving"), "<missing>");
  EXPECT_EQ(dir.Read("文档/Orvane备份-20261214-0900.zip"), "yesterday's archive");
}

}  // namespace

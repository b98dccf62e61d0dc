/*
 * Starts CShellApp on fake services in a temporary folder and checks whether the bar dialog is
 * run, which message appears instead, and what set/run.ing.m holds. AppFixture writes the settings
 * and queues a script that plays the bar's modal run, because the bar's state can only be seen
 * from inside it. Each start returns false, whether it was refused or ran to its end, so the tests
 * judge by the dialogs run, the message boxes and the marker.
 */
#include "orvane/shell/shell_app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_modeless.h"
#include "fake_services.h"
#include "files/files.h"
#include "orvane/shell/run_marker.h"
#include "shell_fixture.h"

namespace {

const char* const kSecondInstance =
    "                Orvane 已经在运行中,请用 Ctrl+G 激活界面。\n\n"
    " 如果是你上次没有正常退出程序,请删除 set 目录下的 run.ing.m 文件。";

struct AppFixture {
  TempDir dir;
  FakeServices s;
  FakeRunner runner;
  FakeModeless modeless;
  RecordingFactory factory{s.services};
  bool barVisible = false;
  std::string markerWhileRunning;
  // The script copies what the tests check later, because the app is destroyed before Run returns.
  AppFixture() {
    dir.Write("set/sets.conf", kSetsConf);
    runner.scripts.push_back([this](ui::Dialog& d, FakeWindow&) {
      barVisible = static_cast<CShellBar&>(d).m_bVisible;
      markerWhileRunning = dir.Read("set/run.ing.m");
      return ui::kResultOk;
    });
  }
  bool Run(const std::string& commandLine) {
    CShellApp app(s.services, runner, modeless, factory);
    return app.InitInstance(commandLine);
  }
};

using Lock = svc::InstanceLocks::Result;

// The lock of the program folder tells a program that really runs from a marker that a dead one
// left; only where there are no locks does the marker alone decide.
TEST(ShellApp, LockAndMarkerDecideWhetherTheBarRuns) {
  // The first field is the marker's content at the start, nullptr meaning no file; the last is
  // expected both while the bar runs and afterwards. Only the first six characters are
  // overwritten: "xyz123456" becomes "runing456", and a lone "r" grows to "runing". Without locks,
  // six blanks or no file let the start go on, while "runing" and even "r" stop it.
  const struct {
    const char* before;
    Lock lock;
    bool runs;
    const char* during;
  } cases[] = {
      {nullptr, Lock::kTaken, true, "runing"},
      {"      ", Lock::kTaken, true, "runing"},
      {"", Lock::kTaken, true, "runing"},
      {"xyz123456", Lock::kTaken, true, "runing456"},
      {"runing", Lock::kTaken, true, "runing"},  // left by a crash or a killed process
      {"runing  tail", Lock::kTaken, true, "runing  tail"},
      {"r", Lock::kTaken, true, "runing"},
      {"runing", Lock::kHeldElsewhere, false, "runing"},
      {"      ", Lock::kHeldElsewhere, false, "      "},  // one starting at the same moment
      {nullptr, Lock::kHeldElsewhere, false, "<missing>"},
      {"runing", Lock::kUnavailable, false, "runing"},
      {"r", Lock::kUnavailable, false, "r"},
      {"      ", Lock::kUnavailable, true, "runing"},
      {nullptr, Lock::kUnavailable, true, "runing"},
  };
  for (const auto& c : cases) {
    AppFixture f;
    const std::string what = std::string(c.before ? c.before : "(none)") + " lock " + std::to_string(c.lock);
    if (c.before) f.dir.Write("set/run.ing.m", c.before);
    // Built from the current directory because it must equal the name the app asks for; otherwise
    // the entry in heldElsewhere would have no effect.
    const std::string lock = run_marker::LockName(files::CurrentDirectory());
    if (c.lock == Lock::kHeldElsewhere) f.s.instanceLocks.heldElsewhere.insert(lock);
    f.s.instanceLocks.available = c.lock != Lock::kUnavailable;
    EXPECT_FALSE(f.Run(""));
    EXPECT_EQ(f.runner.ran.size(), c.runs ? 1u : 0u) << what;
    // A refused start leaves the file untouched. After a run it still reads "runing", since the
    // scripted bar ends without the bar's exit sequence.
    EXPECT_EQ(f.dir.Read("set/run.ing.m"), c.during) << what;
    if (c.lock == Lock::kTaken) {
      EXPECT_EQ(f.s.instanceLocks.taken, std::vector<std::string>{lock}) << what;
    }
    if (!c.runs) {
      ASSERT_EQ(f.s.prompts.boxes.size(), 1u) << what;
      EXPECT_EQ(f.s.prompts.boxes[0].text, kSecondInstance);
      EXPECT_EQ(f.s.prompts.boxes[0].caption, "Orvane");
      EXPECT_EQ(f.s.prompts.boxes[0].owner, nullptr);
      EXPECT_TRUE(f.s.tray.icons.empty());
    } else {
      EXPECT_TRUE(f.s.prompts.boxes.empty()) << what;
      EXPECT_EQ(f.markerWhileRunning, c.during) << what;
      EXPECT_TRUE(f.barVisible);
    }
  }
}

TEST(ShellApp, BarThatCannotBeMadeIsReportedAndBlanksTheMarker) {
  AppFixture f;
  f.dir.Write("set/run.ing.m", "runing and more");
  // Drops the fixture's script, which stands first in the queue and would report a normal end.
  f.runner.scripts.clear();
  f.runner.scripts.push_back([](ui::Dialog&, FakeWindow&) { return ui::kResultFailed; });
  EXPECT_FALSE(f.Run(""));
  // Six blanks replace "runing" and the blank that began the tail follows, hence seven.
  EXPECT_EQ(f.dir.Read("set/run.ing.m"), "       and more");
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].text, "不能创建 Orvane 的按钮条窗口，程序无法启动。");
  EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconError);
}

TEST(RunMarker, LockNameIsOneNamePerFolder) {
  // 253 characters, so with its prefix the plain name would exceed the 200 allowed below.
  const std::string longFolder = "C:\\" + std::string(250, 'x');
  // Letter case and a trailing backslash must not matter, or two starts from one folder would take
  // different locks. Folding also covers full-width Latin, Greek and Cyrillic letters.
  const struct {
    std::string folder, name;
  } cases[] = {
      {"C:\\Orvane", "Orvane.run:c:/orvane"},
      {"c:\\ORVANE\\", "Orvane.run:c:/orvane"},
      {"C:\\我的 资料\\Orvane", "Orvane.run:c:/我的 资料/orvane"},
      // Trail bytes that look like 'A' or '\\' belong to their character: not folded, not replaced.
      {"D:\\傾乗\\A", "Orvane.run:d:/傾乗/a"},
      {"E:\\ＡＺα\\Я", "Orvane.run:e:/ａｚα/я"},
      {"E:\\ＡＺΑ\\Я", "Orvane.run:e:/ａｚα/я"},
  };
  for (const auto& c : cases) EXPECT_EQ(run_marker::LockName(c.folder), c.name) << c.folder;
  // Kernel object names are short: a long folder is named by a hash of its folded path.
  const std::string hashed = run_marker::LockName(longFolder);
  EXPECT_LE(hashed.size(), 200u);
  EXPECT_EQ(hashed.rfind("Orvane.run:#", 0), 0u) << hashed;
  EXPECT_EQ(run_marker::LockName("c:\\" + std::string(250, 'X') + "\\"), hashed);
  EXPECT_NE(run_marker::LockName(longFolder + "y"), hashed);
}

TEST(ShellApp, FolderArgumentBecomesTheCurrentDirectoryAndStartsHidden) {
  AppFixture f;
  f.dir.Write("prog/set/sets.conf", kSetsConf);
  EXPECT_FALSE(f.Run(f.dir.Path() + "/prog"));
  EXPECT_EQ(f.runner.ran.size(), 1u);
  EXPECT_FALSE(f.barVisible);
  // The fixture's script reads the marker of the outer folder, so this start is checked under prog
  // instead.
  EXPECT_EQ(f.dir.Read("prog/set/run.ing.m"), "runing");
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(f.dir.Path()) / "prog");
}

TEST(ShellApp, MarkerThatCannotBeWrittenStopsTheStartWithAMessage) {
  AppFixture f;
  // Without the set folder the marker has nowhere to be created.
  std::filesystem::remove_all(f.dir.Path() + "/set");
  EXPECT_FALSE(f.Run(""));
  EXPECT_TRUE(f.runner.ran.empty());
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_NE(f.s.prompts.boxes[0].text.find("set\\run.ing.m"), std::string::npos);
  EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconError);
}

}  // namespace

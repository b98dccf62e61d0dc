#include "orvane/shell/shell_app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_modeless.h"
#include "fake_services.h"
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

TEST(ShellApp, MarkerStatesDecideWhetherTheBarRuns) {
  const struct { const char* before; bool runs; const char* during; } cases[] = {
      {nullptr, true, "runing"},
      {"      ", true, "runing"},
      {"", true, "runing"},
      {"xyz123456", true, "runing456"},
      {"runing", false, "runing"},
      {"r", false, "r"},
  };
  for (const auto& c : cases) {
    AppFixture f;
    if (c.before) f.dir.Write("set/run.ing.m", c.before);
    EXPECT_FALSE(f.Run(""));
    EXPECT_EQ(f.runner.ran.size(), c.runs ? 1u : 0u) << (c.before ? c.before : "(none)");
    EXPECT_EQ(f.dir.Read("set/run.ing.m"), c.during) << (c.before ? c.before : "(none)");
    if (!c.runs) {
      ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
      EXPECT_EQ(f.s.prompts.boxes[0].text, kSecondInstance);
      EXPECT_EQ(f.s.prompts.boxes[0].caption, "Orvane");
      EXPECT_EQ(f.s.prompts.boxes[0].owner, nullptr);
      EXPECT_TRUE(f.s.tray.icons.empty());
    } else {
      EXPECT_EQ(f.markerWhileRunning, c.during);
      EXPECT_TRUE(f.barVisible);
    }
  }
}

TEST(ShellApp, FolderArgumentBecomesTheCurrentDirectoryAndStartsHidden) {
  AppFixture f;
  f.dir.Write("prog/set/sets.conf", kSetsConf);
  EXPECT_FALSE(f.Run(f.dir.Path() + "/prog"));
  EXPECT_EQ(f.runner.ran.size(), 1u);
  EXPECT_FALSE(f.barVisible);
  EXPECT_EQ(f.dir.Read("prog/set/run.ing.m"), "runing");
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(f.dir.Path()) / "prog");
}

TEST(ShellApp, MarkerThatCannotBeWrittenStopsTheStartWithAMessage) {
  AppFixture f;
  std::filesystem::remove_all(f.dir.Path() + "/set");
  EXPECT_FALSE(f.Run(""));
  EXPECT_TRUE(f.runner.ran.empty());
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_NE(f.s.prompts.boxes[0].text.find("set\\run.ing.m"), std::string::npos);
  EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconError);
}

}  // namespace

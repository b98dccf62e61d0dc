/*
 * Runs the Jotline application object with various command lines and a fake runner that answers
 * for the dialogs. Scripts are used up in order, one per dialog, and their results steer the loop
 * between the settings dialog and the input window. The runner records the dialog ids in ran, so
 * tests can check the path taken as well as the configuration file left behind.
 */
#include "jotline/jot_app.h"

#include <gtest/gtest.h>

#include "fake_services.h"
#include "fake_window.h"
#include "jot_fixture.h"
#include "jotline/jot_ids.h"

namespace {

FakeRunner::Script EndWith(int result) {
  return [result](ui::Dialog&, FakeWindow&) { return result; };
}

TEST(JotApp, MissingConfigurationIsReportedAndEndsTheProgram) {
  TempDir dir;
  for (const auto& c : {std::make_pair(std::string(""), std::string("orvane.jotline.conf")),
                        std::make_pair(std::string("-C cfg\\j.conf"), std::string("cfg\\j.conf"))}) {
    FakeServices s;
    FakeRunner runner;
    CJotApp app(s.services, runner);
    app.Run(c.first);
    ASSERT_EQ(s.prompts.boxes.size(), 1u);
    EXPECT_EQ(s.prompts.boxes[0].text, "不能打开配置文件 " + c.second + " !");
    EXPECT_EQ(s.prompts.boxes[0].caption, "Error");
    EXPECT_EQ(s.prompts.boxes[0].style, svc::kMbIconError);
    EXPECT_TRUE(runner.ran.empty());
  }
}

TEST(JotApp, AlternatesBetweenSettingsAndInputUntilQuit) {
  TempDir dir;
  dir.Write("orvane.jotline.conf", kJotConfig);
  FakeServices s;
  FakeRunner runner;
  // OK in the settings leads to the input window, Cancel there leads back, and OK there ends the
  // program. Cancel in the settings ends it at once.
  runner.scripts = {EndWith(ui::kResultOk), EndWith(ui::kResultCancel), EndWith(ui::kResultOk),
                    EndWith(ui::kResultOk)};
  CJotApp(s.services, runner).Run("");
  EXPECT_EQ(runner.ran, (std::vector<int>{IDD_JOT_SETUP, IDD_JOT_INPUT, IDD_JOT_SETUP, IDD_JOT_INPUT}));

  FakeRunner exitAtOnce;
  exitAtOnce.scripts = {EndWith(ui::kResultCancel)};
  CJotApp(s.services, exitAtOnce).Run("");
  EXPECT_EQ(exitAtOnce.ran, (std::vector<int>{IDD_JOT_SETUP}));
  EXPECT_EQ(dir.Read("orvane.jotline.conf"), kJotConfig) << "Exit leaves the file untouched";
}

TEST(JotApp, OptionSGoesStraightToTheInputWindow) {
  TempDir dir;
  dir.Write("x.conf", kJotConfig);
  FakeServices s;
  FakeRunner runner;
  runner.scripts = {EndWith(ui::kResultOk)};
  CJotApp app(s.services, runner);
  // -S and -s are different options: the capital skips the settings dialog, the small one stores
  // the values given with it.
  app.Run("-S -C x.conf");
  EXPECT_EQ(app.ConfigPath(), "x.conf");
  EXPECT_EQ(runner.ran, (std::vector<int>{IDD_JOT_INPUT}));
}

TEST(JotApp, StoreOptionsChangeOnlyTheirKeys) {
  TempDir dir;
  dir.Write("orvane.jotline.conf", kJotConfig);
  FakeServices s;
  FakeRunner runner;
  CJotApp(s.services, runner).Run("-s -f out2.txt -x 10");
  std::string expected = JotConfigWith("outputfile=out.txt", "outputfile=out2.txt");
  // The first x=0 in the text is the x line itself; cx=0 comes later.
  expected.replace(expected.find("x=0"), 3, "x=10");
  EXPECT_EQ(dir.Read("orvane.jotline.conf"), expected);
  EXPECT_EQ(runner.ran, (std::vector<int>{IDD_JOT_SETUP}));

  dir.Write("orvane.jotline.conf", kJotConfig);
  // Sets the eleven keys in one go: -h is the window's hot key, -k the text's, -w and -g the width
  // and height. The comment line stays.
  CJotApp(s.services, runner)
      .Run("-s -h 1 -k 2 -f f -d 1,1,1 -b 2,2,2 -t 3,3,3 -x 4 -y 5 -w 6 -g 7 -i false");
  EXPECT_EQ(dir.Read("orvane.jotline.conf"),
            "# Jotline\r\n[KEY]\r\nhotkey=1\r\n[P]\r\nhotkey=2\r\nshow=false\r\n[X]\r\noutputfile=f\r\n"
            "[COLOR]\r\nborder=1,1,1\r\nbackground=2,2,2\r\ntext=3,3,3\r\n"
            "[WINDOW]\r\nx=4\r\ny=5\r\ncx=6\r\ncy=7\r\n");

  dir.Write("orvane.jotline.conf", kJotConfig);
  CJotApp(s.services, runner).Run("-f ignored -x 5");
  EXPECT_EQ(dir.Read("orvane.jotline.conf"), kJotConfig) << "without -s nothing is stored";
}

}  // namespace

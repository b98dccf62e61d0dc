#include "orvane/toolbox/tool_box.h"

#include <gtest/gtest.h>

#include "orvane/toolbox/toolbox_ids.h"
#include "shell_fixture.h"

namespace {

TEST(ToolBox, TheToolCursorCoversTheTopLeftEightyBySixtyPixelsBoundsIncluded) {
  const struct {
    int x, y;
    bool tool;
  } cases[] = {{0, 0, true},   {80, 60, true}, {80, 0, true},   {0, 60, true},   {40, 30, true},
               {81, 0, false}, {0, 61, false}, {-1, 10, false}, {10, -1, false}, {200, 100, false}};
  for (const auto& c : cases) EXPECT_EQ(CToolBox::ShowsToolCursor(c.x, c.y), c.tool) << c.x << "," << c.y;
}

TEST(ToolBox, IsTheFifthPanelAndItsButtonHidesTheBarBeforeStartingJotline) {
  BarFixture f({}, true, kSetsConf, true);
  f.FirstTimer();
  ASSERT_NE(dynamic_cast<CToolBox*>(f.bar->Panel(kToolBox)), nullptr);
  f.bar->OnCommand(IDC_BAR_TOOLS, 0);
  FakeWindow& box = f.PanelWindow(kToolBox);
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.rect.left, 5);
  EXPECT_EQ(box.rect.top, 31) << "below the bar";

  bool barShownAtStart = true, boxShownAtStart = true;
  f.s.shell.whileOpening = [&](const FakeShell::Call&) {
    barShownAtStart = f.w.shown;
    boxShownAtStart = box.shown;
  };
  f.bar->Panel(kToolBox)->OnCommand(IDC_TOOL_JOTLINE, 0);
  ASSERT_EQ(f.s.shell.calls.size(), 1u);
  EXPECT_EQ(f.s.shell.calls[0].verb, "");
  EXPECT_EQ(f.s.shell.calls[0].file, "tools\\jotline\\jotline.exe");
  EXPECT_EQ(f.s.shell.calls[0].parameters, "-C tools\\jotline\\orvane.jotline.conf");
  EXPECT_TRUE(f.s.shell.calls[0].showNormal);
  EXPECT_FALSE(barShownAtStart) << "the bar is out of the way before Jotline starts";
  EXPECT_FALSE(boxShownAtStart);

  constexpr int kDoubleClicked = 1;
  f.bar->Panel(kToolBox)->OnCommand(IDC_TOOL_JOTLINE, kDoubleClicked);
  EXPECT_EQ(f.s.shell.calls.size(), 1u) << "a double click starts one Jotline";
  f.bar->OnHotKey(HOTKEY_ID_BAR);
  EXPECT_TRUE(f.w.shown);
  EXPECT_TRUE(box.shown) << "the hot key brings the bar back with the tool box";
}

}  // namespace

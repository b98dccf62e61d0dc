/*
 * Tests the tool box panel as the bar opens it: the area in which it shows the tool cursor, and
 * the start of Jotline from its button. Both tests build a bar, fire its first timer and press the
 * tools button before they touch the panel. What counts in the second is the order, since the
 * windows must be hidden before the program is opened.
 */
#include "orvane/toolbox/tool_box.h"

#include <gtest/gtest.h>

#include "orvane/toolbox/toolbox_ids.h"
#include "shell_fixture.h"

namespace {

TEST(ToolBox, TheToolCursorCoversTheButtonsEightyBySixtyPixelsScaledByTheDpiBoundsIncluded) {
  BarFixture f({}, true, kSetsConf, true);
  f.FirstTimer();
  f.bar->OnCommand(IDC_BAR_TOOLS, 0);
  auto& box = *dynamic_cast<CToolBox*>(f.bar->Panel(kToolBox));
  FakeWindow& w = f.PanelWindow(kToolBox);
  EXPECT_EQ(w.controls[IDC_TOOL_JOTLINE].bitmap, IDB_TOOL_JOTLINE) << "the button drawn for the window's DPI";
  // The area grows with dpi / 96: at 144 DPI its far corner is 80 * 1.5 = 120 and 60 * 1.5 = 90,
  // so 120 is inside and 121 outside.
  const struct {
    int dpi, x, y;
    bool tool;
  } cases[] = {{96, 0, 0, true},     {96, 80, 60, true},   {96, 80, 0, true},    {96, 0, 60, true},
               {96, 40, 30, true},   {96, 81, 0, false},   {96, 0, 61, false},   {96, -1, 10, false},
               {96, 10, -1, false},  {96, 200, 100, false}, {144, 120, 90, true}, {144, 121, 0, false},
               {144, 0, 91, false},  {192, 160, 120, true}, {192, 161, 0, false}};
  for (const auto& c : cases) {
    // Changed while the panel is open, so the area must follow the window's current DPI at each
    // question.
    w.dpi = c.dpi;
    EXPECT_EQ(box.ShowsToolCursor(c.x, c.y), c.tool) << c.dpi << " DPI: " << c.x << "," << c.y;
  }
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

  // Both start as true, so the test also fails if the callback never runs. The callback samples
  // them during the open call, because their state afterwards would not prove the order.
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

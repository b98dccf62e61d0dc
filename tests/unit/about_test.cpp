/*
 * Drives the About box with a fake window and clock and checks how it closes. A click runs the
 * whole narrowing before OnLButtonDown returns, so the tests read the recorded regions, the time
 * slept and the end result afterwards.
 */
#include "orvane/about/about_dlg.h"

#include <gtest/gtest.h>

#include "fake_services.h"
#include "fake_window.h"

namespace {

struct RecordedRegion : WindowRegion {
  std::vector<ui::Rect> regions;
  std::vector<int> endedAt;  // the window's end result when each region was set
  FakeWindow* window = nullptr;
  void Set(const ui::Rect& r) override {
    regions.push_back(r);
    endedAt.push_back(window->endResult);
  }
};

// The regions the About box sets after one click, on a window of `dpi`.
struct ClickedAbout {
  explicit ClickedAbout(int dpi) {
    w.dpi = dpi;
    about.Attach(&w);
    about.OnInitDialog();
    // Set reads the end result through this pointer, so it must be in place before the click.
    region.window = &w;
    about.OnLButtonDown(region);
  }
  // Declared before `about`, which is constructed with it: members are initialized in declaration
  // order.
  FakeClock clock;
  FakeWindow w;
  CAbout about{clock};
  RecordedRegion region;
};

TEST(AboutBox, AClickNarrowsThePictureFromBothSidesInOneHundredThirtyStepsThenCloses) {
  ClickedAbout clicked(96);
  const RecordedRegion& region = clicked.region;

  ASSERT_EQ(region.regions.size(), 130u);
  for (int k = 0; k < 130; ++k) {
    const ui::Rect& r = region.regions[static_cast<size_t>(k)];
    // The edges meet in the middle: 1 to 259 at step 0, 130 to 130 at step 129.
    EXPECT_EQ(r.left, 1 + k) << k;
    EXPECT_EQ(r.right, 259 - k) << k;
    EXPECT_EQ(r.top, 0) << k;
    EXPECT_EQ(r.bottom, 184) << k;
    EXPECT_EQ(region.endedAt[static_cast<size_t>(k)], 0) << "still open at step " << k;
  }
  EXPECT_EQ(region.regions.back().Width(), 0) << "narrowed to nothing";
  // 130 steps of 5 ms make 650.
  EXPECT_EQ(clicked.clock.slept, 650u) << "5 ms a step";
  EXPECT_EQ(clicked.w.endResult, ui::kResultOk);
}

TEST(AboutBox, At144DpiTheLargerPictureNarrowsByScaledStepsToNothing) {
  ClickedAbout clicked(144);
  const RecordedRegion& region = clicked.region;

  ASSERT_EQ(region.regions.size(), 130u);
  const ui::Rect& first = region.regions.front();
  EXPECT_EQ(first.left, 2);  // 1.5 rounded
  EXPECT_EQ(first.right, 388);
  // 184 at 96 dpi, times 144 / 96.
  EXPECT_EQ(first.bottom, 276);
  // Rounded edges can make the steps unequal, so only the direction is checked here, not each
  // width.
  for (size_t k = 1; k < region.regions.size(); ++k)
    EXPECT_LE(region.regions[k].Width(), region.regions[k - 1].Width()) << "never widens, step " << k;
  EXPECT_EQ(region.regions.back().Width(), 0) << "narrowed to nothing";
}

TEST(AboutBox, ComesToTheFrontAndEscClosesItAtOnce) {
  FakeClock clock;
  FakeWindow w;
  CAbout about{clock};
  about.Attach(&w);
  about.OnInitDialog();
  EXPECT_TRUE(w.foreground) << "the keys go to the box";
  about.OnCommand(ui::kResultCancel, 0);  // what the dialog manager makes of Esc
  EXPECT_EQ(w.endResult, ui::kResultCancel);
  EXPECT_EQ(clock.slept, 0u) << "no narrowing";
}

}  // namespace

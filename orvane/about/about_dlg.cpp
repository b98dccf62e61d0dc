#include "orvane/about/about_dlg.h"

#include "orvane/about/about_ids.h"

namespace {

// The picture is 260 x 184 pixels.
constexpr int kPictureWidth = 260, kPictureHeight = 184;

}  // namespace

CAbout::CAbout(svc::Clock& clock) : ui::Dialog(IDD_ABOUT), clock_(clock) {}

ui::Rect CAbout::NarrowingStep(int k) { return {1 + k, 0, kPictureWidth - 1 - k, kPictureHeight}; }

void CAbout::OnLButtonDown(WindowRegion& region) {
  for (int k = 0; k < kNarrowingSteps; ++k) {
    region.Set(NarrowingStep(k));
    clock_.Sleep(kStepMilliseconds);
  }
  Wnd().EndDialog(ui::kResultOk);
}

#include "orvane/about/about_dlg.h"

#include "orvane/about/about_ids.h"
#include "ui/dpi.h"

namespace {

// The picture is 260 x 184 pixels at 96 DPI, and drawn that much larger for denser screens.
constexpr int kPictureWidth = 260, kPictureHeight = 184;

}  // namespace

CAbout::CAbout(svc::Clock& clock) : ui::Dialog(IDD_ABOUT), clock_(clock) {}

void CAbout::OnInitDialog() { Wnd().BringToForeground(); }

ui::Rect CAbout::NarrowingStep(int k) const {
  // Both sides move in by the scaled step, so the last step still meets in the middle.
  const ui::Window& w = Wnd();
  const int inset = ui::Scaled(w, 1 + k), width = ui::Scaled(w, kPictureWidth);
  return {inset, 0, width - inset, ui::Scaled(w, kPictureHeight)};
}

void CAbout::OnLButtonDown(WindowRegion& region) {
  for (int k = 0; k < kNarrowingSteps; ++k) {
    region.Set(NarrowingStep(k));
    clock_.Sleep(kStepMilliseconds);
  }
  Wnd().EndDialog(ui::kResultOk);
}

#pragma once
// CAbout: the About box, a picture that closes with a narrowing animation when clicked.
#include "services/services.h"
#include "ui/dialog.h"

// The part of a window that is shown; the rest is cut away.
class WindowRegion {
 public:
  virtual ~WindowRegion() = default;
  // Shows only `r` (window coordinates) and redraws at once.
  virtual void Set(const ui::Rect& r) = 0;
};

class CAbout : public ui::Dialog {
 public:
  static constexpr int kNarrowingSteps = 130;
  static constexpr unsigned kStepMilliseconds = 5;

  explicit CAbout(svc::Clock& clock);
  // The box comes to the front with the keyboard, so that Esc (Cancel) closes it at once: the bar
  // has stepped aside before it opens, and Windows may have given the front to another program.
  void OnInitDialog() override;
  // A left button press anywhere: the window narrows from both sides to nothing, then ends with OK.
  void OnLButtonDown(WindowRegion& region);
  // The region shown at step `k` of the narrowing, 0 <= k < kNarrowingSteps, at the window's DPI.
  ui::Rect NarrowingStep(int k) const;

 private:
  svc::Clock& clock_;
};

#pragma once
// The Windows side of the About box: the picture as its background, the narrowing on a click.
#include "orvane/about/about_dlg.h"
#include "winui/dialog_host.h"
#include "winui/gdi_object.h"

class CAboutView : public winui::DialogHost, private WindowRegion {
 public:
  explicit CAboutView(CAbout& about) : winui::DialogHost(about), about_(about) {}

 protected:
  void OnCreated() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  void Set(const ui::Rect& r) override;

  CAbout& about_;
  winui::GdiObject<HBITMAP> picture_;
  winui::GdiObject<HBRUSH> brush_;
};

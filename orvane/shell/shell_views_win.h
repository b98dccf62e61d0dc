#pragma once
// The Windows side of the bar: icon, tiled background, dragging by the background, the tray
// callback and the end of the Windows session.
#include "orvane/shell/shell_bar.h"
#include "winui/dialog_host.h"
#include "winui/gdi_object.h"

class CShellBarView : public winui::DialogHost {
 public:
  explicit CShellBarView(CShellBar& bar) : winui::DialogHost(bar), bar_(bar) {}
  // Whether the bar's window was made (its template loaded and its dialog created).
  bool Made() const { return made_; }

 protected:
  void OnCreated() override;
  void OnDpiChanged() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  // Every button takes the artwork drawn for the window's DPI; the bar is fitted around them.
  void ShowButtonsForDpi();

  CShellBar& bar_;
  bool made_ = false;
  HICON icon_ = nullptr;
  winui::GdiObject<HBITMAP> background_;
  winui::GdiObject<HBRUSH> backgroundBrush_;
};

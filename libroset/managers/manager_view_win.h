#pragma once
// The Windows side of Libroset's manager dialogs (templates 130 to 134): the dialog colour, the
// list in the list colour with whole rows selected, and hover push buttons like the main window's.
// Libroset's modal runner gives each of these templates a CManagerView.
#include "ui/dialog.h"
#include "winui/dialog_host.h"
#include "winui/gdi_object.h"

class CManagerView : public winui::DialogHost {
 public:
  explicit CManagerView(ui::Dialog& dialog) : winui::DialogHost(dialog) {}

  static bool ShowsTemplate(int templateId);

 protected:
  void OnCreated() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  winui::GdiObject<HBRUSH> face_;
};

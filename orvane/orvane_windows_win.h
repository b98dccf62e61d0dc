#pragma once
// The main program's windows on Windows: which view shows each dialog.
#include <map>
#include <memory>

#include "orvane/shell/shell_bar.h"
#include "ui/dialog_windows.h"
#include "winui/dialog_host.h"

class OrvaneWindows : public ui::ModalRunner, public ui::ModelessMaker {
 public:
  int RunModal(ui::Dialog& dialog, svc::NativeWindow owner) override;
  bool Create(ui::Dialog& dialog, svc::NativeWindow owner) override;
  void Destroy(ui::Dialog& dialog) override;

 private:
  std::map<ui::Dialog*, std::unique_ptr<winui::DialogHost>> modeless_;
};

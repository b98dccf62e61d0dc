#pragma once
// CShellApp: the main program's start-up. Makes a folder given on the command line the current
// directory, refuses a second instance by the lock of its folder and the run marker, then runs the
// bar for the whole life of the process.
#include <string>

#include "orvane/shell/shell_bar.h"
#include "ui/dialog_windows.h"

class CShellApp {
 public:
  CShellApp(const svc::Services& services, ui::ModalRunner& runner, ui::ModelessMaker& modeless,
            PanelFactory& panels)
      : services_(services), runner_(runner), modeless_(modeless), panels_(panels) {}

  // The whole life of the program; false in every case, so the process then ends.
  bool InitInstance(const std::string& commandLine);

 private:
  const svc::Services& services_;
  ui::ModalRunner& runner_;
  ui::ModelessMaker& modeless_;
  PanelFactory& panels_;
};

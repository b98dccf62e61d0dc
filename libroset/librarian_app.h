#pragma once
// CLibrarianApp: Libroset's whole life is its main window, run modally from the program folder.
#include <string>

#include "libroset/librarian_port.h"
#include "services/services.h"
#include "ui/dialog_windows.h"

class CLibrarianApp {
 public:
  CLibrarianApp(const svc::Services& services, ui::ModalRunner& runner, ui::ModelessMaker& modeless,
                lib::LibrarianPort& port, lib::Managers& managers)
      : services_(services), runner_(runner), modeless_(modeless), port_(port), managers_(managers) {}

  // Returns when the main window has closed. `startCard`: the card file to show once started, if any.
  void Run(const std::string& startCard);

 private:
  const svc::Services& services_;
  ui::ModalRunner& runner_;
  ui::ModelessMaker& modeless_;
  lib::LibrarianPort& port_;
  lib::Managers& managers_;
};

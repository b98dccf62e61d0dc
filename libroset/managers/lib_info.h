#pragma once
// CDatumLibInfo: asks for one library's name and folder. The caller presets both and reads them
// back after OK, as typed: nothing is checked here.
#include <string>

#include "services/services.h"
#include "ui/dialog.h"

class CDatumLibInfo : public ui::Dialog {
 public:
  explicit CDatumLibInfo(const svc::Services& services);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

  std::string name;
  std::string path;

 private:
  // The folder picker; a chosen folder goes into the path edit with a backslash at its end.
  void Browse();

  const svc::Services& services_;
};

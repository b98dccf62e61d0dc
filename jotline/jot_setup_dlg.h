#pragma once
// CJotSetupDlg: Jotline's settings dialog. Shows the configuration file's values and stores them
// on "开始".
#include <string>

#include "jotline/jot_settings.h"
#include "services/services.h"
#include "ui/dialog.h"

class CJotSetupDlg : public ui::Dialog {
 public:
  CJotSetupDlg(const std::string& configPath, const svc::Services& services);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  void LoadSettings();
  // Puts the held values into the controls (the hot key controls keep their own), or takes them
  // all back; taking fails, and says so, when a number field does not hold a whole integer.
  void PutValues();
  bool TakeValues();
  void Browse();
  void PickColour(std::string& colourText);

  std::string configPath_;
  const svc::Services& services_;
  jot::Settings held_;
};

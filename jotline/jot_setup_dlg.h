#pragma once
// CJotSetupDlg: Jotline's settings dialog. Shows the configuration file's values and stores them
// on "开始".
#include <string>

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
  // Puts the held values into the controls, or takes them back; taking fails (and names the
  // field) when a number field does not hold an integer.
  void PutValues();
  bool TakeValues();
  void Browse();
  void PickColour(std::string& colourText);

  std::string configPath_;
  const svc::Services& services_;
  std::string outputFile_;
  std::string border_, background_, text_;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  bool hideText_ = false;
};

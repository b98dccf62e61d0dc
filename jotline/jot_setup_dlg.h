#pragma once
// CJotSetupDlg: Jotline's settings dialog. Shows the configuration file's values and stores them
// on "开始". "退出" leaves without storing; Esc and the close box ask first when a field was
// changed. Browsing for the output file and picking a colour change only their own field.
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
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;
  void OnClose() override;

 private:
  void LoadSettings();
  // Puts the held values into the controls (the hot key controls keep their own), or takes them
  // all back; taking fails, and says so, when a number field does not hold a whole integer.
  void PutValues();
  bool TakeValues();
  // Takes the values and writes them into the configuration file; false when a field is refused.
  bool Store();
  // Whether a control shows another value than the one loaded.
  bool Edited() const;
  // Esc and the close box: asks before edits are dropped, then ends like "退出" unless the user
  // stays.
  void LeaveAsking();
  void Browse();
  void PickColour(int colourId);

  std::string configPath_;
  const svc::Services& services_;
  jot::Settings held_;
};

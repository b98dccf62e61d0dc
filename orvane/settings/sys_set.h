#pragma once
// CSysSet: the settings sheet's system page. Shows and applies the bar's hot key (registered for
// the bar at once), the temporary folder, starting with Windows, tips (section SYS of
// set\sets.conf and the autostart value) and the default datum library (`use` of
// set\datumlib.lst).
#include <string>

#include "services/services.h"
#include "ui/property_sheet.h"

class CSysSet : public ui::PropertyPage {
 public:
  // `bar`: the window that holds the hot key.
  CSysSet(const svc::Services& services, svc::NativeWindow bar);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  bool OnApply() override;

  std::string m_strTempFolder;
  long m_lHotKey = 0;
  bool m_bShowTips = true;
  bool m_bAutorun = true;
  bool m_bNotice = true;

 private:
  void ReadLibraries();
  void Browse();
  // Registers the hot key of the control when it differs from the page's; false when refused.
  bool ApplyHotKey();

  const svc::Services& services_;
  svc::NativeWindow bar_;
  bool shown_ = false;  // the initial values are in the controls: changes from now on are the user's
};

// Jotline's entry point: common controls, then the application's whole life.
#include <windows.h>
#include <commctrl.h>

#include "jotline/jot_app.h"
#include "jotline/jot_views_win.h"
#include "text/wide.h"
#include "winui/services_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  // The hot key and up-down controls of the settings dialog need their window classes registered
  // before it is created.
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_HOTKEY_CLASS | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&icc);
  // The application keeps references to services and runner, so both are declared before it and
  // outlive it.
  winui::WinServices services;
  JotModalRunner runner;
  CJotApp app(services.services, runner);
  app.Run(gbk::FromWide(std::wstring(commandLine ? commandLine : L"")));
  return 0;
}

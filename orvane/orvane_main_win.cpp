// The main program's entry point: common controls, then the application's whole life.
#include <windows.h>
#include <commctrl.h>

#include "orvane/orvane_windows_win.h"
#include "orvane/panel_table.h"
#include "orvane/shell/shell_app.h"
#include "text/wide.h"
#include "winui/services_win.h"
#include "winui/text_view.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  // The control classes and the text view are registered before any dialog is made, since a
  // template can only create controls of known classes.
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  winui::RegisterTextView();
  winui::WinServices services;
  // Declared before the application that refers to it, so it is destroyed after it.
  OrvaneWindows windows;
  PanelTableFactory panels(services.services);
  CShellApp app(services.services, windows, windows, panels);
  app.InitInstance(gbk::FromWide(std::wstring(commandLine ? commandLine : L"")));
  return 0;
}

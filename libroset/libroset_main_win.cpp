// Libroset's entry point: common controls, then the main window's whole life.
#include <windows.h>
#include <commctrl.h>

#include "libroset/librarian_app.h"
#include "libroset/libroset_views_win.h"
#include "libroset/unwired_managers.h"
#include "winui/services_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  winui::WinServices services;
  WinLibrarianPort port;
  LibrosetWindows windows(port);
  UnwiredManagers managers(services.prompts);
  CLibrarianApp app(services.services, windows, windows, port, managers);
  app.Run();
  return 0;
}

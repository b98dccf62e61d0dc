// Libroset's entry point: common controls, then the main window's whole life.
#include <windows.h>
#include <commctrl.h>

#include "libroset/librarian_app.h"
#include "libroset/dialog_managers.h"
#include "libroset/libroset_views_win.h"
#include "winui/services_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  winui::WinServices services;
  WinLibrarianPort port;
  LibrosetWindows windows(port);
  DialogManagers managers(services.services, windows);
  CLibrarianApp app(services.services, windows, windows, port, managers);
  app.Run();
  return 0;
}

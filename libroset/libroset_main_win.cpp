// Libroset's entry point: common controls, then the main window's whole life, with the card file
// named on the command line (the search window names one) shown once it has started.
#include <windows.h>
#include <commctrl.h>

#include "libroset/librarian_app.h"
#include "libroset/dialog_managers.h"
#include "libroset/libroset_views_win.h"
#include "libroset/start_card.h"
#include "text/wide.h"
#include "winui/services_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  winui::WinServices services;
  WinLibrarianPort port;
  LibrosetWindows windows(port);
  DialogManagers managers(services.services, windows);
  CLibrarianApp app(services.services, windows, windows, port, managers);
  app.Run(lib::CardOnCommandLine(gbk::FromWide(arguments)));
  return 0;
}

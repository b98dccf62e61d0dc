#include "libroset/librarian_app.h"

#include "libroset/librarian_dlg.h"

void CLibrarianApp::Run() {
  CLibrarianDlg window(services_, modeless_, port_, managers_);
  runner_.RunModal(window, nullptr);
}

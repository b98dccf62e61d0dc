/*
 * Hands the main window its start card before the early scan, which reads that card, and then runs
 * the window modally.
 */
#include "libroset/librarian_app.h"

#include "libroset/librarian_dlg.h"

void CLibrarianApp::Run(const std::string& startCard) {
  CLibrarianDlg window(services_, modeless_, port_, managers_);
  window.OpenAtStart(startCard);
  window.ScanAheadOfStart();
  runner_.RunModal(window, nullptr);
}

/*
 * Runs the main window modally, unless FinishUnendedRestore returns false.
 */
#include "libroset/librarian_app.h"

#include "libroset/librarian_dlg.h"
#include "ui/unended_swap.h"

void CLibrarianApp::Run(const std::string& startCard) {
  if (!ui::FinishUnendedRestore(services_.prompts)) return;
  CLibrarianDlg window(services_, modeless_, port_, managers_);
  window.OpenAtStart(startCard);
  // Must follow OpenAtStart: the start card helps pick the folder walked.
  window.ScanAheadOfStart();
  runner_.RunModal(window, nullptr);
}

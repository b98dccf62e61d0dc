/*
 * Shows errors over the dialog's own window and sets up the single list column.
 */
#include "libroset/managers/mang_dialog.h"

#include "libroset/libroset_texts.h"
#include "ui/dpi.h"

namespace managers {

void CMangDialog::ShowError(const std::string& text) const {
  Show(text, texts::kError, svc::kMbOk | svc::kMbIconError);
}

bool CMangDialog::Done(const library::Result& result) const {
  if (!result) ShowError(result.message);
  return static_cast<bool>(result);
}

// The width is scaled to the window's DPI, so callers pass unscaled values such as 150.
void CMangDialog::SetOneColumn(const std::string& title, int width) const {
  Wnd().SetListColumns(IDC_MANG_LIST, {{title, ui::Scaled(Wnd(), width)}});
}

}  // namespace managers

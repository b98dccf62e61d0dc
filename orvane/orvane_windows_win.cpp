/*
 * Picks the view class for a dialog by its template id, or by its type for property sheets. Modal
 * views live on the stack for one call, while modeless ones are owned by a map keyed by the
 * dialog's address until Destroy.
 */
#include "orvane/orvane_windows_win.h"

#include "orvane/about/about_ids.h"
#include "orvane/about/about_view_win.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/shell/panel_view_win.h"
#include "orvane/shell/shell_views_win.h"
#include "orvane/toolbox/tool_box_view_win.h"
#include "orvane/toolbox/toolbox_ids.h"
#include "winui/property_sheet_host.h"

int OrvaneWindows::RunModal(ui::Dialog& dialog, svc::NativeWindow owner) {
  if (dialog.TemplateId() == IDD_SHELL_BAR) {
    // The cast is unchecked, so this template id must belong to CShellBar alone.
    CShellBarView view(static_cast<CShellBar&>(dialog));
    const int result = view.RunModal(static_cast<HWND>(owner));
    // Separates a window that could not be made from one that ran and returned a result.
    return view.Made() ? result : ui::kResultFailed;
  }
  if (auto* sheet = dynamic_cast<ui::SheetDialog*>(&dialog))
    return winui::RunPropertySheet(*sheet, static_cast<HWND>(owner));
  if (dialog.TemplateId() == IDD_ABOUT) {
    CAboutView view(static_cast<CAbout&>(dialog));
    return view.RunModal(static_cast<HWND>(owner));
  }
  winui::DialogHost host(dialog);
  return host.RunModal(static_cast<HWND>(owner));
}

bool OrvaneWindows::Create(ui::Dialog& dialog, svc::NativeWindow owner) {
  // Every modeless window of the main program is one of the bar's panels.
  std::unique_ptr<CPanelView> host;
  if (dialog.TemplateId() == IDD_TOOL_BOX)
    host = std::make_unique<CToolBoxView>(static_cast<CToolBox&>(dialog));
  else
    host = std::make_unique<CPanelView>(dialog);
  // On failure the host is freed here and the map stays unchanged.
  if (!host->CreateModeless(static_cast<HWND>(owner))) return false;
  modeless_[&dialog] = std::move(host);
  return true;
}

void OrvaneWindows::Destroy(ui::Dialog& dialog) { modeless_.erase(&dialog); }

#include "orvane/toolbox/tool_box.h"

#include "orvane/orvane_texts.h"
#include "orvane/shell/shell_bar.h"
#include "orvane/toolbox/toolbox_ids.h"
#include "ui/dpi.h"
#include "ui/notifications.h"

namespace {

constexpr int kCursorWidth = 80, kCursorHeight = 60;

}  // namespace

CToolBox::CToolBox(const svc::Services& services, CShellBar& bar) : CPanel(IDD_TOOL_BOX, bar, services) {}

void CToolBox::OnCommand(int id, int code) {
  if (id == IDC_TOOL_JOTLINE) {
    if (code == ui::kClicked) bar_.StartJotline();  // a double click's second code starts nothing
    return;
  }
  CPanel::OnCommand(id, code);
}

void CToolBox::OnInitDialog() {
  CPanel::OnInitDialog();
  ui::SetItemTips(Wnd(), texts::kToolBoxTips);
  OnDpiChanged();
}

void CToolBox::OnDpiChanged() {
  // The template names the 96-DPI button; a denser screen gets the one drawn for it.
  Wnd().SetItemBitmap(IDC_TOOL_JOTLINE, IDB_TOOL_JOTLINE);
}

bool CToolBox::ShowsToolCursor(int x, int y) const {
  return x >= 0 && x <= ui::Scaled(Wnd(), kCursorWidth) && y >= 0 && y <= ui::Scaled(Wnd(), kCursorHeight);
}

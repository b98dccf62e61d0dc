/*
 * Ties one notification-area icon to an owner dialog and turns the icon's mouse messages into a
 * popup menu or a command.
 */
#include "orvane/shell/tray_icon.h"

namespace {
constexpr unsigned long kLeftButtonDown = 0x0201;
constexpr unsigned long kLeftButtonDoubleClick = 0x0203;
constexpr unsigned long kRightButtonUp = 0x0205;
}  // namespace

bool CTrayIcon::Create(ui::Dialog& owner, unsigned callbackMessage, const std::string& tip, int iconId,
                       unsigned id) {
  owner_ = &owner;
  ownerWindow_ = owner.Wnd().Native();
  id_ = id;
  added_ = ownerWindow_ && tray_.Add(ownerWindow_, id, callbackMessage, iconId, tip);
  return added_;
}

void CTrayIcon::Remove() {
  // Does nothing when Create failed or the icon is already gone, as when the destructor follows an
  // explicit removal.
  if (!added_) return;
  tray_.Remove(ownerWindow_, id_);
  added_ = false;
}

int CTrayIcon::OnTrayNotification(unsigned long wParam, unsigned long lParam) {
  // Before Create id_ is 0 and would match a zero wParam, hence the owner test.
  if (wParam != id_ || !owner_) return 0;
  ui::Window& w = owner_->Wnd();
  if (lParam == kLeftButtonDown || lParam == kRightButtonUp) {
    ui::PopupMenu how;
    how.atCursor = true;
    how.boldFirstItem = true;
    w.BringToForeground();
    w.ShowPopupMenu(static_cast<int>(id_), 0, 0, how);
  } else if (lParam == kLeftButtonDoubleClick) {
    // The first entry, bold in the popup; 0 runs nothing.
    const int first = w.FirstMenuCommand(static_cast<int>(id_));
    w.BringToForeground();
    if (first) owner_->OnCommand(first, 0);
  }
  return 1;
}

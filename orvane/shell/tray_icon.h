#pragma once
// CTrayIcon: the bar's icon in the notification area, and the tray menu shown from it.
#include <string>

#include "services/services.h"
#include "ui/dialog.h"

class CTrayIcon {
 public:
  explicit CTrayIcon(svc::Tray& tray) : tray_(tray) {}
  ~CTrayIcon() { Remove(); }
  CTrayIcon(const CTrayIcon&) = delete;
  CTrayIcon& operator=(const CTrayIcon&) = delete;

  // `id` is also the number of the menu resource shown from the icon.
  bool Create(ui::Dialog& owner, unsigned callbackMessage, const std::string& tip, int iconId, unsigned id);
  void Remove();
  // The owner's callback message: wParam the identifier, lParam the mouse message.
  virtual int OnTrayNotification(unsigned long wParam, unsigned long lParam);
  bool Added() const { return added_; }

 private:
  svc::Tray& tray_;
  ui::Dialog* owner_ = nullptr;
  svc::NativeWindow ownerWindow_ = nullptr;  // kept: the owner's window may be gone at removal
  unsigned id_ = 0;
  bool added_ = false;
};

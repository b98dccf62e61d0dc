#pragma once
// Makes and destroys the windows of modeless dialogs (panels) owned by another window.
#include "ui/dialog.h"

namespace ui {

class ModelessMaker {
 public:
  virtual ~ModelessMaker() = default;
  // Makes the dialog's window hidden or as its template says; false when that fails.
  virtual bool Create(Dialog& dialog, svc::NativeWindow owner) = 0;
  virtual void Destroy(Dialog& dialog) = 0;
};

}  // namespace ui

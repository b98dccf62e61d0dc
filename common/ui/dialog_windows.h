#pragma once
// How a window's behaviour gets its window: run as a modal dialog from its template until it
// ends, or made as a modeless dialog (a panel) owned by another window and destroyed again.
#include "ui/dialog.h"

namespace ui {

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Returns how the dialog ended.
  virtual int RunModal(Dialog& dialog, svc::NativeWindow owner) = 0;
};

class ModelessMaker {
 public:
  virtual ~ModelessMaker() = default;
  // Makes the dialog's window hidden or as its template says; false when that fails.
  virtual bool Create(Dialog& dialog, svc::NativeWindow owner) = 0;
  virtual void Destroy(Dialog& dialog) = 0;
};

}  // namespace ui

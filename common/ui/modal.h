#pragma once
// Runs a window's behaviour as a modal dialog from its template and returns how it ended.
#include "ui/dialog.h"

namespace ui {

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  virtual int RunModal(Dialog& dialog, svc::NativeWindow owner) = 0;
};

}  // namespace ui

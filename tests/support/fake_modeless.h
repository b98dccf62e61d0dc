#pragma once
// Modeless windows for tests: each created dialog gets its own in-memory window.
#include <map>
#include <memory>
#include <vector>

#include "fake_window.h"
#include "ui/dialog_windows.h"

class FakeModeless : public ui::ModelessMaker {
 public:
  std::map<ui::Dialog*, std::unique_ptr<FakeWindow>> windows;
  std::vector<int> destroyed;  // template ids, in order
  bool fail = false;

  bool Create(ui::Dialog& dialog, svc::NativeWindow) override {
    if (fail) return false;
    auto& w = windows[&dialog];
    w = std::make_unique<FakeWindow>();
    w->rect = {0, 0, 300, 200};
    dialog.Attach(w.get());
    dialog.OnInitDialog();
    return true;
  }
  void Destroy(ui::Dialog& dialog) override {
    destroyed.push_back(dialog.TemplateId());
    dialog.Attach(nullptr);
    windows.erase(&dialog);
  }
  FakeWindow& Of(ui::Dialog* dialog) { return *windows.at(dialog); }
};

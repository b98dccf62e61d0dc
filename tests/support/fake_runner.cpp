/*
 * Runs a dialog on an in-memory window, using up one queued script per run; with none queued, it
 * initialises the dialog and returns Cancel.
 */
#include "fake_services.h"
#include "fake_window.h"

int FakeRunner::RunModal(ui::Dialog& dialog, svc::NativeWindow owner) {
  ran.push_back(dialog.TemplateId());
  owners.push_back(owner);
  FakeWindow window;
  dialog.Attach(&window);
  dialog.OnInitDialog();
  if (scripts.empty()) return ui::kResultCancel;
  Script script = scripts.front();
  scripts.pop_front();
  const int result = script(dialog, window);
  dialog.Attach(nullptr);
  return result;
}

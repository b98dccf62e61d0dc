#include "fake_services.h"
#include "fake_window.h"

int FakeRunner::RunModal(ui::Dialog& dialog, svc::NativeWindow) {
  ran.push_back(dialog.TemplateId());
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

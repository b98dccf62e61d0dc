#pragma once
// CPanel: a window that the bar shows directly below itself, one at a time.
#include "ui/dialog.h"

class CShellBar;

class CPanel : public ui::Dialog {
 public:
  CPanel(int templateId, CShellBar& bar) : ui::Dialog(templateId), bar_(bar) {}

  // Moves the panel, keeping its size, so that its top-left corner is at the bar's bottom-left
  // corner, then shows or hides it.
  void ShowBelowBar(bool show);
  // How the bar's button shows the panel; the datum editor prepares a new card first.
  virtual void ShowFromBar() { ShowBelowBar(true); }
  // The panel's "∧" button: hides the panel; the bar then has no current panel.
  void CollapseToBar();
  // What the exit sequence runs before the window goes: by default the close handling.
  virtual void CloseForExit() { OnClose(); }
  // A panel is hidden, never ended: by its close handling, by Esc and by Enter (the bar keeps it
  // as its current panel).
  void OnClose() override { Wnd().Show(false); }
  void OnOK() override { Wnd().Show(false); }
  void OnCancel() override { Wnd().Show(false); }

 protected:
  CShellBar& bar_;
};

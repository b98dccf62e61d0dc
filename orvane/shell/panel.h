#pragma once
// CPanel: a window that the bar shows directly below itself, one at a time.
#include <string>

#include "services/services.h"
#include "ui/dialog.h"

class CShellBar;

class CPanel : public ui::Dialog {
 public:
  CPanel(int templateId, CShellBar& bar, const svc::Services& services)
      : ui::Dialog(templateId), bar_(bar), prompts_(services.prompts) {}

  // Moves the panel, keeping its size, so that its top-left corner is at the bar's bottom-left
  // corner, then shows or hides it.
  void ShowBelowBar(bool show);
  // How the bar's button shows the panel; the datum editor prepares a new card first.
  virtual void ShowFromBar() { ShowBelowBar(true); }
  // The panel's "∧" button: hides the panel; the bar then has no current panel.
  void CollapseToBar();
  // The exit sequence's first step, before any panel goes: the panel keeps what the user typed
  // and has not saved, saving it or asking first when `mayAsk`. At the end of the Windows session
  // nobody can answer (`mayAsk` false): what is unsaved is saved. False calls the exit off: the
  // user chose to stay, or a save failed (and was reported).
  virtual bool KeepEditsForExit(bool /*mayAsk*/) { return true; }
  // What the exit sequence runs before the window goes, once every panel kept its edits: by
  // default the close handling.
  virtual void CloseForExit() { OnClose(); }
  // A panel is hidden, never ended: by its close handling, by Esc and by Enter (the bar keeps it
  // as its current panel).
  void OnClose() override { Wnd().Show(false); }
  void OnOK() override { Wnd().Show(false); }
  void OnCancel() override { Wnd().Show(false); }
  // The search window opens a record where it is edited: shows the record kept in `file` (as the
  // panel names its files). False when the panel has no such record.
  virtual bool ShowRecordFile(const std::string& /*file*/) { return false; }

  // Whether one of the panel's handlers waits in a message box. The bar may end meanwhile (the
  // exit command from the tray, the end of the Windows session); it must not delete the panel
  // then, because the box returns into the handler.
  bool InMessageBox() const { return messageBoxes_ > 0; }

 protected:
  // Shows a message box owned by the panel; the user's answer.
  int Message(const std::string& text, const std::string& caption, unsigned style);

  CShellBar& bar_;

 private:
  svc::Prompts& prompts_;
  int messageBoxes_ = 0;
};

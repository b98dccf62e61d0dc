#pragma once
// CShellBar: the main program's always-on-top bar. It owns the panels and shows one at a time
// below itself, owns the tray icon and the global hot key that show and hide it, and runs the
// commands of its menu and the tray menu, the exit sequence among them.
#include <memory>

#include "orvane/backup/backup_commands.h"
#include "orvane/panel_table.h"
#include "orvane/shell/panel.h"
#include "orvane/shell/tray_icon.h"
#include "services/services.h"
#include "ui/dialog.h"
#include "ui/dialog_windows.h"

class CShellBar : public ui::Dialog {
 public:
  // `modal` runs the settings sheet and the About box.
  CShellBar(bool visibleAtStart, const svc::Services& services, ui::ModelessMaker& modeless,
            PanelFactory& panels, ui::ModalRunner& modal);
  ~CShellBar() override;

  void OnInitDialog() override;
  void OnTimer(int id) override;
  void OnCommand(int id, int code) override;
  void OnHotKey(int id) override;
  void OnMove(int x, int y) override;
  // Enter, Esc and closing must not end the bar behind the exit sequence's back: the run marker
  // would keep saying that the program runs.
  void OnOK() override {}
  void OnCancel() override {}
  void OnClose() override {}
  int OnTrayNotification(unsigned long wParam, unsigned long lParam);
  // The end of the Windows session: when it may end, the exit sequence runs, saving what the
  // panels hold without a question. Returns whether it may (not when a save failed).
  bool OnQueryEndSession(bool mayEnd);
  // The session ends (`ending`) without the exit having run at the query: it runs now, unattended.
  void OnEndSession(bool ending);

  void Toggle();
  // Steps out of the way and starts Jotline with the configuration it keeps for the program.
  void StartJotline();
  CPanel* Panel(PanelKind kind) const { return panels_[kind].get(); }
  // The bar ended after a restore: the program starts again to show the restored data.
  bool StartAgainAfterEnd() const { return startAgain_; }
  // Makes the panel of `kind` the current one and shows it below the bar as it is: the search
  // window opens a record in it.
  void ShowPanel(PanelKind kind);
  // Makes the windows that a panel opens in its own place (the datum editor's tree browser).
  ui::ModelessMaker& Modeless() const { return modeless_; }

  bool m_bVisible;
  CPanel* m_pCurrentPanel = nullptr;

 private:
  void CreatePanels();
  void PressPanelButton(const PanelRow& row);
  void ShowMenu();
  void ShowSettings();
  void ShowAbout();
  // The panels keep their edits (asking when `mayAsk`), then go, and the program ends; false
  // when a panel called the exit off (取消, a save that failed): nothing went.
  bool ExitSequence(bool mayAsk = true);
  bool PanelsKeepEdits(bool mayAsk);
  void Restore();
  // The panels save what they hold and go, in the exit order; false (and none goes) while one
  // waits in a message box.
  bool ClosePanels();

  const svc::Services& services_;
  ui::ModelessMaker& modeless_;
  PanelFactory& factory_;
  ui::ModalRunner& modal_;
  BackupCommands backup_{services_, modal_};
  CTrayIcon tray_;
  std::unique_ptr<CPanel> panels_[kPanelCount];
  bool exited_ = false;
  bool startAgain_ = false;
};

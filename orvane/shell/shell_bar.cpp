#include "orvane/shell/shell_bar.h"

#include <array>

#include "config/config_file.h"
#include "files/files.h"
#include "hotkey/hotkey.h"
#include "orvane/about/about_dlg.h"
#include "orvane/backup/backup_folder.h"
#include "orvane/orvane_texts.h"
#include "orvane/sets_keys.h"
#include "orvane/settings/set_sheet.h"
#include "orvane/shell/bar_buttons.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/shell/run_marker.h"
#include "ui/dpi.h"
#include "ui/notifications.h"

namespace {

constexpr int kBarX = 5, kBarY = 5;  // at 96 DPI
constexpr unsigned kPressMilliseconds = 100;

// The panels in the order they close at exit.
std::array<PanelKind, kPanelCount> ExitOrder() {
  std::array<PanelKind, kPanelCount> byPlace{};
  for (int k = 0; k < kPanelCount; ++k) byPlace[PanelRowOf(k).exitPlace] = static_cast<PanelKind>(k);
  return byPlace;
}

}  // namespace

CShellBar::CShellBar(bool visibleAtStart, const svc::Services& services, ui::ModelessMaker& modeless,
                     PanelFactory& panels, ui::ModalRunner& modal)
    : ui::Dialog(IDD_SHELL_BAR),
      m_bVisible(visibleAtStart),
      services_(services),
      modeless_(modeless),
      factory_(panels),
      modal_(modal),
      tray_(services.tray) {}

CShellBar::~CShellBar() {
  for (auto& p : panels_)
    if (p) modeless_.Destroy(*p);
}

void CShellBar::OnInitDialog() {
  ui::Window& w = Wnd();
  const ui::Rect r = w.WindowRect();
  w.MoveWindow(ui::Scaled(w, kBarX), ui::Scaled(w, kBarY), r.Width(), r.Height());
  w.SetTopmost();
  CConfigFile config;
  config.Open(kSetsPath);
  const long hotKey = config.GetLong(kBarHotKey.section, kBarHotKey.key, 0);
  config.Close();
  // A missing, unreadable or zero value means no hot key; the tray icon still reaches the bar.
  if (hotKey != 0) RegisterSysHotKey(services_, w.Native(), hotKey, HOTKEY_ID_BAR);
  w.SetTimer(TIMER_ID_BAR_START, 10);
}

void CShellBar::CreatePanels() {
  for (int k = 0; k < kPanelCount; ++k) {
    if (panels_[k]) continue;
    std::unique_ptr<CPanel> panel = factory_.Make(static_cast<PanelKind>(k), *this);
    if (!panel) continue;
    if (!modeless_.Create(*panel, Wnd().Native())) {
      services_.prompts.ShowMessage(Wnd().Native(), texts::kPanelNotMade, texts::kProgramCaption, svc::kMbOk);
      continue;  // a panel without a window would take every later click into nowhere
    }
    panel->Wnd().Show(false);
    panels_[k] = std::move(panel);
  }
}

void CShellBar::OnTimer(int id) {
  ui::Window& w = Wnd();
  w.KillTimer(TIMER_ID_BAR_START);
  if (id == TIMER_ID_BAR_START) {
    // The tray icon comes with the panels, once the bar is on the screen: adding it loads the
    // shell and waits for the notification area, which would hold back the bar's first showing.
    // So do the button tips and the tidying of what a killed backup left: asking the shell for the
    // Documents folder loads it too.
    tray_.Create(*this, WM_TRAY_NOTIFY, texts::kTrayTip, IDR_ORVANE_ICON, IDR_TRAY_MENU);
    ui::SetItemTips(w, texts::kBarTips);
    backup::RemoveUnfinishedBackups(backup::BackupFolder(services_.shell));
    // And the temporary files that programs killed mid-save left in the program's own folders
    // (a card's class folder is tidied when a new card is saved into it).
    for (const char* folder : {".\\", "set\\"}) files::RemoveAbandonedSaves(folder);
    for (int k = 0; k < kPanelCount; ++k)
      if (const char* folder = PanelRowOf(k).dataFolder) files::RemoveAbandonedSaves(folder);
    CreatePanels();
  }
  const ui::Rect r = w.WindowRect();
  w.MoveWindow(ui::Scaled(w, kBarX), ui::Scaled(w, kBarY), r.Width(), r.Height());
  w.SetTopmost();
  if (!m_bVisible) w.Show(false);
}

void CShellBar::Toggle() {
  m_bVisible = !m_bVisible;
  Wnd().Show(m_bVisible);
  if (m_pCurrentPanel) m_pCurrentPanel->Wnd().Show(m_bVisible);
}

void CShellBar::StartJotline() {
  Toggle();
  services_.shell.Open("", "tools\\jotline\\jotline.exe", "-C tools\\jotline\\orvane.jotline.conf", true);
}

void CShellBar::ShowSettings() {
  CSet sheet(services_, Wnd().Native());
  modal_.RunModal(sheet, Wnd().Native());
}

// The bar steps out of the way while the box is open and comes back afterwards.
void CShellBar::ShowAbout() {
  Toggle();
  CAbout about(services_.clock);
  modal_.RunModal(about, nullptr);
  Toggle();
}

void CShellBar::PressPanelButton(const PanelRow& row) {
  Wnd().SetItemBitmap(row.barButton, row.pressedBitmap);
  services_.clock.Sleep(kPressMilliseconds);
  if (m_pCurrentPanel) m_pCurrentPanel->Wnd().Show(false);
  CPanel* target = panels_[row.kind].get();
  if (!target) return;  // no such panel yet: the button stays pressed
  m_pCurrentPanel = target;
  target->ShowFromBar();
  Wnd().SetItemBitmap(row.barButton, row.restBitmap);
}

void CShellBar::ShowPanel(PanelKind kind) {
  CPanel* target = panels_[kind].get();
  if (!target) return;
  if (m_pCurrentPanel && m_pCurrentPanel != target) m_pCurrentPanel->Wnd().Show(false);
  m_pCurrentPanel = target;
  target->ShowBelowBar(true);
}

void CShellBar::ShowMenu() {
  ui::Window& w = Wnd();
  w.SetItemBitmap(IDC_BAR_MENU, IDB_BAR_MENU_DOWN);
  const ui::Rect r = w.WindowRect();
  ui::PopupMenu how;
  how.rightButton = true;
  w.ShowPopupMenu(IDR_MAIN_MENU, r.right - 20, r.top + 10, how);
  w.SetItemBitmap(IDC_BAR_MENU, IDB_BAR_MENU);
}

void CShellBar::OnCommand(int id, int code) {
  // A double click on a button (a notify static) sends a click and then the double-click code,
  // which must not run the action again.
  if (IsBarButton(id) && code != ui::kClicked) return;
  if (const PanelRow* row = PanelRowOfCommand(id)) {
    PressPanelButton(*row);
    return;
  }
  switch (id) {
    case IDC_BAR_MENU:
      ShowMenu();
      break;
    case IDC_BAR_HIDE:
    case ID_CMD_SHOW_HIDE:
      Toggle();
      break;
    case IDC_BAR_NOTICE:
      services_.prompts.ShowMessage(Wnd().Native(), texts::kNotInThisVersion, texts::kInfoCaption,
                                    svc::kMbIconInformation);
      break;
    case ID_CMD_HELP:
      services_.shell.Open("", "orvane.chm", "", true);
      break;
    case ID_CMD_JOTLINE:
      StartJotline();
      break;
    case ID_CMD_SETTINGS:
      ShowSettings();
      break;
    case ID_CMD_ABOUT:
      ShowAbout();
      break;
    case ID_CMD_EXIT:
      ExitSequence();
      break;
    case ID_CMD_BACKUP:
      backup_.BackUp(Wnd().Native());
      break;
    case ID_CMD_RESTORE:
      Restore();
      break;
    case ID_CMD_SEARCH_DATUM:
    case ID_CMD_SEARCH_TEXT:
    case ID_CMD_SEARCH_PEOPLE:
      // The search window chooses what to look through by the command.
      ShowPanel(kSearch);
      if (panels_[kSearch]) panels_[kSearch]->OnCommand(id, 0);
      break;
    default:
      ui::Dialog::OnCommand(id, code);
      break;
  }
}

void CShellBar::OnHotKey(int id) {
  if (id == HOTKEY_ID_BAR || id == HOTKEY_ID_BAR_SPARE) Toggle();
}

void CShellBar::OnMove(int, int) {
  if (m_pCurrentPanel) {
    const ui::Rect bar = Wnd().WindowRect();
    const ui::Rect own = m_pCurrentPanel->Wnd().WindowRect();
    m_pCurrentPanel->Wnd().MoveWindow(bar.left, bar.bottom, own.Width(), own.Height());
  }
}

int CShellBar::OnTrayNotification(unsigned long wParam, unsigned long lParam) {
  return tray_.OnTrayNotification(wParam, lParam);
}

bool CShellBar::OnQueryEndSession(bool mayEnd) { return mayEnd && ExitSequence(false); }

void CShellBar::OnEndSession(bool ending) {
  if (ending) ExitSequence(false);
}

bool CShellBar::ClosePanels() {
  for (const auto& p : panels_)
    if (p && p->InMessageBox()) return false;
  for (PanelKind k : ExitOrder()) {
    if (!panels_[k]) continue;
    panels_[k]->CloseForExit();
    modeless_.Destroy(*panels_[k]);
    panels_[k].reset();
  }
  m_pCurrentPanel = nullptr;
  return true;
}

// The panels go before the data is replaced, so that none writes what it held over the restored
// files. After a restore the program starts again; after a failed one the panels come back.
void CShellBar::Restore() {
  if (backup_.Restore(Wnd().Native(), [this] { return ClosePanels(); })) {
    startAgain_ = true;
    ExitSequence();
  } else if (!exited_) {
    CreatePanels();
  }
}

// A panel whose handler waits in a message box is left to that handler: it is in the middle of
// what the user is doing with the record.
bool CShellBar::PanelsKeepEdits(bool mayAsk) {
  for (PanelKind k : ExitOrder())
    if (panels_[k] && !panels_[k]->InMessageBox() && !panels_[k]->KeepEditsForExit(mayAsk)) return false;
  return true;
}

bool CShellBar::ExitSequence(bool mayAsk) {
  if (exited_) return true;  // the exit command may come again while a box of the first one is open
  exited_ = true;
  if (!PanelsKeepEdits(mayAsk)) {
    exited_ = false;
    return false;
  }
  // The exit is certain now: a backup or restore in progress stops, leaving nothing half-made.
  backup_.StopForExit();
  services_.hotKeys.Unregister(Wnd().Native(), HOTKEY_ID_BAR);
  for (PanelKind k : ExitOrder()) {
    if (!panels_[k]) continue;
    panels_[k]->CloseForExit();
    // A panel whose handler waits in a message box goes with the bar, once the box has returned.
    if (panels_[k]->InMessageBox()) continue;
    modeless_.Destroy(*panels_[k]);
    panels_[k].reset();
  }
  m_pCurrentPanel = nullptr;
  tray_.Remove();
  if (!run_marker::MarkStopped()) {
    services_.prompts.ShowMessage(Wnd().Native(), texts::kMarkerNotWritten, texts::kProgramCaption,
                                  svc::kMbIconError);
  }
  Wnd().EndDialog(ui::kResultOk);
  return true;
}

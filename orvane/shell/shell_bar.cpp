#include "orvane/shell/shell_bar.h"

#include "config/config_file.h"
#include "files/files.h"
#include "hotkey/hotkey.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/shell/run_marker.h"
#include "text/scan.h"

namespace {

constexpr int kBarX = 5, kBarY = 5;
constexpr unsigned kPressMilliseconds = 100;

struct PanelButton {
  int control, command;
  PanelKind kind;
  int restBitmap, pressedBitmap;
};

const PanelButton kPanelButtons[] = {
    {IDC_BAR_NOTES, ID_CMD_NOTES, kNotes, IDB_BAR_NOTES, IDB_BAR_NOTES_DOWN},
    {IDC_BAR_DATUM, ID_CMD_DATUM, kDatumEditor, IDB_BAR_DATUM, IDB_BAR_DATUM_DOWN},
    {IDC_BAR_CONTACTS, ID_CMD_CONTACTS, kContacts, IDB_BAR_CONTACTS, IDB_BAR_CONTACTS_DOWN},
    {IDC_BAR_LAUNCH, ID_CMD_LAUNCH, kQuickLaunch, IDB_BAR_LAUNCH, IDB_BAR_LAUNCH_DOWN},
    {IDC_BAR_TOOLS, ID_CMD_TOOLS, kToolBox, IDB_BAR_TOOLS, IDB_BAR_TOOLS_DOWN},
};

const PanelButton* FindPanelButton(int id) {
  for (const PanelButton& b : kPanelButtons)
    if (b.control == id || b.command == id) return &b;
  return nullptr;
}

// The panels close at exit in this order, each saving what it keeps.
const PanelKind kExitOrder[] = {kQuickLaunch, kDatumEditor, kContacts, kToolBox, kNotes};

}  // namespace

CShellBar::CShellBar(bool visibleAtStart, const svc::Services& services, ui::ModelessMaker& modeless,
                     PanelFactory& panels)
    : ui::Dialog(IDD_SHELL_BAR),
      m_bVisible(visibleAtStart),
      services_(services),
      modeless_(modeless),
      factory_(panels),
      tray_(services.tray) {}

CShellBar::~CShellBar() {
  for (auto& p : panels_)
    if (p) modeless_.Destroy(*p);
}

void CShellBar::OnInitDialog() {
  ui::Window& w = Wnd();
  const ui::Rect r = w.WindowRect();
  w.MoveWindow(kBarX, kBarY, r.Width(), r.Height());
  w.SetTopmost();
  tray_.Create(*this, WM_TRAY_NOTIFY, "Orvane个人电脑管家", IDR_ORVANE_ICON, IDR_TRAY_MENU);
  CConfigFile config;
  config.Open("set\\sets.conf");
  long hotKey = 0;
  const bool haveKey = scan::Long(config.Get("SYS", "hotkey"), hotKey);
  config.Close();
  // A missing, unreadable or zero value means no hot key; the tray icon still reaches the bar.
  if (haveKey && hotKey != 0) RegisterSysHotKey(services_, w.Native(), hotKey, HOTKEY_ID_BAR);
  w.SetTimer(TIMER_ID_BAR_START, 10);
}

void CShellBar::CreatePanels() {
  for (int k = 0; k < kPanelCount; ++k) {
    if (panels_[k]) continue;
    std::unique_ptr<CPanel> panel = factory_.Make(static_cast<PanelKind>(k), *this);
    if (!panel) continue;
    if (!modeless_.Create(*panel, Wnd().Native())) {
      services_.prompts.ShowMessage(Wnd().Native(), "Faild!", "Orvane", svc::kMbOk);
      continue;  // a panel without a window would take every later click into nowhere
    }
    panel->Wnd().Show(false);
    panels_[k] = std::move(panel);
  }
}

void CShellBar::OnTimer(int id) {
  ui::Window& w = Wnd();
  w.KillTimer(TIMER_ID_BAR_START);
  if (id == TIMER_ID_BAR_START) CreatePanels();
  const ui::Rect r = w.WindowRect();
  w.MoveWindow(kBarX, kBarY, r.Width(), r.Height());
  w.SetTopmost();
  if (!m_bVisible) w.Show(false);
}

void CShellBar::Toggle() {
  m_bVisible = !m_bVisible;
  Wnd().Show(m_bVisible);
  if (m_pCurrentPanel) m_pCurrentPanel->Wnd().Show(m_bVisible);
}

void CShellBar::PressPanelButton(int id) {
  const PanelButton* b = FindPanelButton(id);
  Wnd().SetItemBitmap(b->control, b->pressedBitmap);
  services_.clock.Sleep(kPressMilliseconds);
  if (m_pCurrentPanel) m_pCurrentPanel->Wnd().Show(false);
  CPanel* target = panels_[b->kind].get();
  if (!target) return;  // no such panel yet: the button stays pressed
  m_pCurrentPanel = target;
  target->ShowFromBar();
  Wnd().SetItemBitmap(b->control, b->restBitmap);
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
  if (FindPanelButton(id)) {
    PressPanelButton(id);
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
      services_.prompts.ShowMessage(Wnd().Native(), "Sorry,this function not support in this version!", "info",
                                    svc::kMbIconInformation);
      break;
    case ID_CMD_HELP:
      services_.shell.Open("", "orvane.chm", "", true);
      break;
    case ID_CMD_JOTLINE:
      Toggle();
      services_.shell.Open("", "tools\\jotline\\jotline.exe", "-C tools\\jotline\\orvane.jotline.conf", true);
      break;
    case ID_CMD_EXIT:
      ExitSequence();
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

bool CShellBar::OnQueryEndSession(bool mayEnd) {
  if (mayEnd) ExitSequence();
  return mayEnd;
}

void CShellBar::ExitSequence() {
  services_.hotKeys.Unregister(Wnd().Native(), HOTKEY_ID_BAR);
  for (PanelKind k : kExitOrder) {
    if (!panels_[k]) continue;
    panels_[k]->CloseForExit();
    modeless_.Destroy(*panels_[k]);
    panels_[k].reset();
  }
  m_pCurrentPanel = nullptr;
  tray_.Remove();
  if (!run_marker::MarkStopped()) {
    services_.prompts.ShowMessage(Wnd().Native(), run_marker::kWriteFailure, "Orvane", svc::kMbIconError);
  }
  Wnd().EndDialog(ui::kResultOk);
}

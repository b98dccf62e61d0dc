#include "winui/dialog_host.h"

#include <commctrl.h>

#include <vector>

#include "ui/notifications.h"
#include "winui/window_edge.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0  // Windows 8.1's; the build names Windows 7's interface
#endif

// The behaviours receive the controls' codes as they come, and compare them with these names.
static_assert(ui::kClicked == BN_CLICKED && ui::kClicked == STN_CLICKED);
static_assert(ui::kSelectionChanged == CBN_SELCHANGE && ui::kSelectionChanged == LBN_SELCHANGE);
static_assert(ui::kComboLostFocus == CBN_KILLFOCUS && ui::kComboEdited == CBN_EDITCHANGE);
static_assert(ui::kEditFocused == EN_SETFOCUS && ui::kEditLostFocus == EN_KILLFOCUS);
static_assert(ui::kEditChanged == EN_CHANGE);
static_assert(ui::kDoubleClicked == static_cast<int>(NM_DBLCLK));

namespace winui {
namespace {

// Every live dialog, so the modal loop can find the dialog a message belongs to.
std::vector<DialogHost*>& LiveDialogs() {
  static std::vector<DialogHost*> dialogs;
  return dialogs;
}

DialogHost* HostOf(HWND hwnd) {
  if (!hwnd) return nullptr;
  HWND root = GetAncestor(hwnd, GA_ROOT);
  for (DialogHost* d : LiveDialogs())
    if (d->Handle() == hwnd || d->Handle() == root) return d;
  return nullptr;
}

// Messages whose result a dialog procedure returns directly instead of through DWLP_MSGRESULT.
bool ReturnsDirectly(UINT message) {
  switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
      return true;
    default:
      return false;
  }
}

// An edit box takes about 30,000 characters by default and then refuses every key typed; the
// programs' boxes hold records of any length, so each takes as much as the system allows.
void LiftEditLimits(HWND dialog) {
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[16];
    if (GetClassNameW(c, cls, 16) && lstrcmpiW(cls, L"Edit") == 0) SendMessageW(c, EM_SETLIMITTEXT, 0, 0);
  }
}

}  // namespace

DialogHost::~DialogHost() {
  if (hwnd_) DestroyWindow(hwnd_);
  auto& live = LiveDialogs();
  for (auto it = live.begin(); it != live.end(); ++it)
    if (*it == this) {
      live.erase(it);
      break;
    }
}

HWND DialogHost::Create(HWND owner) {
  LiveDialogs().push_back(this);
  return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(behaviour_.TemplateId()), owner,
                            &DialogHost::Procedure, reinterpret_cast<LPARAM>(this));
}

HWND DialogHost::CreateModeless(HWND owner) { return Create(owner); }

int DialogHost::RunModal(HWND owner) {
  ended_ = false;
  result_ = ui::kResultCancel;
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (!Create(owner)) return ui::kResultCancel;
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  if (!ended_) ShowWindow(hwnd_, SW_SHOW);
  MSG msg;
  while (!ended_) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for outer loops
      break;
    }
    Pump(msg);
  }
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  HWND done = hwnd_;
  hwnd_ = nullptr;
  DestroyWindow(done);
  behaviour_.Attach(nullptr);
  return result_;
}

void DialogHost::Pump(MSG& msg) {
  DialogHost* host = HostOf(msg.hwnd);
  if (host && host->hwnd_) {
    if (host->PreTranslateMessage(msg)) return;
    if (IsDialogMessageW(host->hwnd_, &msg)) return;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void DialogHost::EndDialog(int result) {
  result_ = result;
  ended_ = true;
}

bool DialogHost::PreTranslateMessage(MSG& msg) {
  try {
    switch (msg.message) {
      case WM_HOTKEY:
        behaviour_.OnHotKey(static_cast<int>(msg.wParam));
        return false;
      case WM_KEYDOWN:
        return behaviour_.OnKeyBeforeDispatch(static_cast<int>(msg.wParam), false);
      case WM_CHAR:
        return behaviour_.OnKeyBeforeDispatch(static_cast<int>(msg.wParam), true);
      default:
        return false;
    }
  } catch (...) {
    return true;
  }
}

bool DialogHost::HandleMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

INT_PTR CALLBACK DialogHost::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogHost* host;
  if (message == WM_INITDIALOG) {
    host = reinterpret_cast<DialogHost*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    host->hwnd_ = hwnd;
    host->behaviour_.Attach(host);
  } else {
    host = reinterpret_cast<DialogHost*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (!host) return FALSE;
  const INT_PTR result = AtWindowEdge<INT_PTR>(0, [&] { return host->Dispatch(message, wParam, lParam); });
  if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, DWLP_USER, 0);
  return result;
}

// Returns what the dialog procedure returns: FALSE lets the dialog manager do its default.
INT_PTR DialogHost::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (HandleMessage(message, wParam, lParam, result)) {
    if (ReturnsDirectly(message)) return result;
    SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
    return TRUE;
  }
  switch (message) {
    case WM_INITDIALOG: {
      LiftEditLimits(hwnd_);
      OnCreated();
      behaviour_.OnInitDialog();
      // A behaviour that put the focus somewhere keeps it; otherwise the dialog manager chooses.
      HWND focus = GetFocus();
      return focus && IsChild(hwnd_, focus) ? FALSE : TRUE;
    }
    case WM_COMMAND:
      behaviour_.OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      behaviour_.OnNotify(static_cast<int>(header->idFrom), static_cast<int>(header->code));
      return FALSE;
    }
    case WM_TIMER:
      behaviour_.OnTimer(static_cast<int>(wParam));
      return TRUE;
    case WM_CLOSE:
      behaviour_.OnClose();
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) behaviour_.OnActivated();
      return FALSE;
    case WM_SIZE:
      behaviour_.OnSize(LOWORD(lParam), HIWORD(lParam));
      return FALSE;
    case WM_MOVE:
      behaviour_.OnMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return FALSE;
    case WM_DPICHANGED: {
      // Windows has scaled the template's controls and font; the window takes the place and size
      // Windows suggests, then the view and the behaviour lay their pixels out again.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      OnDpiChanged();
      behaviour_.OnDpiChanged();
      return TRUE;
    }
    case WM_SETCURSOR: {
      POINT at;
      RECT own;
      GetCursorPos(&at);
      GetWindowRect(hwnd_, &own);
      const int cursor = behaviour_.CursorAt(at.x - own.left, at.y - own.top);
      if (!cursor) return FALSE;
      SetCursor(LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(cursor)));
      SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

bool DialogHost::PaintIconWhenMinimised(HICON icon) {
  if (!IsIconic(hwnd_)) return false;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT r;
  GetClientRect(hwnd_, &r);
  DrawIcon(dc, (r.right - GetSystemMetrics(SM_CXICON) + 1) / 2, (r.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2,
           icon);
  EndPaint(hwnd_, &ps);
  return true;
}

void DialogHost::SetIcon(HICON icon) {
  // The small icon first: a big icon given to a window without one makes the system draw a small
  // copy of it, which the small icon would then replace, at every start.
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

}  // namespace winui

#include "winui/services_win.h"

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include "text/wide.h"
#include "winui/lazy_dll.h"

namespace winui {

svc::LocalTime WinClock::Now() const {
  SYSTEMTIME t;
  GetLocalTime(&t);
  svc::LocalTime lt;
  lt.year = t.wYear;
  lt.month = t.wMonth;
  lt.day = t.wDay;
  lt.hour = t.wHour;
  lt.minute = t.wMinute;
  lt.second = t.wSecond;
  lt.dayOfWeek = t.wDayOfWeek;
  return lt;
}

void WinClock::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

bool WinShell::Open(const std::string& verb, const std::string& file, const std::string& parameters,
                    bool showNormal) {
  const std::wstring v = gbk::ToWide(verb), f = gbk::ToWide(file), p = gbk::ToWide(parameters);
  static auto* const shellExecute = Lazy<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (!shellExecute) return false;
  const HINSTANCE r =
      shellExecute(nullptr, verb.empty() ? nullptr : v.c_str(), f.c_str(),
                   parameters.empty() ? nullptr : p.c_str(), nullptr, showNormal ? SW_SHOWNORMAL : SW_HIDE);
  return reinterpret_cast<INT_PTR>(r) > 32;
}

bool WinHotKeys::Register(svc::NativeWindow window, int id, unsigned modifiers, unsigned virtualKey) {
  return RegisterHotKey(static_cast<HWND>(window), id, modifiers, virtualKey) != FALSE;
}

void WinHotKeys::Unregister(svc::NativeWindow window, int id) {
  UnregisterHotKey(static_cast<HWND>(window), id);
}

int WinPrompts::ShowMessage(svc::NativeWindow owner, const std::string& text, const std::string& caption,
                            unsigned style) {
  return ::MessageBoxW(static_cast<HWND>(owner), gbk::ToWide(text).c_str(), gbk::ToWide(caption).c_str(),
                       style | (owner ? 0 : MB_TOPMOST));
}

bool WinPrompts::SaveAs(svc::NativeWindow owner, const std::string& filter, std::string& path) {
  // "Name|pattern||" becomes the double-zero-ended list the dialog wants.
  std::wstring f = gbk::ToWide(filter);
  for (wchar_t& c : f)
    if (c == L'|') c = L'\0';
  f.push_back(L'\0');
  wchar_t file[32768] = L"";
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = static_cast<HWND>(owner);
  ofn.lpstrFilter = f.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file / sizeof file[0];
  ofn.Flags = OFN_EXPLORER;
  static auto* const getSaveFileName = Lazy<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
  if (!getSaveFileName || !getSaveFileName(&ofn)) return false;
  path = gbk::FromWide(std::wstring(file));
  return true;
}

bool WinPrompts::ChooseColour(svc::NativeWindow owner, svc::Colour& colour) {
  static COLORREF custom[16];
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = static_cast<HWND>(owner);
  cc.rgbResult = static_cast<COLORREF>(colour);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  static auto* const chooseColor = Lazy<decltype(ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
  if (!chooseColor || !chooseColor(&cc)) return false;
  colour = cc.rgbResult;
  return true;
}

namespace {

bool NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  static auto* const notify = Lazy<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
  return notify && notify(message, data) != FALSE;
}

}  // namespace

bool WinTray::Add(svc::NativeWindow owner, unsigned id, unsigned callbackMessage, int iconId,
                  const std::string& tip) {
  NOTIFYICONDATAW nid{};
  nid.cbSize = NOTIFYICONDATAW_V1_SIZE;
  nid.hWnd = static_cast<HWND>(owner);
  nid.uID = id;
  nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  nid.uCallbackMessage = callbackMessage;
  nid.hIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  // The tip holds at most 63 characters and its terminating zero.
  lstrcpynW(nid.szTip, gbk::ToWide(tip).c_str(), 64);
  return NotifyIcon(NIM_ADD, &nid);
}

void WinTray::Remove(svc::NativeWindow owner, unsigned id) {
  NOTIFYICONDATAW nid{};
  nid.cbSize = NOTIFYICONDATAW_V1_SIZE;
  nid.hWnd = static_cast<HWND>(owner);
  nid.uID = id;
  NotifyIcon(NIM_DELETE, &nid);
}

svc::InstanceLocks::Result WinInstanceLocks::Take(const std::string& name) {
  // In the global namespace, so that a program folder shared by several sessions is one folder.
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\" + gbk::ToWide(name)).c_str());
  const DWORD error = GetLastError();
  if (!mutex) return error == ERROR_ACCESS_DENIED ? kHeldElsewhere : kUnavailable;  // another user's
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return kHeldElsewhere;
  }
  return kTaken;  // the handle stays open: the lock is this process's until it ends
}

}  // namespace winui

#include "winui/services_win.h"

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include "text/wide.h"
#include "winui/system_dll.h"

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
  // Both sides count from Sunday, so 0 is Sunday and 6 is Saturday.
  lt.dayOfWeek = t.wDayOfWeek;
  return lt;
}

// The leading :: is needed: a plain Sleep would find this method and call itself without end. The
// calling thread is blocked and handles no window messages meanwhile.
void WinClock::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

bool WinShell::Open(const std::string& verb, const std::string& file, const std::string& parameters,
                    bool showNormal) {
  return OpenIn(verb, file, parameters, "", showNormal);
}

// An empty verb, parameter string or directory is passed as null, which asks the shell for its
// default: the file type's default verb, no parameters, the current directory. An empty verb with
// "notes.txt" therefore does what a double click would do.
bool WinShell::OpenIn(const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& directory, bool showNormal) {
  const std::wstring v = gbk::ToWide(verb), f = gbk::ToWide(file), p = gbk::ToWide(parameters),
                     d = gbk::ToWide(directory);
  static auto* const shellExecute = Lazy<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (!shellExecute) return false;
  const HINSTANCE r = shellExecute(nullptr, verb.empty() ? nullptr : v.c_str(), f.c_str(),
                                   parameters.empty() ? nullptr : p.c_str(), directory.empty() ? nullptr : d.c_str(),
                                   showNormal ? SW_SHOWNORMAL : SW_HIDE);
  // ShellExecuteW returns a number dressed as a handle: values up to 32 are error codes, so 2
  // (file not found) gives false and 42 gives true.
  return reinterpret_cast<INT_PTR>(r) > 32;
}

std::string WinShell::DocumentsFolder() {
  static auto* const folderPath = Lazy<decltype(SHGetFolderPathW)>(L"shell32.dll", "SHGetFolderPathW");
  // SHGetFolderPathW writes at most MAX_PATH characters, its zero included, so the buffer must not
  // be smaller than that. A failure gives an empty string.
  wchar_t folder[MAX_PATH] = L"";
  if (!folderPath || folderPath(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
    return "";
  return gbk::FromWide(std::wstring(folder));
}

bool WinShell::FreeSpace(const std::string& folder, std::uint64_t& bytes) {
  ULARGE_INTEGER available{};
  if (!GetDiskFreeSpaceExW(gbk::ToWide(folder).c_str(), &available, nullptr, nullptr)) return false;
  bytes = available.QuadPart;
  return true;
}

// Starts a second copy of this executable without arguments; the present process goes on running.
// A lock held through WinInstanceLocks stays held until it is released or this process ends, and
// until then the new copy is refused it.
bool WinShell::StartAgain() {
  std::wstring self(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, &self[0], static_cast<DWORD>(self.size()));
  // A path that does not fit is cut and the buffer's size is returned, so n equal to the size is a
  // failure, as 0 is.
  if (n == 0 || n >= self.size()) return false;
  self.resize(n);
  // The quotes keep a path with spaces together as the first argument. The string is not const
  // because CreateProcessW may write into its command line.
  std::wstring commandLine = L"\"" + self + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(self.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return false;
  // Closing the two handles does not end the new process; keeping them would leak them.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// Calls the shell directly because OpenIn can only ask for a normal or a hidden window. The null
// verb means the file type's default action.
bool WinShell::OpenMaximised(const std::string& file) {
  static auto* const shellExecute = Lazy<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (!shellExecute) return false;
  const HINSTANCE r =
      shellExecute(nullptr, nullptr, gbk::ToWide(file).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
  return reinterpret_cast<INT_PTR>(r) > 32;
}

// The system posts WM_HOTKEY with this id to the window. Registration fails when the key
// combination is already taken, or when the window belongs to another thread.
bool WinHotKeys::Register(svc::NativeWindow window, int id, unsigned modifiers, unsigned virtualKey) {
  return RegisterHotKey(static_cast<HWND>(window), id, modifiers, virtualKey) != FALSE;
}

void WinHotKeys::Unregister(svc::NativeWindow window, int id) {
  UnregisterHotKey(static_cast<HWND>(window), id);
}

int WinPrompts::ShowMessage(svc::NativeWindow owner, const std::string& text, const std::string& caption,
                            unsigned style) {
  // With no owner the box is made topmost, since no window of the program would otherwise hold it
  // in front. The result is the id of the button pressed, or 0 if the box could not be shown.
  return ::MessageBoxW(static_cast<HWND>(owner), gbk::ToWide(text).c_str(), gbk::ToWide(caption).c_str(),
                       style | (owner ? 0 : MB_TOPMOST));
}

namespace {

// The open or save-as dialog, opening in `folder` with `name` filled in when they are given; `extension`
// (without its dot, none when empty) is added to a name typed without one.
bool RunFileDialog(bool opening, svc::NativeWindow owner, const std::string& filter, const std::string& folder,
                   const std::string& name, const std::string& extension, DWORD flags, std::string& path) {
  const std::wstring f = DialogFilter(gbk::ToWide(filter)), dir = gbk::ToWide(folder);
  const std::wstring ext = gbk::ToWide(extension);
  wchar_t file[32768] = L"";
  lstrcpynW(file, gbk::ToWide(name).c_str(), sizeof file / sizeof file[0]);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = static_cast<HWND>(owner);
  ofn.lpstrFilter = f.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file / sizeof file[0];
  ofn.lpstrInitialDir = dir.empty() ? nullptr : dir.c_str();
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  // The program's data paths are relative to its folder: the dialog must not move the current one.
  ofn.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | flags;
  static auto* const getSaveFileName = Lazy<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
  static auto* const getOpenFileName = Lazy<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  auto* const run = opening ? getOpenFileName : getSaveFileName;
  if (!run || !run(&ofn)) return false;
  path = gbk::FromWide(std::wstring(file));
  return true;
}

// What follows the last dot of `name`; empty when it has none.
std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

}  // namespace

bool WinPrompts::SaveAs(svc::NativeWindow owner, const std::string& filter, std::string& path) {
  return RunFileDialog(false, owner, filter, "", "", "", 0, path);
}

bool WinPrompts::SaveAsIn(svc::NativeWindow owner, const std::string& filter, const std::string& folder,
                          const std::string& name, std::string& path) {
  return RunFileDialog(false, owner, filter, folder, name, ExtensionOf(name),
                       OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, path);
}

bool WinPrompts::ChooseColour(svc::NativeWindow owner, svc::Colour& colour) {
  // Static, so custom colours the user mixes are still there the next time the dialog opens in
  // this process. They start as black.
  static COLORREF custom[16];
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = static_cast<HWND>(owner);
  cc.rgbResult = static_cast<COLORREF>(colour);
  cc.lpCustColors = custom;
  // CC_RGBINIT makes the dialog start on the colour passed in; without it rgbResult would be
  // ignored on input.
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  static auto* const chooseColor = Lazy<decltype(ChooseColorW)>(L"comdlg32.dll", "ChooseColorW");
  if (!chooseColor || !chooseColor(&cc)) return false;
  colour = cc.rgbResult;
  return true;
}

bool WinPrompts::OpenFile(svc::NativeWindow owner, const std::string& filter,
                          const std::string& defaultExtension, std::string& path) {
  return RunFileDialog(true, owner, filter, "", "", ExtensionOf("." + defaultExtension),
                       OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, path);
}

bool WinPrompts::BrowseFolder(svc::NativeWindow owner, const std::string& title, std::string& path) {
  static auto* const browse = Lazy<decltype(SHBrowseForFolderW)>(L"shell32.dll", "SHBrowseForFolderW");
  static auto* const pathOf = Lazy<decltype(SHGetPathFromIDListW)>(L"shell32.dll", "SHGetPathFromIDListW");
  static auto* const release = Lazy<decltype(CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
  // All three functions are needed before the dialog opens: a choice that could not be turned into
  // a path or freed would be of no use.
  if (!browse || !pathOf || !release) return false;
  const std::wstring t = gbk::ToWide(title);
  BROWSEINFOW info{};
  info.hwndOwner = static_cast<HWND>(owner);
  info.lpszTitle = t.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;
  PIDLIST_ABSOLUTE chosen = browse(&info);
  if (!chosen) return false;
  wchar_t folder[MAX_PATH] = L"";
  const bool ok = pathOf(chosen, folder) != FALSE;
  // The item list belongs to the caller and must go back to the COM allocator, whether or not it
  // had a path.
  release(chosen);
  if (ok) path = gbk::FromWide(std::wstring(folder));
  return ok;
}

namespace {

// Sends one tray request. A missing shell function counts as a refusal, like a FALSE from the
// shell.
bool NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  static auto* const notify = Lazy<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
  return notify && notify(message, data) != FALSE;
}

}  // namespace

bool WinTray::Add(svc::NativeWindow owner, unsigned id, unsigned callbackMessage, int iconId,
                  const std::string& tip) {
  NOTIFYICONDATAW nid{};
  // The first version's size tells the shell to read the structure in its oldest layout, where the
  // tip has 64 characters. The size and the length limit on the tip must change together.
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

// The window and the id together identify the icon, so both must be those given to Add.
void WinTray::Remove(svc::NativeWindow owner, unsigned id) {
  NOTIFYICONDATAW nid{};
  nid.cbSize = NOTIFYICONDATAW_V1_SIZE;
  nid.hWnd = static_cast<HWND>(owner);
  nid.uID = id;
  NotifyIcon(NIM_DELETE, &nid);
}

namespace {

HKEY RootKey(svc::RegistryRoot root) {
  return root == svc::RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

}  // namespace

svc::Registry::Result WinRegistry::WriteString(svc::RegistryRoot root, const std::string& keyPath,
                                               const std::string& name, const std::string& data) {
  HKEY key;
  if (RegCreateKeyExW(RootKey(root), gbk::ToWide(keyPath).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return kKeyRefused;
  const std::wstring d = gbk::ToWide(data);
  const LONG set =
      RegSetValueExW(key, gbk::ToWide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(d.c_str()),
                     static_cast<DWORD>((d.size() + 1) * sizeof(wchar_t)));  // with its zero
  RegCloseKey(key);
  return set == ERROR_SUCCESS ? kWritten : kValueRefused;
}

bool WinRegistry::DeleteValue(svc::RegistryRoot root, const std::string& keyPath, const std::string& name) {
  const std::wstring path = gbk::ToWide(keyPath), value = gbk::ToWide(name);
  // Looked for with reading rights first: without administrator rights the machine's key cannot
  // be opened for change, and a value that is not there needs no change.
  HKEY key;
  if (RegOpenKeyExW(RootKey(root), path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return true;
  const bool there = RegQueryValueExW(key, value.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  RegCloseKey(key);
  if (!there) return true;
  if (RegOpenKeyExW(RootKey(root), path.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return false;
  const LONG deleted = RegDeleteValueW(key, value.c_str());
  RegCloseKey(key);
  return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
}

// The mutex is never waited on; its mere existence is the lock. A second Take of the same name in
// this process is therefore refused too, until Release.
svc::InstanceLocks::Result WinInstanceLocks::Take(const std::string& name) {
  // In the global namespace, so that a program folder shared by several sessions is one folder.
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\" + gbk::ToWide(name)).c_str());
  // Read straight after the creation, before another call can replace it. CreateMutexW succeeds
  // for a name that exists and tells the difference only through this code.
  const DWORD error = GetLastError();
  if (!mutex) return error == ERROR_ACCESS_DENIED ? kHeldElsewhere : kUnavailable;  // another user's
  if (error == ERROR_ALREADY_EXISTS) {
    // This handle must be closed at once, or it would keep the name alive after the real holder
    // has gone.
    CloseHandle(mutex);
    return kHeldElsewhere;
  }
  held_.emplace_back(name, mutex);
  return kTaken;  // the handle stays open: the lock is this process's until it ends or lets it go
}

// Closing the last handle destroys the mutex, after which another process can take the name. A
// name not held here is ignored.
void WinInstanceLocks::Release(const std::string& name) {
  for (auto it = held_.begin(); it != held_.end(); ++it)
    if (it->first == name) {
      CloseHandle(static_cast<HANDLE>(it->second));
      held_.erase(it);
      return;
    }
}

}  // namespace winui

/*
 * Drives other processes' windows from outside: a Folder makes the temporary copy, a Program
 * starts an executable in it, and the helpers read and work its controls through messages or
 * system input. Waits for a window come down to WaitTopLevel, which repeats EnumWindows under
 * WaitUntil until the match accepts one. Much of the input is posted, so it takes effect after the
 * call returns, and a case has to wait for the result. A failed Check throws Failure; a Folder
 * must be declared before its Program, so that unwinding ends the process before the folder is
 * removed.
 */
#include "harness.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>

#include "files/files.h"
#include "text/wide.h"

namespace e2e {
namespace {

// Empty until SetShotFolder is called, and while it is empty Screenshot returns without doing
// anything.
std::string g_shotFolder;

// Text is GBK on the harness side and UTF-16 at the Win32 calls, so the system's ANSI code page
// plays no part.
std::wstring W(const std::string& s) { return gbk::ToWide(s); }

// CreateDirectoryW makes one level only, so the parent of `to` must exist. A `to` that already
// exists is merged into, and files of the same name are overwritten.
void CopyTree(const std::wstring& from, const std::wstring& to) {
  CreateDirectoryW(to.c_str(), nullptr);
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((from + L"\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      CopyTree(from + L"\\" + name, to + L"\\" + name);
    else
      CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE);
  } while (FindNextFileW(h, &fd));
  FindClose(h);
}

// Works depth first, because RemoveDirectoryW removes only an empty directory.
void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((path + L"\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = fd.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring full = path + L"\\" + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full);
      } else {
        // DeleteFileW refuses a read-only file, and CopyFileW carries that attribute over from the
        // source.
        SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(full.c_str());
      }
    } while (FindNextFileW(h, &fd));
    // The search handle keeps the directory in use, so it is closed before the directory is
    // removed.
    FindClose(h);
  }
  RemoveDirectoryW(path.c_str());
}

// Carries one search through EnumWindows' LPARAM; `found` stays null when no window matches.
struct FindData {
  DWORD pid;  // 0: any process
  const std::function<bool(HWND)>* match;
  HWND found;
  bool hiddenToo = false;
};

// Process and visibility are tested before `match`, so the match runs only on windows that could
// count. Returning FALSE ends the enumeration at the first hit.
BOOL CALLBACK FindTopLevel(HWND hwnd, LPARAM lp) {
  auto* d = reinterpret_cast<FindData*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if ((d->pid == 0 || pid == d->pid) && (d->hiddenToo || IsWindowVisible(hwnd)) && (*d->match)(hwnd)) {
    d->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// The caller builds `what` before the call even when the condition holds, so it must be valid to
// evaluate in both cases.
void Check(bool condition, const std::string& what) {
  if (!condition) throw Failure{what};
}

void CheckEqual(const std::string& actual, const std::string& expected, const std::string& what) {
  if (actual != expected) throw Failure{what + ": got \"" + actual + "\", expected \"" + expected + "\""};
}

// With `below` as "a\\b" the programs live in root\a\b, while root is the uniquely named temporary
// folder.
Folder::Folder(const std::string& source, const std::string& below) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // The process id separates harness runs going on at once, and the serial separates the folders
  // within one run.
  static int serial = 0;
  wchar_t name[64];
  wsprintfW(name, L"orvane-e2e-%lu-%d", GetCurrentProcessId(), ++serial);
  const std::wstring root = std::wstring(temp) + name;
  std::wstring dest = root;
  CreateDirectoryW(root.c_str(), nullptr);
  // Split after the conversion to UTF-16: the second byte of a GBK character can equal '\\', and a
  // split by bytes would cut such a character in two.
  const std::wstring levels = W(below);
  // For "a\\b": start 0 finds the separator at 1 and makes root\a; start 2 finds none, so min
  // gives the size 3 and root\a\b is made; start 4 ends the loop.
  for (size_t start = 0; start < levels.size();) {
    const size_t end = std::min(levels.find(L'\\', start), levels.size());
    dest += L"\\" + levels.substr(start, end - start);
    CreateDirectoryW(dest.c_str(), nullptr);
    start = end + 1;
  }
  CopyTree(W(source), dest);
  root_ = gbk::FromWide(root);
  path_ = gbk::FromWide(dest);
}

// Removes from root_, not path_, so the levels made for `below` go too. A program still running
// would hold its own executable file open.
Folder::~Folder() { RemoveTree(W(root_)); }

// A failed read gives "<missing>" instead of throwing, so a comparison in a case reports it as the
// actual content.
std::string Folder::Read(const std::string& relative) const {
  std::string data;
  return files::ReadWhole(path_ + "\\" + relative, data) ? data : "<missing>";
}

void Folder::Write(const std::string& relative, const std::string& data) const {
  files::WriteWhole(path_ + "\\" + relative, data);
}

bool Folder::Exists(const std::string& relative) const { return files::Exists(path_ + "\\" + relative); }

Program::Program(const Folder& folder, const std::string& exe, const std::string& arguments,
                 const std::string& directory) {
  // Quoted because the path can hold blanks, which would otherwise end the program name early.
  std::wstring cmd = L"\"" + W(folder.Path() + "\\" + exe) + L"\"";
  if (!arguments.empty()) cmd += L" " + W(arguments);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  const std::wstring current = W(directory.empty() ? folder.Path() : directory);
  // CreateProcessW may write into the command line, hence the modifiable buffer &cmd[0].
  BOOL ok = CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, current.c_str(), &si, &info_);
  if (!ok) {
    // Seen once under a heavily loaded machine, and not again in the same case: said, and tried
    // once more, so that a program that cannot start at all still fails the case.
    std::printf("  starting %s failed with error %lu; trying once more\n", exe.c_str(), GetLastError());
    Sleep(500);
    ok = CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, current.c_str(), &si, &info_);
  }
  Check(ok != FALSE, "cannot start " + exe + " (error " + std::to_string(GetLastError()) + ")");
  // Returns once the process first waits for input, or after 10 seconds. It does not promise a
  // particular window; the Wait functions look for that.
  WaitForInputIdle(info_.hProcess, 10000);
}

Program::~Program() {
  if (!info_.hProcess) return;
  if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
    // TerminateProcess only starts the ending. The wait after it lets the process release its
    // files before the Folder is removed.
    TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hProcess);
  CloseHandle(info_.hThread);
}

bool Program::WaitExit(DWORD milliseconds) {
  return WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

namespace {

// Waits for a top-level window of process `pid` (0: any process) that `match` accepts.
HWND WaitTopLevel(DWORD pid, const std::function<bool(HWND)>& match, bool hiddenToo, const std::string& what,
                  DWORD timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        // Built anew for each poll, so a window found in one pass is never carried over from an
        // earlier one.
        FindData d{pid, &match, nullptr, hiddenToo};
        EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&d));
        found = d.found;
        return found != nullptr;
      },
      timeout);
  Check(found != nullptr, "no window: " + what);
  return found;
}

// The ids are copied into a vector owned by the predicate, since an initializer_list does not keep
// its elements alive. GetDlgItem looks at direct children only, so nested controls do not count.
std::function<bool(HWND)> HasControls(std::initializer_list<int> ids) {
  return [wanted = std::vector<int>(ids)](HWND h) {
    for (int id : wanted)
      if (!GetDlgItem(h, id)) return false;
    return true;
  };
}

}  // namespace

HWND Program::WaitWindow(const std::function<bool(HWND)>& match, const std::string& what,
                         DWORD timeout) const {
  return WaitTopLevel(info_.dwProcessId, match, false, what, timeout);
}

HWND Program::WaitAnyWindow(const std::function<bool(HWND)>& match, const std::string& what,
                            DWORD timeout) const {
  return WaitTopLevel(info_.dwProcessId, match, true, what, timeout);
}

std::vector<HWND> OtherDialogs(DWORD process, const std::vector<HWND>& own) {
  // Holding `own` by reference is enough, because EnumWindows finishes before this function
  // returns.
  struct Search {
    DWORD process;
    const std::vector<HWND>& own;
    std::vector<HWND> found;
  } search{process, own, {}};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        DWORD pid = 0;
        GetWindowThreadProcessId(h, &pid);
        wchar_t cls[32];
        GetClassNameW(h, cls, 32);
        if (pid == s->process && IsWindowVisible(h) && lstrcmpW(cls, L"#32770") == 0 &&
            std::find(s->own.begin(), s->own.end(), h) == s->own.end())
          s->found.push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A message box saying Saved and a dialog captioned Open give: Saved; dialog "Open". An empty list
// gives an empty string.
std::string DialogTexts(const std::vector<HWND>& dialogs) {
  std::string said;
  for (HWND d : dialogs) {
    HWND text = GetDlgItem(d, 0xFFFF);  // a message box's text
    said += (said.empty() ? "" : "; ") + (text ? Text(text) : "dialog \"" + Text(d) + "\"");
  }
  return said;
}

HWND WaitDialogAnywhere(std::initializer_list<int> ids, const std::string& what, DWORD timeout) {
  return WaitTopLevel(0, HasControls(ids), false, what, timeout);
}

HWND Program::WaitDialog(std::initializer_list<int> ids, const std::string& what) const {
  return WaitWindow(HasControls(ids), what);
}

namespace {

// The texts of a message box: its static controls.
bool ShowsText(HWND box, const std::wstring& text) {
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t cls[32];
    GetClassNameW(c, cls, 32);
    if (lstrcmpiW(cls, L"Static") != 0) continue;
    if (Text(c) == gbk::FromWide(text)) return true;
  }
  return false;
}

bool IsDialogClass(HWND h) {
  wchar_t cls[32];
  GetClassNameW(h, cls, 32);
  return lstrcmpW(cls, L"#32770") == 0;
}

}  // namespace

// The box is found by its whole text, not a part of it, and must be visible.
void Program::AnswerMessage(const std::string& text, int button, DWORD timeout) const {
  const std::wstring wanted = W(text);
  HWND box = WaitWindow([&](HWND h) { return IsDialogClass(h) && ShowsText(h, wanted); },
                        "message box \"" + text + "\"", timeout);
  // Posts the notification the button itself would send to its dialog.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
  // Lets the box disappear before the next step, so that a following box with the same text is not
  // confused with it. The wait's result is not checked.
  WaitUntil([&] { return !IsWindow(box); });
}

std::string Between(const std::string& data, const std::string& open, const std::string& close) {
  const size_t start = data.find(open);
  if (start == std::string::npos) return "<none>";
  const size_t end = data.find(close, start + open.size());
  if (end == std::string::npos) return "<none>";
  return data.substr(start + open.size(), end - start - open.size());
}

std::string Text(HWND hwnd) {
  // Sent, not GetWindowText: that does not ask a control of another process for its text.
  const LRESULT n = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  // One more than the length, because WM_GETTEXT counts the terminating null in its buffer size.
  // The resize then cuts to what was really copied, as the reported length may be larger.
  std::wstring s(static_cast<size_t>(n) + 1, L'\0');
  s.resize(static_cast<size_t>(
      SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(&s[0]))));
  return gbk::FromWide(s);
}

std::string ItemText(HWND dialog, int id) { return Text(GetDlgItem(dialog, id)); }

// Reads at most 511 characters; longer text is cut.
std::string StoredText(HWND hwnd) {
  wchar_t text[512];
  const int n = InternalGetWindowText(hwnd, text, 512);
  return gbk::FromWide(std::wstring(text, static_cast<size_t>(n)));
}

// One block in the other process holds the item, followed by room for 512 characters. `text` and
// `capacity` must point into `item` itself: they are filled in before the item is copied across,
// so the control sees a buffer address valid in its own process. The item has this program's
// layout, so both programs need the same pointer size.
std::string TextInOtherProgram(HWND control, UINT message, WPARAM wParam, void* item, size_t itemSize,
                               wchar_t** text, int* capacity) {
  DWORD id = 0;
  GetWindowThreadProcessId(control, &id);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
  Check(process != nullptr, "the other program's memory can be reached");
  constexpr int kChars = 512;
  auto* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, itemSize + kChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
  *capacity = kChars;
  *text = reinterpret_cast<wchar_t*>(remote + itemSize);
  WriteProcessMemory(process, remote, item, itemSize, nullptr);
  SendMessageW(control, message, wParam, reinterpret_cast<LPARAM>(remote));
  // Zeroed, and read one character short of its size, so the text stays terminated at 511
  // characters.
  wchar_t buffer[kChars] = L"";
  ReadProcessMemory(process, remote + itemSize, buffer, sizeof buffer - sizeof(wchar_t), nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return gbk::FromWide(buffer);
}

void SetItemText(HWND dialog, int id, const std::string& text) {
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(W(text).c_str()));
}

// "一行\r\n两行" posts five characters, the CR standing for Enter. They go straight to the control,
// which therefore needs no focus.
void Type(HWND control, const std::string& text) {
  for (wchar_t c : W(text)) {
    if (c == L'\n') continue;  // a CR LF pair is one Enter key
    PostMessageW(control, WM_CHAR, c, 1);
  }
  Settle(control);
}

void PostKey(HWND control, int virtualKey) {
  PostMessageW(control, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
  // A key-up has bits 30 and 31 set, for a key that was down and is now released; the low 1 is the
  // repeat count.
  PostMessageW(control, WM_KEYUP, static_cast<WPARAM>(virtualKey), 0xC0000001);
}

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> in;
  for (WORD k : keys) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = k;
    in.push_back(i);
  }
  // The iterator is decremented in the body, so Ctrl and A go down in that order and come up as A,
  // then Ctrl.
  for (auto it = keys.end(); it != keys.begin();) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = *--it;
    i.ki.dwFlags = KEYEVENTF_KEYUP;
    in.push_back(i);
  }
  // One call for the whole sequence, so that no other input gets in between its events.
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  Sleep(200);  // the system delivers them to the windows in its own time
}

void Click(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  Check(c != nullptr, "no control " + std::to_string(id));
  // Posted to the control at client point 2, 2, whatever covers it on screen; ClickWithMouse is
  // the one that depends on what lies on top.
  PostMessageW(c, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageW(c, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

void ClickWithMouse(HWND dialog, int id) {
  RECT r{};
  Check(GetWindowRect(GetDlgItem(dialog, id), &r), "no control " + std::to_string(id));
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void ClickAt(int x, int y) {
  // The button events carry no position and act where the cursor is, so it is moved first.
  SetCursorPos(x, y);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof in[0]);
  Sleep(200);  // the system delivers them in its own time
}

void ClickButton(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  Check(c != nullptr, "no control " + std::to_string(id));
  // Posted, not sent: a click that opens a message box would hold a sent message until the box
  // closed, and the case could not go on to AnswerMessage.
  PostMessageW(c, BM_CLICK, 0, 0);
}

void Settle(HWND hwnd) {
  // A sent message is handled before the messages posted ahead of it, so two round trips with a pause
  // between only give posted messages a moment; a case that needs their effect waits for it
  // (ItemTextOnce, WaitUntil).
  DWORD_PTR r;
  // The time limit keeps a hung window from blocking the harness for good.
  SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &r);
  Sleep(50);
  SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &r);
}

bool Answers(HWND hwnd, DWORD timeout) {
  DWORD_PTR r;
  return SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, timeout, &r) != 0;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeout) {
  // The condition is tested before the clock, so a timeout of 0 still gets one test. The unsigned
  // subtraction holds when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives 32. A timeout
  // returns false and does not throw.
  const DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > timeout) return false;
    Sleep(50);
  }
}

// Returns the last text read even on a timeout, so CheckEqual can show what was there.
std::string ItemTextOnce(HWND dialog, int id, const std::string& expected, DWORD timeout) {
  std::string text;
  WaitUntil([&] { return (text = ItemText(dialog, id)) == expected; }, timeout);
  return text;
}

// GetFocus would answer only for the calling thread. The result is null when nothing in that
// thread has the focus.
HWND FocusIn(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

SIZE WindowSize(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return {r.right - r.left, r.bottom - r.top};
}

void SetShotFolder(const std::string& folder) { g_shotFolder = folder; }

void Screenshot(const std::string& name, std::initializer_list<HWND> windows) {
  if (g_shotFolder.empty()) return;
  Sleep(300);  // let the windows finish painting
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (windows.size() > 0) {
    // UnionRect ignores an empty rectangle, so the first window's own bounds become the start.
    RECT all{};
    for (HWND window : windows) {
      RECT r;
      GetWindowRect(window, &r);
      UnionRect(&all, &all, &r);
    }
    InflateRect(&all, 12, 12);
    // Clips to the primary screen, the area set above.
    IntersectRect(&area, &area, &all);
  }
  const int w = area.right - area.left, h = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A positive height makes the rows run bottom-up, the usual order in a bitmap file, so the bits
  // can be written as they are.
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  BitBlt(mem, 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
  SelectObject(mem, old);
  // Each row is padded to a multiple of 4 bytes: a width of 101 needs 303 bytes and takes 304.
  const DWORD size = ((static_cast<DWORD>(w) * 3 + 3) & ~3u) * static_cast<DWORD>(h);
  BITMAPFILEHEADER fh{};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
  fh.bfSize = fh.bfOffBits + size;
  std::string data(reinterpret_cast<const char*>(&fh), sizeof fh);
  data.append(reinterpret_cast<const char*>(&bi.bmiHeader), sizeof bi.bmiHeader);
  data.append(static_cast<const char*>(bits), size);
  files::WriteWhole(g_shotFolder + "\\" + name + ".bmp", data);
  // A bitmap still selected into a device context cannot be deleted, which is why the old one was
  // put back first.
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

// A static inside the function exists from the first call on. Register objects in other source
// files run before main in no fixed order, so a plain global might not be constructed yet.
std::vector<Case>& Cases() {
  static std::vector<Case> cases;
  return cases;
}

}  // namespace e2e

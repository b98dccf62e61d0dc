#pragma once
// The end-to-end harness: runs the real programs from a fresh copy of the program folder, finds
// their windows and controls by id, types and clicks, answers message boxes by their text, and
// checks files. Text is GBK as everywhere in the project.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// Thrown by the checks; ends the current case as failed.
struct Failure {
  std::string what;
};

void Check(bool condition, const std::string& what);
void CheckEqual(const std::string& actual, const std::string& expected, const std::string& what);

class Program;

// One case's world: its own copy of the program folder, in a new temporary folder or in folders
// `below` it (a relative path such as "a\\b").
class Folder {
 public:
  explicit Folder(const std::string& source, const std::string& below = "");
  ~Folder();
  const std::string& Path() const { return path_; }
  std::string Read(const std::string& relative) const;  // "<missing>" when absent
  void Write(const std::string& relative, const std::string& data) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string root_;
  std::string path_;
};

class Program {
 public:
  // Starts `exe` (relative to the folder) with `arguments`, in `directory` (the folder when empty).
  Program(const Folder& folder, const std::string& exe, const std::string& arguments,
          const std::string& directory = "");
  ~Program();  // ends the process if it still runs

  DWORD Id() const { return info_.dwProcessId; }
  bool WaitExit(DWORD milliseconds);

  // A visible top-level window of the process that `match` accepts, waiting up to `timeout` ms.
  HWND WaitWindow(const std::function<bool(HWND)>& match, const std::string& what,
                  DWORD timeout = 10000) const;
  // The same, hidden windows included.
  HWND WaitAnyWindow(const std::function<bool(HWND)>& match, const std::string& what,
                     DWORD timeout = 10000) const;
  // A window that has a child control with each of `ids`.
  HWND WaitDialog(std::initializer_list<int> ids, const std::string& what) const;
  // A message box showing `text`; answered with `button` (IDOK, IDYES, ...).
  void AnswerMessage(const std::string& text, int button = IDOK, DWORD timeout = 10000) const;

 private:
  PROCESS_INFORMATION info_{};
};

// The dialogs of process `process` on screen but `own`: message boxes, file dialogs and the like.
std::vector<HWND> OtherDialogs(DWORD process, const std::vector<HWND>& own);
// What `dialogs` say, for a failure: a message box's text, another dialog's caption.
std::string DialogTexts(const std::vector<HWND>& dialogs);

// A visible top-level window of any process with a child control with each of `ids`.
HWND WaitDialogAnywhere(std::initializer_list<int> ids, const std::string& what, DWORD timeout = 10000);

// Window helpers.
// The text between `open` and `close` in `data`, or "<none>".
std::string Between(const std::string& data, const std::string& open, const std::string& close);
std::string Text(HWND hwnd);
std::string ItemText(HWND dialog, int id);
// The text a window holds, read without a message: it also reads a window whose thread is busy.
std::string StoredText(HWND hwnd);
void SetItemText(HWND dialog, int id, const std::string& text);
// The text a control of another program gives through `message` for `item` (an LVITEMW or TVITEMW
// with its other fields set): the item and its text buffer must be in that program's memory.
std::string TextInOtherProgram(HWND control, UINT message, WPARAM wParam, void* item, size_t itemSize,
                               wchar_t** text, int* capacity);
template <typename Item>
std::string ItemTextInOtherProgram(HWND control, UINT message, WPARAM wParam, Item item) {
  return TextInOtherProgram(control, message, wParam, &item, sizeof item, &item.pszText, &item.cchTextMax);
}
void Type(HWND control, const std::string& text);  // posts characters, as a keyboard would
void PostKey(HWND control, int virtualKey);        // a key-down as a keyboard would
// Presses the keys together and lets them go in the reverse order, through the system's input,
// where system-wide hot keys are caught.
void PressKeys(std::initializer_list<WORD> keys);
// A press and release of the left mouse button over the middle of the control, as a user's
// click: the system gives it to the window there only when that window takes input.
void ClickWithMouse(HWND dialog, int id);
void ClickAt(int x, int y);                        // the mouse's left button at screen point x, y
void Click(HWND dialog, int id);                   // mouse press and release on a control
void ClickButton(HWND dialog, int id);             // a push button or check box
// Gives the window's thread a moment for the input posted to it; it can return with some still queued.
void Settle(HWND hwnd);
// Whether the window's thread handles a message within `timeout` ms (a busy window does not).
bool Answers(HWND hwnd, DWORD timeout);
bool WaitUntil(const std::function<bool()>& condition, DWORD timeout = 5000);
// The control's text once it reads `expected`, or as it reads after `timeout` ms. Keys posted to a
// control are handled in the window's own time: a message sent to it is handled before them, so
// Settle can return while some are still queued (on a busy machine, often).
std::string ItemTextOnce(HWND dialog, int id, const std::string& expected, DWORD timeout = 5000);
// The window that has the keyboard focus in `window`'s thread.
HWND FocusIn(HWND window);
SIZE WindowSize(HWND hwnd);

// Saves a picture of `windows` and a little around them (or of the whole screen) as `name`.bmp
// into the shots folder, if one was given.
void Screenshot(const std::string& name, std::initializer_list<HWND> windows = {});
inline void Screenshot(const std::string& name, HWND window) { Screenshot(name, {window}); }
void SetShotFolder(const std::string& folder);

struct Case {
  const char* name;
  void (*run)(const std::string& programFolder);
};
std::vector<Case>& Cases();
struct Register {
  Register(const char* name, void (*run)(const std::string&)) { Cases().push_back({name, run}); }
};

}  // namespace e2e

#define E2E_CASE(name)                                      \
  static void name(const std::string& programFolder);       \
  static ::e2e::Register name##_registration(#name, &name); \
  static void name(const std::string& programFolder)

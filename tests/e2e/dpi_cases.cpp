// The programs on a screen of 96 and of 144 DPI (Wine's LogPixels, read by every program started
// after it is set): the same layout half again as large, the bar's buttons drawn for the DPI, and
// no control or text cut.
#include <cstdlib>
#include <tuple>

#include "bar_steps.h"
#include "jotline/jot_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "text/wide.h"

namespace {

using namespace e2e;

const wchar_t* const kDesktopKey = L"Control Panel\\Desktop";

// The current user's LogPixels set to `dpi` for the life of the object, then put back.
class ScreenDpi {
 public:
  explicit ScreenDpi(DWORD dpi) {
    RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
    DWORD size = sizeof old_;
    had_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) ==
           ERROR_SUCCESS;
    Check(RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi) ==
              ERROR_SUCCESS,
          "LogPixels set");
  }
  ~ScreenDpi() {
    if (had_)
      RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_), sizeof old_);
    else
      RegDeleteValueW(key_, L"LogPixels");
    RegCloseKey(key_);
  }

 private:
  HKEY key_ = nullptr;
  DWORD old_ = 0;
  bool had_ = false;
};

// The driver sees the programs' windows in their own pixels, as a per-monitor aware program.
// (The call and its context, (HANDLE)-4, are Windows 10's: the build names Windows 7's interface.)
void SeeRealPixels() {
  using SetContext = HANDLE WINAPI(HANDLE);
  auto* set = reinterpret_cast<SetContext*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
  Check(set != nullptr, "SetThreadDpiAwarenessContext exists");
  set(reinterpret_cast<HANDLE>(-4));
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Every visible control of `dialog` lies inside its client area, and every label's and button's
// text fits its control's width in the control's own font.
void CheckNothingCut(HWND dialog, const std::string& what) {
  RECT client;
  GetClientRect(dialog, &client);
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  HDC dc = GetDC(dialog);
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    RECT r;
    GetWindowRect(c, &r);
    const std::string control = what + ", control " + std::to_string(GetDlgCtrlID(c));
    Check(r.left >= client.left && r.top >= client.top && r.right <= client.right && r.bottom <= client.bottom,
          control + " at " + Describe(r) + " lies outside the client area " + Describe(client));
    wchar_t cls[32];
    GetClassNameW(c, cls, 32);
    const LONG style = GetWindowLongW(c, GWL_STYLE);
    const bool label = lstrcmpiW(cls, L"Static") == 0 && (style & SS_TYPEMASK) <= SS_RIGHT;
    const LONG kind = style & BS_TYPEMASK;
    const bool button = lstrcmpiW(cls, L"Button") == 0 && kind != BS_GROUPBOX && kind != BS_OWNERDRAW;
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(c)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(c, &text[0], static_cast<int>(text.size()))));
    if ((!label && !button) || text.empty()) continue;
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0)));
    RECT inside;
    GetClientRect(c, &inside);
    const bool box = button && kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON;
    // A check box's or radio button's text stands right of its box.
    if (box) inside.right -= GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    // A control one line high must hold the text on that line; a taller label may wrap it over its
    // lines, the last line's leading left out.
    const bool oneLine = inside.bottom - inside.top < 2 * tm.tmHeight;
    RECT need = inside;
    DrawTextW(dc, text.c_str(), -1, &need, DT_CALCRECT | (oneLine ? DT_SINGLELINE : DT_WORDBREAK));
    SelectObject(dc, old);
    Check(need.right <= inside.right && (oneLine || need.bottom - tm.tmInternalLeading <= inside.bottom),
          control + " cuts its text \"" + gbk::FromWide(text) + "\": it needs " + Describe(need) + " in " +
              Describe(inside));
  }
  ReleaseDC(dialog, dc);
}

struct Sizes {
  SIZE bar, notes, jotSettings, jotInput;
};

// The button artwork drawn for the screen: `width` pixels wide at 96 DPI, half again at 144.
void CheckDrawnFor(int dpi, HWND button, int width, const std::string& what) {
  CheckEqual(std::to_string(WindowSize(button).cx), std::to_string(dpi >= 132 ? (width * 3 + 1) / 2 : width),
             what + "'s width at " + std::to_string(dpi) + " DPI");
}

// Shows the bar, the notes panel, Jotline's settings dialog and its input window at `dpi`, checks
// them and keeps their pictures as <name>-<dpi>.
Sizes ShowAt(const std::string& programFolder, int dpi) {
  const ScreenDpi screen(static_cast<DWORD>(dpi));
  const Folder f(programFolder);
  const std::string suffix = "-" + std::to_string(dpi);
  Sizes s{};
  {
    Program p(f, "Orvane.exe", "");
    HWND bar = WaitBar(p);
    CheckDrawnFor(dpi, GetDlgItem(bar, IDC_BAR_NOTES), 51, "the notes button");
    CheckNothingCut(bar, "the bar");
    HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
    CheckNothingCut(panel, "the notes panel");
    Screenshot("orvane-bar" + suffix, bar);
    Screenshot("orvane-notes" + suffix, {bar, panel});
    s.bar = WindowSize(bar);
    s.notes = WindowSize(panel);
    ExitBar(p, bar);
  }
  {
    Program jot(f, "tools\\jotline\\jotline.exe", "-C tools\\jotline\\orvane.jotline.conf");
    HWND settings = jot.WaitDialog({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "Jotline's settings dialog");
    Settle(settings);
    CheckNothingCut(settings, "Jotline's settings dialog");
    Screenshot("jotline-settings" + suffix, settings);
    s.jotSettings = WindowSize(settings);
  }
  Program jot(f, "tools\\jotline\\jotline.exe", "-S -C tools\\jotline\\orvane.jotline.conf");
  HWND input = jot.WaitDialog({IDC_INPUT_TEXT, IDC_INPUT_SIZE}, "Jotline's input window");
  Settle(input);
  CheckDrawnFor(dpi, GetDlgItem(input, IDC_INPUT_QUIT), 15, "Jotline's quit button");
  CheckNothingCut(input, "Jotline's input window");
  Screenshot("jotline-input" + suffix, input);
  s.jotInput = WindowSize(input);
  return s;
}

// `large` is `small` half again as large, give or take what the font's own metrics make of it.
void CheckHalfAgain(SIZE small, SIZE large, const std::string& what) {
  for (const auto& [a, b, side] : {std::tuple{small.cx, large.cx, "width"}, std::tuple{small.cy, large.cy, "height"}})
    Check(std::abs(b * 2 - a * 3) <= a * 3 / 10,
          what + "'s " + side + " is " + std::to_string(b) + " at 144 DPI against " + std::to_string(a) + " at 96");
}

}  // namespace

E2E_CASE(dpi_144_shows_the_same_layout_half_again_as_large_and_nothing_cut) {
  SeeRealPixels();
  const Sizes at96 = ShowAt(programFolder, 96);
  const Sizes at144 = ShowAt(programFolder, 144);
  CheckHalfAgain(at96.bar, at144.bar, "the bar");
  CheckHalfAgain(at96.notes, at144.notes, "the notes panel");
  CheckHalfAgain(at96.jotSettings, at144.jotSettings, "Jotline's settings dialog");
  CheckHalfAgain(at96.jotInput, at144.jotInput, "Jotline's input window");
}

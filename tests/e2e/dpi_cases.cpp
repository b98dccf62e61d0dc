// The programs on a screen of 96 and of 144 DPI (Wine's LogPixels, read by every program started
// after it is set): the same layout half again as large, the bar's buttons drawn for the DPI, and
// no control or text cut.
#include <cstdlib>
#include <tuple>

#include "bar_steps.h"
#include "jotline/jot_ids.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/toolbox/toolbox_ids.h"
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

// The width a check box or radio button takes left of its text on a screen of `dpi`.
int BoxWidth(int dpi) {
  using ForDpi = int WINAPI(int, UINT);
  static auto* const forDpi = reinterpret_cast<ForDpi*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
  Check(forDpi != nullptr, "GetSystemMetricsForDpi exists");
  return forDpi(SM_CXMENUCHECK, static_cast<UINT>(dpi)) + forDpi(SM_CXEDGE, static_cast<UINT>(dpi));
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The font the dialog manager gives the controls of a dialog made from template `id` of the program
// `exe`, on a screen of `dpi` (the controls' DPI): the template's face, point size, weight and
// slant. The driver makes its own, since the handle a control of another process answers to
// WM_GETFONT means nothing here.
class TemplateFont {
 public:
  TemplateFont(const std::string& exe, int id, int dpi) : dpi_(dpi) {
    HMODULE module = LoadLibraryExW(gbk::ToWide(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    Check(module != nullptr, "the resources of " + exe + " open");
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));  // a dialog template
    const auto* at = found ? static_cast<const WORD*>(LockResource(LoadResource(module, found))) : nullptr;
    const std::string what = exe + "'s dialog template " + std::to_string(id);
    Check(at != nullptr && at[0] == 1 && at[1] == 0xFFFF, what + " is an extended one");
    Check((*reinterpret_cast<const DWORD*>(at + 6) & DS_SETFONT) != 0, what + " names its font");
    at += 13;  // past the version, signature, help id, styles, item count, place and size
    for (int names = 0; names < 3; ++names)  // the menu, the class and the caption
      if (*at == 0xFFFF)
        at += 2;
      else
        while (*at++) {
        }
    const int points = at[0], weight = at[1];
    const BYTE italic = LOBYTE(at[2]);
    font_ = CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, italic, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                        PROOF_QUALITY, FF_DONTCARE, reinterpret_cast<const wchar_t*>(at + 3));
    FreeLibrary(module);
    Check(font_ != nullptr, "the font of " + what + " is made");
  }
  ~TemplateFont() { DeleteObject(font_); }
  TemplateFont(const TemplateFont&) = delete;
  TemplateFont& operator=(const TemplateFont&) = delete;
  HFONT Handle() const { return font_; }
  int Dpi() const { return dpi_; }

 private:
  int dpi_;
  HFONT font_ = nullptr;
};

// Every visible control of `dialog` lies inside its client area, and every label's and button's
// text fits its control's width in `font`, the one its dialog gives it, and the check boxes and
// radio buttons drawn at the font's DPI.
void CheckNothingCut(HWND dialog, const TemplateFont& font, const std::string& what) {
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
    HGDIOBJ old = SelectObject(dc, font.Handle());
    RECT inside;
    GetClientRect(c, &inside);
    const bool box = button && kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON;
    // A check box's or radio button's text stands right of its box.
    if (box) inside.right -= BoxWidth(font.Dpi());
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
  SIZE bar, notes, launch, toolBox, about, jotSettings, jotInput;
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
  const std::string jotExe = "tools\\jotline\\jotline.exe";
  const std::string orvane = f.Path() + "\\Orvane.exe", jotline = f.Path() + "\\" + jotExe;
  Sizes s{};
  {
    Program p(f, "Orvane.exe", "");
    HWND bar = WaitBar(p);
    CheckDrawnFor(dpi, GetDlgItem(bar, IDC_BAR_NOTES), 51, "the notes button");
    CheckNothingCut(bar, TemplateFont(orvane, IDD_SHELL_BAR, dpi), "the bar");
    HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
    CheckNothingCut(panel, TemplateFont(orvane, IDD_NOTES, dpi), "the notes panel");
    Screenshot("orvane-bar" + suffix, bar);
    Screenshot("orvane-notes" + suffix, {bar, panel});
    s.bar = WindowSize(bar);
    s.notes = WindowSize(panel);

    HWND launch = OpenPanel(p, bar, IDC_BAR_LAUNCH, {IDC_LAUNCH_GENERAL, IDC_LAUNCH_LIST}, "the quick launch panel");
    Settle(launch);
    CheckDrawnFor(dpi, GetDlgItem(launch, IDC_LAUNCH_GENERAL), 50, "the launch strip's first button");
    CheckDrawnFor(dpi, GetDlgItem(launch, IDC_LAUNCH_COLLAPSE), 50, "the launch strip's collapse button");
    Screenshot("orvane-launch" + suffix, {bar, launch});
    s.launch = WindowSize(launch);
    HWND box = OpenPanel(p, bar, IDC_BAR_TOOLS, {IDC_TOOL_JOTLINE}, "the tool box");
    Settle(box);
    CheckDrawnFor(dpi, GetDlgItem(box, IDC_TOOL_JOTLINE), 80, "the tool box's button");
    Screenshot("orvane-toolbox" + suffix, {bar, box});
    s.toolBox = WindowSize(box);

    PostMessageW(bar, WM_COMMAND, ID_CMD_ABOUT, 0);
    HWND about = p.WaitWindow([&](HWND h) { return h != bar && !GetWindow(h, GW_CHILD); }, "the About box");
    Settle(about);
    Screenshot("orvane-about" + suffix, about);
    s.about = WindowSize(about);
    PostMessageW(about, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    // 130 steps of at least 5 ms, each redrawn: a busy machine takes seconds.
    Check(WaitUntil([&] { return !IsWindow(about); }, 30000), "the About box closes after its narrowing");
    Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "the bar comes back");
    ExitBar(p, bar);
  }
  {
    Program jot(f, jotExe, "-C tools\\jotline\\orvane.jotline.conf");
    HWND settings = jot.WaitDialog({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "Jotline's settings dialog");
    Settle(settings);
    CheckNothingCut(settings, TemplateFont(jotline, IDD_JOT_SETUP, dpi), "Jotline's settings dialog");
    Screenshot("jotline-settings" + suffix, settings);
    s.jotSettings = WindowSize(settings);
  }
  Program jot(f, jotExe, "-S -C tools\\jotline\\orvane.jotline.conf");
  HWND input = jot.WaitDialog({IDC_INPUT_TEXT, IDC_INPUT_SIZE}, "Jotline's input window");
  Settle(input);
  CheckDrawnFor(dpi, GetDlgItem(input, IDC_INPUT_QUIT), 15, "Jotline's quit button");
  CheckNothingCut(input, TemplateFont(jotline, IDD_JOT_INPUT, dpi), "Jotline's input window");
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
  CheckHalfAgain(at96.launch, at144.launch, "the quick launch panel");
  CheckHalfAgain(at96.toolBox, at144.toolBox, "the tool box");
  CheckHalfAgain(at96.about, at144.about, "the About box");
  CheckHalfAgain(at96.jotSettings, at144.jotSettings, "Jotline's settings dialog");
  CheckHalfAgain(at96.jotInput, at144.jotInput, "Jotline's input window");
}

// What a user reaches for first in the bar's windows: the tooltip over a button, Esc on the About
// box, and Tab going round every control of a panel.
#include <set>

#include "bar_steps.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

const char* const kExe = "Orvane.exe";

// Puts the mouse pointer on the middle of `window`, as the user moving the mouse does.
void PointAt(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = ((r.left + r.right) / 2) * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  move.mi.dy = ((r.top + r.bottom) / 2) * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &move, sizeof move);
}

bool IsTip(HWND h) {
  wchar_t name[32];
  return GetClassNameW(h, name, 32) && lstrcmpiW(name, L"tooltips_class32") == 0;
}

// Rests the mouse on the control and returns the tooltip that opens over it, after a picture of
// the window with its tip.
HWND TipOver(const Program& p, HWND window, int id, const std::string& shot) {
  PointAt(GetDlgItem(window, id));
  HWND tip = p.WaitWindow(IsTip, "the tip of control " + std::to_string(id), 5000);
  Screenshot(shot, {window, tip});
  return tip;
}

// Whether a tip of process `id` is shown.
bool TipShown(DWORD id) {
  struct Search {
    DWORD id;
    bool shown;
  } search{id, false};
  EnumWindows(
      [](HWND h, LPARAM l) -> BOOL {
        auto* s = reinterpret_cast<Search*>(l);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        if (owner == s->id && IsTip(h) && IsWindowVisible(h)) s->shown = true;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.shown;
}

// Takes the pointer away from the program's windows, and its tip with it.
void PointAway(const Program& p) {
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = move.mi.dy = 65535;
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &move, sizeof move);
  Check(WaitUntil([&] { return !TipShown(p.Id()); }), "the tip goes with the pointer");
}

// The control of `panel` that has the focus (a combo box for the edit box inside it); 0 for none.
int FocusedId(HWND panel) {
  HWND focus = FocusIn(panel);
  while (focus && GetParent(focus) && GetParent(focus) != panel) focus = GetParent(focus);
  return focus && GetParent(focus) == panel ? GetDlgCtrlID(focus) : 0;
}

// Presses Tab from the first control round the panel and checks that it comes to every control
// that is a tab stop, shown and enabled, and back to the first.
void CheckTabGoesRound(HWND panel, int first, const std::string& what) {
  std::set<int> stops;
  for (HWND c = GetWindow(panel, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if ((GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(c) && IsWindowEnabled(c))
      stops.insert(GetDlgCtrlID(c));
  Check(stops.count(first) != 0, what + ": control " + std::to_string(first) + " is a tab stop");
  SendMessageW(panel, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(panel, first)), TRUE);
  Check(WaitUntil([&] { return FocusedId(panel) == first; }), what + ": the first control takes the focus");
  std::set<int> reached{first};
  for (size_t k = 0; k < stops.size(); ++k) {
    const int before = FocusedId(panel);
    PostKey(FocusIn(panel), VK_TAB);
    if (stops.size() == 1) {
      Settle(panel);  // the only stop keeps the focus
    } else {
      Check(WaitUntil([&] { return FocusedId(panel) != before; }),
            what + ": Tab leaves control " + std::to_string(before));
    }
    reached.insert(FocusedId(panel));
  }
  Check(reached == stops, what + ": Tab reaches " + std::to_string(reached.size()) + " of the " +
                              std::to_string(stops.size()) + " controls");
  CheckEqual(std::to_string(FocusedId(panel)), std::to_string(first), what + ": Tab comes back to the first");
}

}  // namespace

E2E_CASE(reach_a_tip_tells_what_a_symbol_button_does) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  CheckEqual(Text(TipOver(p, bar, IDC_BAR_NOTES, "orvane-tip-bar")), "记事", "the notes button's tip");
  PointAway(p);
  HWND notes = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
  CheckEqual(Text(TipOver(p, notes, IDC_NOTE_SAVE, "orvane-tip-notes-save")), "保存 (Ctrl+S)",
             "the save button's tip");
  PointAway(p);
  HWND launch = OpenPanel(p, bar, IDC_BAR_LAUNCH, {IDC_LAUNCH_LIST, IDC_LAUNCH_STUDY}, "the launch panel");
  CheckEqual(Text(TipOver(p, launch, IDC_LAUNCH_STUDY, "orvane-tip-launch")), "学习程序",
             "a category button's tip");
  PointAway(p);
  ExitBar(p, bar);
}

E2E_CASE(reach_escape_closes_the_about_box) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  PostMessageW(bar, WM_COMMAND, ID_CMD_ABOUT, 0);
  HWND about = p.WaitWindow([&](HWND h) { return h != bar && !IsTip(h) && !GetWindow(h, GW_CHILD); },
                            "the About box");
  Settle(about);
  Sleep(500);
  Check(IsWindow(about) != FALSE, "the About box stays until it is told to go");
  PressKeys({VK_ESCAPE});
  Check(WaitUntil([&] { return !IsWindow(about); }), "Esc closes the About box");
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "the bar comes back");
  ExitBar(p, bar);
}

E2E_CASE(reach_tab_goes_round_every_control_of_the_panels) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  HWND notes = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
  CheckTabGoesRound(notes, IDC_NOTE_TEXT, "the notes panel");
  HWND datum = OpenPanel(p, bar, IDC_BAR_DATUM, {IDC_DATUM_CONTENT, IDC_DATUM_TREE}, "the datum card editor");
  CheckTabGoesRound(datum, IDC_DATUM_CLASS, "the datum card editor");
  ClickButton(datum, IDC_DATUM_TREE);
  HWND tree = p.WaitDialog({IDC_TREE_CLASSES, IDC_TREE_INFO}, "the tree browser");
  CheckTabGoesRound(tree, IDC_TREE_CLASSES, "the tree browser");
  ClickButton(tree, IDC_TREE_CLOSE);
  HWND launch = OpenPanel(p, bar, IDC_BAR_LAUNCH, {IDC_LAUNCH_LIST}, "the launch panel");
  CheckTabGoesRound(launch, IDC_LAUNCH_LIST, "the launch panel");
  ExitBar(p, bar);
}

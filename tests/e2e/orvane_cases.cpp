// The main program from a fresh program folder: start-up, the run marker, the bar and its
// commands, exit.
#include "bar_steps.h"
#include "jotline/jot_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

const char* const kExe = "Orvane.exe";
const char* const kMarker = "set\\run.ing.m";
const char* const kSecondInstance =
    "                Orvane 已经在运行中,请用 Ctrl+G 激活界面。\n\n"
    " 如果是你上次没有正常退出程序,请删除 set 目录下的 run.ing.m 文件。";

// The marker file stays after exit: six blanks lie over the six letters of "runing".
void Exit(Program& p, HWND bar, const Folder& f) {
  ExitBar(p, bar);
  CheckEqual(f.Read(kMarker), "      ", "marker after exit");
}

}  // namespace

E2E_CASE(orvane_starts_marks_itself_running_and_places_the_bar) {
  Folder f(programFolder);
  Check(!f.Exists(kMarker), "a fresh folder has no marker");
  Program p(f, kExe, "");
  HWND bar = p.WaitDialog({IDC_BAR_MENU, IDC_BAR_NOTICE}, "the bar");
  RECT r;
  GetWindowRect(bar, &r);
  Check(r.left == 5 && r.top == 5, "bar at 5,5, not " + std::to_string(r.left) + "," + std::to_string(r.top));
  Check(GetWindowLongPtrW(bar, GWL_EXSTYLE) & WS_EX_TOPMOST, "the bar is topmost");
  CheckEqual(f.Read(kMarker), "runing", "marker while running");
  // That nothing happens cannot be waited for, so the case sleeps past the first timer and then
  // looks. With a folder argument that timer hides the bar.
  Sleep(200);
  Check(IsWindowVisible(bar) != FALSE, "the bar stays visible after its first timer");
  Screenshot("orvane-bar", bar);

  Click(bar, IDC_BAR_MENU);
  // #32768 is the window class of menus in Windows. FindWindowW searches the whole desktop, so no
  // other program's menu may be open meanwhile.
  HWND menu = nullptr;
  WaitUntil([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); });
  Check(menu != nullptr, "the menu opens");
  Sleep(200);
  Screenshot("orvane-bar-menu", {bar, menu});
  PostKey(menu, VK_ESCAPE);
  Check(WaitUntil([&] { return !IsWindowVisible(menu); }), "Esc closes the menu");
  Exit(p, bar, f);
}

E2E_CASE(orvane_refuses_a_second_instance_while_one_runs) {
  Folder f(programFolder);
  Program first(f, kExe, "");
  HWND bar = WaitBar(first);
  Program second(f, kExe, "");
  second.AnswerMessage(kSecondInstance);
  Check(second.WaitExit(5000), "the second instance ends");
  // Blanking the marker belongs to the exit of the running instance; the refused one must leave it
  // alone, or this would read six blanks.
  CheckEqual(f.Read(kMarker), "runing", "marker untouched");
  Check(IsWindow(bar) && IsWindowVisible(bar), "the first instance runs on");
  Exit(first, bar, f);
}

E2E_CASE(orvane_starts_over_the_marker_of_a_killed_instance) {
  Folder f(programFolder);
  {
    // Leaving the block destroys the Program object and ends the process, so the blanking at exit
    // does not run.
    Program killed(f, kExe, "");
    WaitBar(killed);
  }  // terminated: the marker still says it runs
  CheckEqual(f.Read(kMarker), "runing", "marker left by the killed instance");
  // The tail shows how the marker is written, as replacing the whole file would lose it. Only the
  // first six bytes change: at exit six blanks join the tail's own blank, which makes seven before
  // "and". The start must succeed although the marker still begins with "runing".
  f.Write(kMarker, "runing and a tail");
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  CheckEqual(f.Read(kMarker), "runing and a tail", "marker rewritten in place while running");
  ExitBar(p, bar);
  CheckEqual(f.Read(kMarker), "       and a tail", "marker after exit");
}

E2E_CASE(orvane_hot_key_hides_and_shows_the_bar) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = p.WaitDialog({IDC_BAR_MENU, IDC_BAR_NOTICE}, "the bar");
  Settle(bar);
  // Posted as Windows would deliver it, with the hot key's id in wParam, so the case needs no real
  // key press. The same message hides and shows.
  PostMessageW(bar, WM_HOTKEY, HOTKEY_ID_BAR, 0);
  Check(WaitUntil([&] { return !IsWindowVisible(bar); }), "hidden by the hot key");
  PostMessageW(bar, WM_HOTKEY, HOTKEY_ID_BAR, 0);
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "shown again by the hot key");
  Click(bar, IDC_BAR_HIDE);
  Check(WaitUntil([&] { return !IsWindowVisible(bar); }), "hidden by its own button");
  // The bar is still hidden here, so the exit is tried from that state too.
  Exit(p, bar, f);
}

E2E_CASE(orvane_starts_jotline) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = p.WaitDialog({IDC_BAR_MENU, IDC_BAR_NOTICE}, "the bar");
  Settle(bar);
  PostMessageW(bar, WM_COMMAND, ID_CMD_JOTLINE, 0);
  HWND jot = WaitDialogAnywhere({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "Jotline's settings dialog");
  CheckEqual(ItemText(jot, IDC_SETUP_OUTPUT), "jotline.txt", "Jotline reads the shipped configuration");
  PostMessageW(jot, WM_COMMAND, IDCANCEL, 0);
  Check(WaitUntil([&] { return !IsWindow(jot); }), "Jotline ends");
  // Checked after Jotline's dialog is gone: the bar does not come back by itself.
  Check(!IsWindowVisible(bar), "the bar steps aside for Jotline");
  Exit(p, bar, f);
}

E2E_CASE(orvane_folder_argument_starts_hidden) {
  Folder f(programFolder);
  // A second folder to start in tells the folder argument apart from the current directory: the
  // marker may appear in the first only.
  Folder elsewhere(programFolder);
  Program p(f, kExe, f.Path(), elsewhere.Path());
  // The bar may be hidden before the test sees it, so it is found by its control, visible or not.
  HWND bar = p.WaitAnyWindow([](HWND h) { return GetDlgItem(h, IDC_BAR_MENU) != nullptr; }, "the bar");
  Check(WaitUntil([&] { return !IsWindowVisible(bar); }), "hidden after its first timer");
  CheckEqual(f.Read(kMarker), "runing", "the marker is in the folder given");
  Check(!elsewhere.Exists(kMarker), "nothing written where it was started");
  PostMessageW(bar, WM_HOTKEY, HOTKEY_ID_BAR, 0);
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "the hot key shows it");
  Exit(p, bar, f);
}

E2E_CASE(orvane_tray_icon_opens_its_menu_and_toggles_on_double_click) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  // The form of a tray icon's callback: the icon's id in wParam, the mouse message in lParam.
  PostMessageW(bar, WM_TRAY_NOTIFY, IDR_TRAY_MENU, WM_RBUTTONUP);
  HWND menu = nullptr;
  WaitUntil([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); });
  Check(menu != nullptr, "a right click on the icon opens the tray menu");
  PostKey(menu, VK_ESCAPE);
  Check(WaitUntil([&] { return !IsWindowVisible(menu); }), "Esc closes the tray menu");
  PostMessageW(bar, WM_TRAY_NOTIFY, IDR_TRAY_MENU, WM_LBUTTONDBLCLK);
  Check(WaitUntil([&] { return !IsWindowVisible(bar); }),
        "a double click runs the first item: the bar hides");
  PostMessageW(bar, WM_TRAY_NOTIFY, IDR_TRAY_MENU, WM_LBUTTONDBLCLK);
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "and shows again");
  Exit(p, bar, f);
}

// The bar is dragged by its background through its own hit test, with the mouse as a user would;
// the panel shown below it follows.
E2E_CASE(orvane_bar_dragged_by_its_background_takes_its_panel_along) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_ID}, "the notes panel");
  RECT b, gapLeft, gapRight;
  GetWindowRect(bar, &b);
  // Between the contacts and the quick launch buttons lies the bar's background.
  GetWindowRect(GetDlgItem(bar, IDC_BAR_CONTACTS), &gapLeft);
  GetWindowRect(GetDlgItem(bar, IDC_BAR_LAUNCH), &gapRight);
  // Halfway across the gap: button edges at 100 and 110 would give x = 105.
  const POINT from{(gapLeft.right + gapRight.left) / 2, (gapLeft.top + gapLeft.bottom) / 2};
  POINT client = from;
  ScreenToClient(bar, &client);
  // With no child at the point the call returns the parent itself. Hidden children are skipped, as
  // they get no mouse input.
  Check(ChildWindowFromPointEx(bar, client, CWP_SKIPINVISIBLE) == bar, "the point lies on the background");
  const int dx = 150, dy = 120;
  SetCursorPos(from.x, from.y);
  Sleep(100);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &in, sizeof in);
  Sleep(200);
  // Multiplied before dividing, since these are integers: step 3 gives 150 * 3 / 10 = 45, while
  // step / 10 alone would be 0 up to the last step. Step 10 lands exactly on dx, dy.
  for (int step = 1; step <= 10; ++step) {
    SetCursorPos(from.x + dx * step / 10, from.y + dy * step / 10);
    Sleep(50);
  }
  // No check stands between press and release, so a failing one cannot leave the mouse button held
  // down.
  in.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &in, sizeof in);
  Settle(bar);
  RECT moved, r;
  Check(WaitUntil([&] {
          GetWindowRect(bar, &moved);
          return moved.left == b.left + dx && moved.top == b.top + dy;
        }),
        "the bar moved from " + std::to_string(b.left) + "," + std::to_string(b.top) + " to " +
            std::to_string(moved.left) + "," + std::to_string(moved.top));
  Settle(panel);
  GetWindowRect(panel, &r);
  Check(r.left == moved.left && r.top == moved.bottom,
        "the panel follows the bar to " + std::to_string(r.left) + "," + std::to_string(r.top));
  Exit(p, bar, f);
}

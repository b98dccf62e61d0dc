// The quick launch panel of the main program, from a fresh program folder, with real mouse clicks
// and key strokes: add Wine's notepad through the Open dialog, start it by a click and by its hot
// key with the bar hidden, give it the hot key in the properties dialog, delete it.
#include <vector>

#include "bar_steps.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

const char kList[] = "set\\fastrun_coll.lst";
const char kNotepad[] = "C:\\windows\\notepad.exe";
constexpr int kOpenFileName = 0x47C;  // the Open dialog's file name box

void Mouse(int x, int y, DWORD down, DWORD up) {
  SetCursorPos(x, y);
  Sleep(100);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = down;
  in[1].mi.dwFlags = up;
  SendInput(2, in, sizeof in[0]);
  Sleep(200);
}

// A point of the list view, `x`, `y` pixels from its top-left corner, on the screen.
POINT InList(HWND panel, int x, int y) {
  RECT r;
  GetWindowRect(GetDlgItem(panel, IDC_LAUNCH_LIST), &r);
  return {r.left + x, r.top + y};
}

void LeftClick(POINT at) { Mouse(at.x, at.y, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }
void RightClick(POINT at) { Mouse(at.x, at.y, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

// The right-click menu of the list at `at`, and the items chosen by their keys.
void Menu(POINT at, std::vector<WORD> keys) {
  RightClick(at);
  Check(WaitUntil([] { return FindWindowW(L"#32768", nullptr) != nullptr; }), "the list's menu opens");
  for (WORD k : keys) PressKeys({k});
  WaitUntil([] { return FindWindowW(L"#32768", nullptr) == nullptr; });
}

// Waits for a notepad window that Wine's notepad opens, and closes it.
void ExpectNotepad(const std::string& how) {
  HWND notepad = nullptr;
  Check(WaitUntil([&] { return (notepad = FindWindowW(L"Notepad", nullptr)) != nullptr; }, 10000),
        "notepad started by " + how);
  PostMessageW(notepad, WM_CLOSE, 0, 0);
  Check(WaitUntil([] { return FindWindowW(L"Notepad", nullptr) == nullptr; }, 10000), "notepad closed");
}

std::string Run1(const std::string& keydes, const std::string& hotkey, const std::string& name = "notepad") {
  return "[run1]\r\nname=" + name + "\r\npath=" + kNotepad + "\r\nicon=" + kNotepad +
         "\r\niconint=0\r\nworkdir=\r\ninfo=\r\nkeydes=" + keydes + "\r\nhotkey=" + hotkey + "\r\n";
}

void CheckList(const Folder& f, const std::string& expected, const std::string& what) {
  const std::string list = f.Read(kList);
  Check(list.find(expected) == 0, what + ": the list file starts with\n" + expected + "\nbut holds\n" +
                                      list.substr(0, 300));
}

// A click in the middle of a control of the dialog, which takes the focus there.
void ClickInto(HWND dialog, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(dialog, id), &r);
  LeftClick({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

}  // namespace

E2E_CASE(launch_properties_edited_keep_the_edits_on_enter_and_ask_on_esc) {
  Folder f(programFolder);
  f.Write(kList, "[MAIN]\r\ncount=1\r\n" + Run1("", "0"));
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_LAUNCH, {IDC_LAUNCH_GENERAL, IDC_LAUNCH_LIST, IDC_LAUNCH_COLLAPSE},
                         "the quick launch panel");
  Menu(InList(panel, 38, 22), {'A'});
  HWND info = WaitDialogAnywhere({IDC_RUN_INFO_NAME, IDC_RUN_INFO_HOTKEY, IDC_RUN_INFO_MODIFY},
                                 "the properties dialog");
  CheckEqual(ItemText(info, IDC_RUN_INFO_MODIFY), "修  改", "no unsaved mark before an edit");
  ClickInto(info, IDC_RUN_INFO_NAME);
  SetItemText(info, IDC_RUN_INFO_NAME, "");
  Type(GetDlgItem(info, IDC_RUN_INFO_NAME), "记事本");
  CheckEqual(ItemTextOnce(info, IDC_RUN_INFO_NAME, "记事本"), "记事本", "the name typed");
  ClickInto(info, IDC_RUN_INFO_HOTKEY);
  PressKeys({VK_CONTROL, VK_MENU, 'N'});
  CheckEqual(ItemTextOnce(info, IDC_RUN_INFO_MODIFY, "修  改*"), "修  改*", "the unsaved mark");

  // Esc on the edited dialog asks; 取消 stays where the user was, with the edits.
  ClickInto(info, IDC_RUN_INFO_NAME);
  PressKeys({VK_ESCAPE});
  HWND ask = WaitDialogAnywhere({IDYES, IDNO, IDCANCEL}, "the question on Esc");
  Screenshot("orvane-launch-properties-esc-asks", {info, ask});
  p.AnswerMessage("是否保存对快速启动项“notepad”的修改?", IDCANCEL);
  Sleep(500);
  Check(IsWindow(info) != FALSE, "取消 keeps the dialog open");
  CheckEqual(ItemText(info, IDC_RUN_INFO_NAME), "记事本", "the typed name still there");
  CheckList(f, "[MAIN]\r\ncount=1\r\n" + Run1("", "0"), "nothing stored by Esc and 取消");
  Screenshot("orvane-launch-properties-edited", info);

  // Enter presses the default button 确  定, which keeps the edits and registers the hot key.
  ClickInto(info, IDC_RUN_INFO_NAME);
  PressKeys({VK_RETURN});
  Check(WaitUntil([&] { return !IsWindow(info); }), "Enter closes the dialog");
  CheckList(f, "[MAIN]\r\ncount=1\r\n" + Run1("Ctrl + Alt + N", "1614", "记事本"), "the edits on disk after Enter");
  Settle(panel);
  Screenshot("orvane-launch-after-enter", panel);
  Click(bar, IDC_BAR_HIDE);
  Check(WaitUntil([&] { return !IsWindowVisible(bar); }), "the bar hidden");
  PressKeys({VK_CONTROL, VK_MENU, 'N'});
  ExpectNotepad("the hot key given with Enter");
  PressKeys({VK_CONTROL, 'G'});
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "the bar's hot key shows it");
  ExitBar(p, bar);
  CheckList(f, "[MAIN]\r\ncount=1\r\n" + Run1("Ctrl + Alt + N", "1614", "记事本"), "after the exit");
}

E2E_CASE(launch_panel_adds_starts_by_click_and_hot_key_and_deletes_notepad) {
  Folder f(programFolder);
  Check(f.Read(kList).find("[MAIN]\r\ncount=0\r\n[run1]\r\n") == 0, "a fresh list file");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_LAUNCH, {IDC_LAUNCH_GENERAL, IDC_LAUNCH_LIST, IDC_LAUNCH_COLLAPSE},
                         "the quick launch panel");
  const POINT empty = InList(panel, 250, 200), first = InList(panel, 38, 22);

  Menu(empty, {'A'});
  HWND open = WaitDialogAnywhere({IDOK, kOpenFileName}, "the Open dialog");
  SetItemText(open, kOpenFileName, kNotepad);
  ClickButton(open, IDOK);
  Check(WaitUntil([&] { return f.Read(kList).find("count=1") != std::string::npos; }), "the add is written at once");
  CheckList(f, "[MAIN]\r\ncount=1\r\n" + Run1("", "0"), "after the add");
  Settle(panel);
  Screenshot("orvane-launch-large-icons", panel);

  LeftClick(first);
  ExpectNotepad("a click on its item");

  Menu(first, {'A'});
  HWND info = WaitDialogAnywhere({IDC_RUN_INFO_NAME, IDC_RUN_INFO_HOTKEY, IDC_RUN_INFO_MODIFY},
                                 "the properties dialog");
  CheckEqual(ItemText(info, IDC_RUN_INFO_PATH), kNotepad, "the command shown");
  RECT box;
  GetWindowRect(GetDlgItem(info, IDC_RUN_INFO_HOTKEY), &box);
  LeftClick({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  PressKeys({VK_CONTROL, VK_MENU, 'N'});
  Screenshot("orvane-launch-properties", info);
  ClickButton(info, IDC_RUN_INFO_ICON_CHANGE);
  HWND picker = WaitDialogAnywhere({IDC_ICON_SEL_FILE, IDC_ICON_SEL_LIST, IDC_ICON_SEL_BROWSE}, "the icon picker");
  CheckEqual(ItemText(picker, IDC_ICON_SEL_FILE), kNotepad, "the picker's file");
  Screenshot("orvane-launch-icon-picker", picker);
  ClickButton(picker, IDOK);
  Check(WaitUntil([&] { return !IsWindow(picker); }), "the picker closes");
  ClickButton(info, IDC_RUN_INFO_MODIFY);
  Check(WaitUntil([&] { return !IsWindow(info); }), "modify closes the dialog");
  CheckList(f, "[MAIN]\r\ncount=1\r\n" + Run1("Ctrl + Alt + N", "1614"), "after the hot key was given");

  for (const auto& mode : {std::make_pair('R', "report"), std::make_pair('S', "small-icons"),
                           std::make_pair('L', "list"), std::make_pair('B', "large-icons-again")}) {
    Menu(empty, {'V', static_cast<WORD>(mode.first)});
    Settle(panel);
    Screenshot(std::string("orvane-launch-") + mode.second, panel);
  }

  Click(bar, IDC_BAR_HIDE);
  Check(WaitUntil([&] { return !IsWindowVisible(bar) && !IsWindowVisible(panel); }), "bar and panel hidden");
  PressKeys({VK_CONTROL, VK_MENU, 'N'});
  ExpectNotepad("its hot key with the bar hidden");
  PressKeys({VK_CONTROL, 'G'});
  Check(WaitUntil([&] { return IsWindowVisible(bar) && IsWindowVisible(panel); }), "the bar's hot key shows both");

  Menu(first, {'D'});
  p.AnswerMessage("你确实要删除该项吗?", IDYES);
  Check(WaitUntil([&] { return f.Read(kList).find("count=0") != std::string::npos; }), "the delete is written at once");
  // Sections beyond the count keep what they held.
  CheckList(f, "[MAIN]\r\ncount=0\r\n" + Run1("Ctrl + Alt + N", "1614"), "after the delete");
  PressKeys({VK_CONTROL, VK_MENU, 'N'});
  Sleep(1000);
  Check(FindWindowW(L"Notepad", nullptr) == nullptr, "the deleted item's hot key starts nothing");
  ExitBar(p, bar);
  CheckList(f, "[MAIN]\r\ncount=0\r\n" + Run1("Ctrl + Alt + N", "1614"), "after the exit");
}

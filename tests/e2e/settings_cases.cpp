// The bar's own windows in the real program: the settings sheet (hot key at once, the files and
// the autostart value), the tool box, the About box and the help file.
#include "bar_steps.h"

#include <commctrl.h>
#include <prsht.h>

#include "jotline/jot_ids.h"
#include "orvane/settings/settings_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/toolbox/toolbox_ids.h"
#include "text/wide.h"

namespace {

using namespace e2e;

const char* const kExe = "Orvane.exe";
// Holds no root key: RunValueData passes HKEY_LOCAL_MACHINE beside it and RegQuery writes HKLM in
// front of it, so both look at the same place.
const wchar_t* const kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* const kRunValue = L"VOSK.Orvane.Run";

// Changes the first occurrence of `from` and leaves later ones alone. The check makes a file with
// other contents show up here, instead of as a puzzling difference in a later comparison.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  Check(at != std::string::npos, "\"" + from + "\" in " + text);
  return text.replace(at, from.size(), to);
}

// The autostart value below the machine's Run key, through the registry API.
std::string RunValueData() {
  wchar_t data[4096];
  // The size goes in as bytes, not characters. RRF_RT_REG_SZ refuses a value of another type, and
  // RegGetValueW ends the string with a null, so `data` can be read as a C string afterwards.
  DWORD size = sizeof data;
  const LONG r = RegGetValueW(HKEY_LOCAL_MACHINE, kRunKey, kRunValue, RRF_RT_REG_SZ, nullptr, data, &size);
  Check(r == ERROR_SUCCESS, "the autostart value exists (error " + std::to_string(r) + ")");
  return gbk::FromWide(std::wstring(data));
}

// What `reg query` prints for the value: the system's own registry tool, run as a child.
std::string RegQuery() {
  // The child can write to the pipe only through an inherited handle, so both ends are created
  // inheritable here; the read end is taken out again below.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read, write;
  Check(CreatePipe(&read, &write, &inherit, 0) != FALSE, "a pipe for reg");
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  // Error output shares the pipe, so a complaint from reg.exe ends up in the returned text and in
  // the message of the check that uses it.
  si.hStdOutput = si.hStdError = write;
  PROCESS_INFORMATION pi{};
  std::wstring command = std::wstring(L"reg.exe query \"HKLM\\") + kRunKey + L"\" /v " + kRunValue;
  // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
  // constant.
  const BOOL started = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                      nullptr, &si, &pi);
  // Our copy of the write end has to go before the reading starts: ReadFile reports the end of the
  // pipe once no write handle is left, and with this one open the loop would wait for ever.
  CloseHandle(write);
  std::string out;
  if (started) {
    char buffer[4096];
    DWORD n;
    while (ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0) out.append(buffer, n);
    // The wait comes after the reading, because a child that fills the pipe while nobody reads
    // would not end.
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  CloseHandle(read);
  // Checked after the handles are closed, so a failed start leaves no pipe end open either.
  Check(started != FALSE, "reg.exe starts");
  return out;
}

// Finds the sheet by its title, then polls for the page, since the sheet can be up before its page
// and controls are there. The wait's result is not used: the check after it reports a page that
// did not come.
HWND WaitSheet(const Program& p) {
  HWND sheet = p.WaitWindow([](HWND h) { return Text(h) == "Orvane 设置"; }, "the settings sheet");
  HWND page = nullptr;
  WaitUntil([&] {
    page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    return page && GetDlgItem(page, IDC_SET_HOTKEY);
  });
  Check(page && GetDlgItem(page, IDC_SET_LIBRARY), "the system page in the sheet");
  return sheet;
}

// The page handle goes with its sheet, so a sheet that is opened again has to be asked again.
HWND PageOf(HWND sheet) { return reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

}  // namespace

E2E_CASE(settings_sheet_applies_a_new_hot_key_at_once_and_writes_files_and_autostart) {
  Folder f(programFolder);
  // "use=00" reads as library 0 and is written back as "0": the file is rewritten on OK.
  const std::string libraries = f.Read("set\\datumlib.lst");
  f.Write("set\\datumlib.lst", Replaced(libraries, "use=0\r\n", "use=00\r\n"));
  // Read before the program starts: this text is the base from which the expected sets.conf is
  // built after OK.
  const std::string sets = f.Read("set\\sets.conf");
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  // The keys pressed below reach the bar as hot keys: the shipped one does, before the change.
  PressKeys({VK_CONTROL, 'G'});
  Check(WaitUntil([&] { return !IsWindowVisible(bar); }), "Ctrl+G hides the bar");
  PressKeys({VK_CONTROL, 'G'});
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "Ctrl+G shows the bar");
  // Posted and not sent, so the test goes on at once even if the command does not return until the
  // sheet closes.
  PostMessageW(bar, WM_COMMAND, ID_CMD_SETTINGS, 0);
  HWND sheet = WaitSheet(p);
  HWND page = PageOf(sheet);
  // 583 is 0x0247: the low byte 0x47 is the key G, the high byte 2 is HOTKEYF_CONTROL, together
  // the Ctrl+G pressed above.
  Check(SendMessageW(GetDlgItem(page, IDC_SET_HOTKEY), HKM_GETHOTKEY, 0, 0) == 583,
        "the stored hot key shown");
  Check(SendMessageW(GetDlgItem(page, IDC_SET_LIBRARY), CB_GETCURSEL, 0, 0) == 0,
        "the default library chosen");
  Check(IsDlgButtonChecked(page, IDC_SET_AUTORUN) == BST_UNCHECKED, "autorun off as shipped");
  Screenshot("orvane-settings", sheet);

  SendMessageW(GetDlgItem(page, IDC_SET_HOTKEY), HKM_SETHOTKEY, MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_ALT),
               0);
  constexpr int kApply = 0x3021;  // the sheet's Apply button
  // The hot key field already holds the new key here, yet Apply is expected to be off still; the
  // click on the autorun box is what has to turn it on.
  Check(!IsWindowEnabled(GetDlgItem(sheet, kApply)), "Apply is off while nothing changed");
  ClickButton(page, IDC_SET_AUTORUN);
  Settle(page);
  Check(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(sheet, kApply)) != FALSE; }),
        "a change turns Apply on");
  ClickButton(sheet, IDOK);
  // The message comes up on OK, so it is answered before the test waits for the sheet to go.
  p.AnswerMessage("你需要重新启动 Orvane 才能使你的更改生效.");
  Check(WaitUntil([&] { return !IsWindow(sheet); }), "OK closes the sheet");

  // Control (2) and Alt (4) make 6 in the high byte, and K is 75: 6 * 256 + 75 = 1611.
  std::string expected = Replaced(sets, "hotkey=583\r\n", "hotkey=1611\r\n");  // Ctrl+Alt+K
  expected = Replaced(expected, "autorun=false\r\n", "autorun=true\r\n");
  // The test touches no control for this value; OK is expected to turn it to false all the same.
  expected = Replaced(expected, "notice=true\r\n", "notice=false\r\n");
  // The whole file is compared, so a line that changes beyond these three fails the case too.
  CheckEqual(f.Read("set\\sets.conf"), expected, "set\\sets.conf after OK");
  // `libraries` is the text from before "use=00" was put in, so the comparison holds only if OK
  // has rewritten the file.
  CheckEqual(f.Read("set\\datumlib.lst"), libraries, "set\\datumlib.lst after OK");
  // The program's path is quoted and the folder after it is not: for a folder C:\\T the value
  // reads "C:\\T\\Orvane.exe" C:\\T.
  const std::string command = "\"" + f.Path() + "\\Orvane.exe\" " + f.Path();
  CheckEqual(RunValueData(), command, "the autostart value");
  const std::string query = RegQuery();
  Check(query.find("VOSK.Orvane.Run") != std::string::npos && query.find("REG_SZ") != std::string::npos &&
            query.find(command) != std::string::npos,
        "reg query reads the value back: " + query);

  Settle(bar);
  // Pressed in the same run of the program: the new key has to work without the restart the
  // message asked for.
  PressKeys({VK_CONTROL, VK_MENU, 'K'});
  Check(WaitUntil([&] { return !IsWindowVisible(bar); }), "the new hot key hides the bar");
  PressKeys({VK_CONTROL, 'G'});
  // Nothing happening cannot be polled for, so the old key gets a fixed time to show an effect
  // before the bar is looked at.
  Sleep(700);
  Settle(bar);
  Check(!IsWindowVisible(bar), "the old hot key does nothing any more");
  PressKeys({VK_CONTROL, VK_MENU, 'K'});
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "the new hot key shows the bar again");

  // Switched off again, the value goes: an empty command would still be listed as a program that
  // starts with Windows.
  PostMessageW(bar, WM_COMMAND, ID_CMD_SETTINGS, 0);
  sheet = WaitSheet(p);
  page = PageOf(sheet);
  // The first visit ticked the box, so this click clears it.
  ClickButton(page, IDC_SET_AUTORUN);
  Settle(page);
  ClickButton(sheet, IDOK);
  p.AnswerMessage("你需要重新启动 Orvane 才能使你的更改生效.");
  Check(WaitUntil([&] { return !IsWindow(sheet); }), "OK closes the sheet");
  wchar_t data[16];
  DWORD size = sizeof data;
  // The small buffer is enough: a value that is still there gives success or ERROR_MORE_DATA, and
  // both fail the check, which accepts ERROR_FILE_NOT_FOUND alone.
  const LONG r = RegGetValueW(HKEY_LOCAL_MACHINE, kRunKey, kRunValue, RRF_RT_REG_SZ, nullptr, data, &size);
  Check(r == ERROR_FILE_NOT_FOUND, "autorun off removes the value (error " + std::to_string(r) + ")");
  ExitBar(p, bar);
}

// The folder browser, answered with the folder it offers: the page gets it with one backslash.
E2E_CASE(settings_browse_puts_the_chosen_folder_into_the_page) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  PostMessageW(bar, WM_COMMAND, ID_CMD_SETTINGS, 0);
  HWND sheet = WaitSheet(p);
  HWND page = PageOf(sheet);
  ClickButton(page, IDC_SET_BROWSE);
  HWND browser = p.WaitWindow(
      [&](HWND h) {
        // Walks the direct children, because the browser is recognised by the prompt in one of
        // them and not by its own title.
        for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
          if (Text(c) == "请选择一个选择文件夹") return true;
        return false;
      },
      "the folder browser");
  ClickButton(browser, IDOK);
  Check(WaitUntil([&] { return !IsWindow(browser); }), "OK closes the folder browser");
  std::string folder;
  // The page may get the folder a little after the browser has gone, so the field is read until it
  // holds something; `folder` keeps the last text read.
  WaitUntil([&] { return !(folder = ItemText(page, IDC_SET_TEMP_FOLDER)).empty(); });
  Check(folder.size() > 3 && folder.back() == '\\' && folder[folder.size() - 2] != '\\',
        "the chosen folder ends with one backslash: " + folder);
  const DWORD attributes = GetFileAttributesW(gbk::ToWide(folder).c_str());
  Check(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY),
        folder + " is a folder");
  ClickButton(sheet, IDCANCEL);
  Check(WaitUntil([&] { return !IsWindow(sheet); }), "Cancel closes the sheet");
  ExitBar(p, bar);
}

E2E_CASE(settings_tool_box_button_starts_jotline) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  HWND box = OpenPanel(p, bar, IDC_BAR_TOOLS, {IDC_TOOL_JOTLINE}, "the tool box");
  Screenshot("orvane-toolbox", {bar, box});
  Click(box, IDC_TOOL_JOTLINE);
  HWND jot = WaitDialogAnywhere({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "Jotline's settings dialog");
  CheckEqual(ItemText(jot, IDC_SETUP_OUTPUT), "jotline.txt", "Jotline reads the program's configuration");
  Check(!IsWindowVisible(bar) && !IsWindowVisible(box), "the bar and the tool box step aside");
  PostMessageW(jot, WM_COMMAND, IDCANCEL, 0);
  Check(WaitUntil([&] { return !IsWindow(jot); }), "Jotline ends");
  // The message goes straight to the bar without a key press, so this tests what the bar does on
  // its hot key, not the registration of the key.
  PostMessageW(bar, WM_HOTKEY, HOTKEY_ID_BAR, 0);
  Check(WaitUntil([&] { return IsWindowVisible(bar) && IsWindowVisible(box); }),
        "the hot key brings back the bar with the tool box");
  ExitBar(p, bar);
}

E2E_CASE(settings_about_box_closes_on_a_click_and_the_bar_comes_back) {
  Folder f(programFolder);
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  PostMessageW(bar, WM_COMMAND, ID_CMD_ABOUT, 0);
  // The About box is recognised by what it lacks: it is a window other than the bar and has no
  // child window.
  HWND about = p.WaitWindow([&](HWND h) { return h != bar && !GetWindow(h, GW_CHILD); }, "the About box");
  Check(!IsWindowVisible(bar), "the bar is out of the way");
  const SIZE size = WindowSize(about);
  Check(size.cx >= 250 && size.cy >= 170,
        "the picture fills the box: " + std::to_string(size.cx) + " x " + std::to_string(size.cy));
  Screenshot("orvane-about", about);
  // The point is in client coordinates and lies well inside the smallest size accepted above, 250
  // x 170.
  PostMessageW(about, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 80));
  PostMessageW(about, WM_LBUTTONUP, 0, MAKELPARAM(100, 80));
  Check(WaitUntil([&] { return !IsWindow(about); }), "the box closes after its narrowing");
  Check(WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "the bar comes back");
  ExitBar(p, bar);
}

// The shell opens the help file with the help viewer, whose window shows the file's title.
E2E_CASE(settings_help_command_opens_the_help_file) {
  Folder f(programFolder);
  Check(f.Exists("orvane.chm"), "the program folder holds orvane.chm");
  Program p(f, kExe, "");
  HWND bar = WaitBar(p);
  PostMessageW(bar, WM_COMMAND, ID_CMD_HELP, 0);
  HWND viewer = nullptr;
  // Searched by window class over the whole desktop and not through `p`, because the viewer need
  // not belong to the bar's process.
  WaitUntil([&] { return (viewer = FindWindowW(L"HH Parent", nullptr)) != nullptr; }, 30000);
  Check(viewer != nullptr, "the help viewer opens");
  // The title is Chinese after the program's name; the viewer may show that part in another code page.
  Check(Text(viewer).compare(0, 7, "Orvane ") == 0,
        "the viewer shows the help file's title: " + Text(viewer));
  PostMessageW(viewer, WM_CLOSE, 0, 0);
  Check(WaitUntil([&] { return !IsWindow(viewer); }, 10000), "the help viewer closes");
  ExitBar(p, bar);
}

// Jotline from a fresh program folder, as the main program starts it.
#include "harness.h"
#include "jotline/jot_ids.h"
#include "text/wide.h"

namespace {

using namespace e2e;

const char* const kExe = "tools\\jotline\\jotline.exe";
// The same relative path serves f.Read and f.Write on the test's side and the -C option on
// Jotline's, so it has to name one file for both.
const char* const kConfig = "tools\\jotline\\orvane.jotline.conf";
const std::string kStartArgs = std::string("-C ") + kConfig;

// Knows the dialog by two of its controls, not by its caption. A case may call it just to wait, as
// the Esc case does.
HWND SetupDialog(const Program& p) {
  return p.WaitDialog({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "settings dialog");
}
HWND InputWindow(const Program& p) { return p.WaitDialog({IDC_INPUT_TEXT, IDC_INPUT_SIZE}, "input window"); }

// Writes the configuration with the output file "out.txt" and no hot keys, so cases do not depend
// on which keys the desktop has free.
void UsePlainConfig(const Folder& f, const std::string& window = "x=0\r\ny=0\r\ncx=0\r\ncy=0\r\n") {
  // Later cases search the stored file for runs of neighbouring lines, such as [P] with its hotkey
  // and show, so the order of sections and keys here matters to them. With cx=0 and cy=0 the input
  // window opens at 200x50.
  f.Write(kConfig,
          "[KEY]\r\nhotkey=0\r\n[P]\r\nhotkey=0\r\nshow=true\r\n[X]\r\noutputfile=out.txt\r\n"
          "[COLOR]\r\nborder=255,200,100\r\nbackground=255,255,240\r\ntext=0,0,128\r\n"
          "[WINDOW]\r\n" +
              window);
}

// A double click as the mouse makes it: press, release, the second press as a double click, release.
void DoubleClick(HWND dialog, int id) {
  // The messages go straight to the control, with the point in its own client coordinates, so the
  // real mouse stays where it is. The second press has to be posted as WM_LBUTTONDBLCLK because
  // Windows makes that message from mouse input, not from two posted presses.
  HWND c = GetDlgItem(dialog, id);
  Check(c != nullptr, "no control " + std::to_string(id));
  PostMessageW(c, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageW(c, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  PostMessageW(c, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageW(c, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// Names out.txt, so it fits only cases that run with UsePlainConfig's output file. It is expected
// twice in a run: when the file is loaded and again when Quit tries to save.
const char* const kNotLoadedWhole =
    "输出文件 out.txt 没有完整读入(无法读取,或含有文本框不能显示的零字节),为了不丢失其中的内容,"
    "不会保存到这个文件。请在设置中另选输出文件。";

// For cases that start with -S or have just pressed 开始. A message box that comes before the input
// window has to be answered first.
HWND StartInput(Program& p) {
  HWND w = InputWindow(p);
  Settle(w);
  return w;
}

}  // namespace

E2E_CASE(jotline_opens_its_settings_dialog_and_exit_touches_nothing) {
  Folder f(programFolder);
  // Read before Jotline starts, so that a change made during its start would show too. The field
  // values expected below are those of the configuration in the fresh folder, as UsePlainConfig is
  // not called.
  const std::string before = f.Read(kConfig);
  Program p(f, kExe, kStartArgs);
  HWND dlg = SetupDialog(p);
  CheckEqual(Text(dlg), "orvane.jotline", "caption");
  CheckEqual(ItemText(dlg, IDC_SETUP_OUTPUT), "jotline.txt", "output file field");
  CheckEqual(ItemText(dlg, IDC_SETUP_BORDER), "255,200,100", "border colour field");
  CheckEqual(ItemText(dlg, IDOK), "开始", "start button");
  Screenshot("jotline-settings", dlg);
  ClickButton(dlg, IDCANCEL);
  Check(p.WaitExit(5000), "Jotline ends on 退出");
  CheckEqual(f.Read(kConfig), before, "configuration after 退出");
}

E2E_CASE(jotline_option_S_opens_the_input_window_directly) {
  Folder f(programFolder);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  Check(IsWindowVisible(w) != FALSE, "input window visible");
  Check(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, "input window is topmost");
  Screenshot("jotline-input-small", w);
}

// Small -s stores the options given with it and still opens the settings dialog, unlike capital
// -S, which goes to the input window.
E2E_CASE(jotline_store_options_change_just_their_keys) {
  Folder f(programFolder);
  std::string expected = f.Read(kConfig);
  // 22 is the length of "outputfile=jotline.txt". If the text were not found, replace would throw
  // on npos and the case would fail here.
  expected.replace(expected.find("outputfile=jotline.txt"), 22, "outputfile=out.txt");
  // The leading line break keeps the search from matching the tail of "cx=0". The 7 characters are
  // two line breaks of two and "x=0".
  expected.replace(expected.find("\r\nx=0\r\n"), 7, "\r\nx=10\r\n");
  Program p(f, kExe, "-s -f out.txt -x 10 " + kStartArgs);
  HWND dlg = SetupDialog(p);
  CheckEqual(f.Read(kConfig), expected, "configuration after -s");
  CheckEqual(ItemText(dlg, IDC_SETUP_X), "10", "x field");
}

E2E_CASE(jotline_start_stores_the_dialog_values) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, kStartArgs);
  HWND dlg = SetupDialog(p);
  SetItemText(dlg, IDC_SETUP_OUTPUT, "笔记.txt");
  SetItemText(dlg, IDC_SETUP_Y, "40");
  // UsePlainConfig writes show=true, so one click turns it to false.
  ClickButton(dlg, IDC_SETUP_HIDE_TEXT);
  Settle(dlg);
  ClickButton(dlg, IDOK);
  HWND w = StartInput(p);
  const std::string config = f.Read(kConfig);
  // Searching from the section heading on ties show to [P] and shows that the hotkey beside it
  // kept its value.
  Check(config.find("\r\n[P]\r\nhotkey=0\r\nshow=false\r\n") != std::string::npos,
        "show=false stored: " + config);
  Check(config.find("\r\noutputfile=笔记.txt\r\n") != std::string::npos, "output file stored: " + config);
  // With the line break in front, a "cy=40" could not pass for y.
  Check(config.find("\r\ny=40\r\n") != std::string::npos, "y stored: " + config);
  Type(GetDlgItem(w, IDC_INPUT_TEXT), "hidden words");
  Screenshot("jotline-input-hidden", w);
}

E2E_CASE(jotline_saves_typed_text_byte_for_byte) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  HWND edit = GetDlgItem(w, IDC_INPUT_TEXT);
  Type(edit, "第一行 line\r\nsecond");
  Click(w, IDC_INPUT_SAVE);
  Check(WaitUntil([&] { return f.Read("out.txt") == "第一行 line\r\nsecond"; }),
        "saved file holds \"" + f.Read("out.txt") + "\"");

  SetItemText(w, IDC_INPUT_TEXT, "");
  Click(w, IDC_INPUT_SAVE);
  Settle(w);
  // Nothing is expected to happen, so there is no change to wait for; the pause gives a wrong
  // write time to reach the file.
  Sleep(300);
  CheckEqual(f.Read("out.txt"), "第一行 line\r\nsecond", "an empty box leaves the file");
}

E2E_CASE(jotline_reads_a_long_file_whole) {
  Folder f(programFolder);
  UsePlainConfig(f);
  std::string big;
  for (int i = 0; i < 8000; ++i) big += "行" + std::to_string(i) + "\r\n";  // about 60,000 bytes
  // One unbroken line of 20,000 characters brings the whole to over 80,000 bytes, past what a
  // 16-bit length can hold.
  big += std::string(20000, 'z');
  f.Write("out.txt", big);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  Check(ItemText(w, IDC_INPUT_TEXT) == big, "the box holds the whole file");
  // The text is already far beyond the default typing limit of a Windows edit control, so one more
  // character gets in only if that limit was raised.
  Type(GetDlgItem(w, IDC_INPUT_TEXT), "!");
  Click(w, IDC_INPUT_QUIT);
  Check(p.WaitExit(5000), "Quit ends Jotline");
  // Read after the process has ended, so the save made by Quit is complete and needs no further
  // wait.
  const std::string saved = f.Read("out.txt");
  Check(saved == big + "!",
        "typing goes behind the text and nothing of it is lost: " + std::to_string(saved.size()));
}

E2E_CASE(jotline_tab_is_inserted_at_the_caret) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  HWND edit = GetDlgItem(w, IDC_INPUT_TEXT);
  SetItemText(w, IDC_INPUT_TEXT, "abcdef");
  // Equal start and end select nothing and put the caret between "c" and "d". In an ordinary
  // dialog Tab would move the focus instead of reaching the text.
  SendMessageW(edit, EM_SETSEL, 3, 3);
  PostKey(edit, VK_TAB);
  Settle(w);
  CheckEqual(ItemText(w, IDC_INPUT_TEXT), "abc\tdef", "text after Tab");
  DWORD start = 0, end = 0;
  // The control belongs to another process, yet these pointers work: Windows carries the arguments
  // of standard messages such as EM_GETSEL across. The caret goes from 3 to 4, one place for the
  // tab.
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  Check(start == 4 && end == 4, "caret behind the tab");
}

E2E_CASE(jotline_toggle_size) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  Type(GetDlgItem(w, IDC_INPUT_TEXT), "大窗口里的文字\r\nline two\r\nline three");
  Click(w, IDC_INPUT_SIZE);
  Settle(w);
  SIZE s = WindowSize(w);
  Check(s.cx == 300 && s.cy == 200, "large size " + std::to_string(s.cx) + "x" + std::to_string(s.cy));
  Screenshot("jotline-input-large", w);
  Click(w, IDC_INPUT_SIZE);
  Settle(w);
  s = WindowSize(w);
  Check(s.cx == 200 && s.cy == 50, "small size " + std::to_string(s.cx) + "x" + std::to_string(s.cy));
  CheckEqual(ItemText(w, IDC_INPUT_TEXT), "大窗口里的文字\r\nline two\r\nline three", "text kept");
}

E2E_CASE(jotline_window_hot_key_hides_and_shows) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  // UsePlainConfig registers no hot keys, so the message is posted by hand. This covers the
  // window's answer to it, not the registration.
  PostMessageW(w, WM_HOTKEY, HOTKEY_ID_JOT_WINDOW, 0);
  Check(WaitUntil([&] { return !IsWindowVisible(w); }), "hidden by the hot key");
  PostMessageW(w, WM_HOTKEY, HOTKEY_ID_JOT_WINDOW, 0);
  Check(WaitUntil([&] { return IsWindowVisible(w) != FALSE; }), "shown again by the hot key");
}

E2E_CASE(jotline_quit_saves_and_ends) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  Type(GetDlgItem(w, IDC_INPUT_TEXT), "bye");
  Click(w, IDC_INPUT_QUIT);
  Check(p.WaitExit(5000), "Quit ends Jotline");
  CheckEqual(f.Read("out.txt"), "bye", "saved on Quit");
}

E2E_CASE(jotline_escape_returns_to_settings_and_keeps_the_typed_text) {
  Folder f(programFolder);
  UsePlainConfig(f);
  f.Write("out.txt", "kept");
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  HWND edit = GetDlgItem(w, IDC_INPUT_TEXT);
  Type(edit, " more");
  PostKey(edit, VK_ESCAPE);
  // Waits for the same process to show its settings again; the closed window and the saved file
  // are checked only after that.
  SetupDialog(p);
  Check(!IsWindow(w), "input window closed");
  CheckEqual(f.Read("out.txt"), "kept more", "saved on Esc");
}

E2E_CASE(jotline_ctrl_s_saves_and_the_end_of_the_session_keeps_the_text) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  HWND edit = GetDlgItem(w, IDC_INPUT_TEXT);
  Type(edit, "first");
  CheckEqual(ItemTextOnce(w, IDC_INPUT_TEXT, "first"), "first", "typed");
  // PressKeys names no window, so the input window must be in front to receive the strokes.
  SetForegroundWindow(w);
  Settle(w);
  PressKeys({VK_CONTROL, 'S'});
  Check(WaitUntil([&] { return f.Read("out.txt") == "first"; }), "Ctrl+S saves: " + f.Read("out.txt"));
  CheckEqual(ItemText(w, IDC_INPUT_TEXT), "first", "Ctrl+S types nothing");
  Type(edit, " second");
  CheckEqual(ItemTextOnce(w, IDC_INPUT_TEXT, "first second"), "first second", "typed again");
  Check(SendMessageW(w, WM_QUERYENDSESSION, 0, 0) != FALSE, "the session may end");
  // SendMessageW returns once the window has handled the message, so the file can be read at once,
  // without WaitUntil.
  SendMessageW(w, WM_ENDSESSION, TRUE, 0);
  CheckEqual(f.Read("out.txt"), "first second", "saved as the session ends");
}

E2E_CASE(jotline_missing_configuration_is_reported) {
  Folder f(programFolder);
  {
    Program p(f, kExe, "-C tools\\jotline\\none.conf");
    p.AnswerMessage("不能打开配置文件 tools\\jotline\\none.conf !");
    Check(p.WaitExit(5000), "Jotline ends after the message");
  }
  // Without -C Jotline looks for the bare file name. The configuration lies below tools\jotline,
  // so it is not found from the program folder.
  Program p(f, kExe, "");
  p.AnswerMessage("不能打开配置文件 orvane.jotline.conf !");
  Check(p.WaitExit(5000), "Jotline ends after the message");
}

E2E_CASE(jotline_up_down_past_999_stores_the_whole_number) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, kStartArgs);
  HWND dlg = SetupDialog(p);
  // A Windows up-down control by default writes a thousands separator from 1,000 on. The step from
  // 999 shows that the field and the file both hold plain "1000".
  SetItemText(dlg, IDC_SETUP_X, "999");
  PostKey(GetDlgItem(dlg, IDC_SETUP_X), VK_UP);
  Settle(dlg);
  CheckEqual(ItemText(dlg, IDC_SETUP_X), "1000", "x field after the up arrow");
  ClickButton(dlg, IDOK);
  StartInput(p);
  const std::string config = f.Read(kConfig);
  Check(config.find("\r\nx=1000\r\n") != std::string::npos, "x=1000 stored: " + config);
}

E2E_CASE(jotline_number_field_with_text_after_the_digits_is_refused) {
  Folder f(programFolder);
  UsePlainConfig(f);
  const std::string before = f.Read(kConfig);
  Program p(f, kExe, kStartArgs);
  HWND dlg = SetupDialog(p);
  // A lenient conversion would stop at the "a" and accept 12.
  SetItemText(dlg, IDC_SETUP_WIDTH, "12abc");
  ClickButton(dlg, IDOK);
  p.AnswerMessage("请输入一个整数。");
  Settle(dlg);
  Check(IsWindowVisible(dlg) != FALSE, "the settings dialog stays");
  CheckEqual(f.Read(kConfig), before, "nothing stored");
}

E2E_CASE(jotline_double_click_on_the_size_button_acts_once) {
  Folder f(programFolder);
  UsePlainConfig(f);
  Program p(f, kExe, "-S " + kStartArgs);
  HWND w = StartInput(p);
  // Acting on both presses would go from 200x50 to 300x200 and back, so the large size at the end
  // proves a single action.
  DoubleClick(w, IDC_INPUT_SIZE);
  Settle(w);
  Sleep(300);  // each action shows its pressed image for 100 ms
  Settle(w);
  const SIZE s = WindowSize(w);
  Check(s.cx == 300 && s.cy == 200,
        "large after a double click: " + std::to_string(s.cx) + "x" + std::to_string(s.cy));
}

E2E_CASE(jotline_never_saves_over_a_file_with_a_zero_byte) {
  Folder f(programFolder);
  UsePlainConfig(f);
  // The length is given because the literal would otherwise end at its zero byte, after "ab". The
  // 9 bytes are seven up to the line break and two for 尾.
  const std::string held("ab\0cd\r\n尾", 9);
  f.Write("out.txt", held);
  Program p(f, kExe, "-S " + kStartArgs);
  // This message comes before the input window, so it is answered before StartInput waits.
  p.AnswerMessage(kNotLoadedWhole);
  HWND w = StartInput(p);
  Type(GetDlgItem(w, IDC_INPUT_TEXT), " typed");
  Click(w, IDC_INPUT_QUIT);
  p.AnswerMessage(kNotLoadedWhole);
  // Leaving would drop the typed text: asked, and 否 leaves without it.
  p.AnswerMessage("是否保存对输入内容的修改?", IDNO);
  Check(p.WaitExit(5000), "Quit ends Jotline");
  Check(f.Read("out.txt") == held, "the file keeps its bytes");
}

E2E_CASE(jotline_never_saves_over_a_file_it_could_not_read) {
  Folder f(programFolder);
  UsePlainConfig(f);
  f.Write("out.txt", "held by another program");
  // Another program holds the file open and shares it with nobody while Jotline starts.
  HANDLE held = CreateFileW(gbk::ToWide(f.Path() + "\\out.txt").c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  Check(held != INVALID_HANDLE_VALUE, "the file is held");
  Program p(f, kExe, "-S " + kStartArgs);
  p.AnswerMessage(kNotLoadedWhole);
  // Released only after the message, when the failed read is over. From here on the file could be
  // written, so its unchanged content comes from Jotline's refusal and not from the lock.
  CloseHandle(held);
  HWND w = StartInput(p);
  CheckEqual(ItemText(w, IDC_INPUT_TEXT), "", "the box");
  Type(GetDlgItem(w, IDC_INPUT_TEXT), "typed");
  Click(w, IDC_INPUT_QUIT);
  p.AnswerMessage(kNotLoadedWhole);
  // Leaving would drop the typed text: asked, and 否 leaves without it.
  p.AnswerMessage("是否保存对输入内容的修改?", IDNO);
  Check(p.WaitExit(5000), "Quit ends Jotline");
  CheckEqual(f.Read("out.txt"), "held by another program", "the file");
}

E2E_CASE(jotline_window_far_off_the_screen_comes_onto_it) {
  const struct {
    const char* window;
    // A positive size must be kept exactly; 0 leaves the size unchecked. The first row's position
    // is the largest 32-bit signed number, where adding a width would overflow.
    LONG width, height;
  } cases[] = {
      {"x=2147483647\r\ny=2147483647\r\ncx=0\r\ncy=0\r\n", 0, 0},
      {"x=-5000\r\ny=-5000\r\ncx=400\r\ncy=100\r\n", 400, 100},
      {"x=10\r\ny=10\r\ncx=99999\r\ncy=99999\r\n", -1, -1},  // -1: as large as the work area
  };
  for (const auto& c : cases) {
    Folder f(programFolder);
    UsePlainConfig(f, c.window);
    Program p(f, kExe, "-S " + kStartArgs);
    HWND w = StartInput(p);
    RECT r;
    GetWindowRect(w, &r);
    MONITORINFO m{};
    m.cbSize = sizeof m;
    // MONITOR_DEFAULTTONEAREST yields a monitor even for a window that lies off all of them, so
    // such a window fails the comparison below with its position reported. The call needs cbSize
    // set beforehand.
    GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTONEAREST), &m);
    const RECT& a = m.rcWork;
    const std::string at = std::string(c.window) + " gives " + std::to_string(r.left) + "," +
                           std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
                           std::to_string(r.bottom - r.top);
    // rcWork leaves out the taskbar, so a window partly behind it fails as well.
    Check(r.left >= a.left && r.top >= a.top && r.right <= a.right && r.bottom <= a.bottom,
          "on the screen: " + at);
    // The row at -5000 must be moved, not shrunk: it still measures 400x100.
    if (c.width > 0) Check(r.right - r.left == c.width && r.bottom - r.top == c.height, "size kept: " + at);
    if (c.width < 0) {
      Check(r.right - r.left == a.right - a.left && r.bottom - r.top == a.bottom - a.top,
            "work area size: " + at);
    }
  }
}

// The notes panel of the main program, from a fresh program folder.
#include <cstdio>
#include <cstring>

#include "bar_steps.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

// The local time as a note carries it: "%d-%d-%d %d:%d".
std::string Stamp(const SYSTEMTIME& t) {
  // Numbers are not padded, so four minutes past nine gives "9:4". Five 16-bit values take at most
  // 25 digits; with four separators and the final null that is 30 bytes of the 40.
  char s[40];
  std::snprintf(s, sizeof s, "%d-%d-%d %d:%d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
  return s;
}
}  // namespace

// Follows one note from typing to the file, then moves the bar and exits. The exit comes before
// the last check because the counter is compared as the ended program leaves it.
E2E_CASE(notes_panel_saves_a_note_follows_the_bar_and_keeps_the_counter) {
  Folder f(programFolder);
  // Built from the file before the program starts, so the last check compares every byte and shows
  // that nothing but the counter changed.
  const std::string sets = WithCounter(f.Read("set\\sets.conf"), "NOTE", 0, 1);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel =
      OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_TYPE, IDC_NOTE_SAVE}, "the notes panel");
  CheckEqual(ItemText(panel, IDC_NOTE_TYPE), "普通", "type list");
  CheckEqual(ItemText(panel, IDC_NOTE_ID), "id:", "id label before any note");

  const std::string text = "第一行 <b>&\r\n第二行";
  HWND edit = GetDlgItem(panel, IDC_NOTE_TEXT);
  Type(edit, text);
  // The keys may still be on their way when Type returns, so the text is awaited before it is
  // compared.
  WaitUntil([&] { return ItemText(panel, IDC_NOTE_TEXT) == text; });
  CheckEqual(ItemText(panel, IDC_NOTE_TEXT), text, "typed text");
  SYSTEMTIME before, after;
  // The clock is read on both sides of the save because the minute can change in between: with
  // 9:59 before and 10:0 after, either stamp is right.
  GetLocalTime(&before);
  ClickButton(panel, IDC_NOTE_SAVE);
  p.AnswerMessage("Message send to note\\n.0.xml Sucesful!");
  GetLocalTime(&after);
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_NOTE_ID), "0:", "id label after the save");
  Screenshot("orvane-notes", panel);

  const std::string note = f.Read("note\\n.0.xml");
  const std::string built = Between(note, "<buildtime>", "</buildtime>");
  Check(built == Stamp(before) || built == Stamp(after),
        "build time " + built + " is the save time " + Stamp(after));
  const std::string modified = Between(note, "<modifytime>", "</modifytime>");
  Check(modified == Stamp(before) || modified == Stamp(after), "modify time " + modified);
  // The two times are taken from the note, having been checked above; the rest is fixed. The angle
  // brackets and the ampersand in the text are expected just as typed, not escaped.
  CheckEqual(
      note,
      "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>1</type>\r\n\t<buildtime>" +
          built + "</buildtime>\r\n\t<modifytime>" + modified + "</modifytime>\r\n\t<content>" + text +
          "</content>\r\n</note>",
      "note file");

  // The zeros for width and height are ignored because of SWP_NOSIZE. The panel must then share
  // the bar's left edge and start at its lower edge.
  SetWindowPos(bar, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Settle(bar);
  RECT b, r;
  GetWindowRect(bar, &b);
  GetWindowRect(panel, &r);
  Check(b.left == 200 && r.left == b.left && r.top == b.bottom,
        "the panel follows the bar to " + std::to_string(r.left) + "," + std::to_string(r.top));

  ExitBar(p, bar);
  CheckEqual(f.Read("set\\sets.conf"), sets, "the counter after exit");
}

// The diary line holds Chinese text, so its byte offsets and the edit box's positions differ: the
// selection of its trailing blank must be mapped between them for typing to replace just it.
E2E_CASE(notes_panel_diary_line_typing_replaces_its_trailing_blank) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel =
      OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_TYPE, IDC_NOTE_SAVE}, "the notes panel");
  HWND types = GetDlgItem(panel, IDC_NOTE_TYPE);
  // The Down key in the type list moves from "普通" to "日记", as a user picks it.
  PostKey(GetWindow(types, GW_CHILD), VK_DOWN);
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_NOTE_TYPE), "日记", "type chosen");
  SYSTEMTIME t;
  GetLocalTime(&t);
  char line[96];
  // Month and day are padded to two places with a blank, and the weekday counts from 0 for Sunday:
  // 4 May 2003 gives " 5 月  4 日,2003" and "星期 0".
  std::snprintf(line, sizeof line, "    \t%2d 月 %2d 日,%4d\t星期 %1d\r\n  ", t.wMonth, t.wDay, t.wYear,
                t.wDayOfWeek);
  CheckEqual(ItemText(panel, IDC_NOTE_TEXT), line, "the diary line");
  // The line ends in two blanks and one byte is cut off, so one blank stays in front of the typed
  // character.
  const std::string diary(line, std::strlen(line) - 1);  // without its trailing blank
  // No selection is set here: the case relies on the one the panel made when it put in the diary
  // line.
  Type(GetDlgItem(panel, IDC_NOTE_TEXT), "晴");
  CheckEqual(ItemTextOnce(panel, IDC_NOTE_TEXT, diary + "晴"), diary + "晴",
             "the typed text replaces the trailing blank");
  ClickButton(panel, IDC_NOTE_SAVE);
  p.AnswerMessage("Message send to note\\n.0.xml Sucesful!");
  const std::string note = f.Read("note\\n.0.xml");
  CheckEqual(Between(note, "<type>", "</type>"), "2", "diary type saved");
  CheckEqual(Between(note, "<content>", "</content>"), diary + "晴", "diary saved byte for byte");
  ExitBar(p, bar);
}

namespace {

// Picks `type` in the type list as the user does: the list notifies the panel of the change.
void ChooseType(HWND panel, int type) {
  HWND list = GetDlgItem(panel, IDC_NOTE_TYPE);
  // CB_SETCURSEL does not notify the parent, so the message below does it; without it the panel
  // would not learn of the choice. `type` is a position from 0, and position 2 is 日记, which is
  // also the number saved in the note.
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(type), 0);
  SendMessageW(panel, WM_COMMAND, MAKEWPARAM(IDC_NOTE_TYPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

}  // namespace

// The save button is never clicked, so the note found on disk must have been written by the exit.
E2E_CASE(notes_panel_note_typed_and_the_program_exited_is_on_disk) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
  ClickButton(panel, IDC_NOTE_NEW);
  Type(GetDlgItem(panel, IDC_NOTE_TEXT), "退出前写的");
  CheckEqual(ItemTextOnce(panel, IDC_NOTE_TEXT, "退出前写的"), "退出前写的", "typed text");
  // The asterisk marks unsaved text. Seeing it here proves that the note was still unsaved when
  // the exit began.
  CheckEqual(ItemTextOnce(panel, IDC_NOTE_SAVE, "∽*"), "∽*", "the save button shows the unsaved note");
  Screenshot("orvane-notes-unsaved-before-exit", panel);
  ExitBar(p, bar);  // no question: a box would hold the program
  CheckEqual(Between(f.Read("note\\n.0.xml"), "<content>", "</content>"), "退出前写的", "the note on disk");
}

// The counterpart of the diary case: there the box was empty and choosing 日记 filled in a line,
// here it holds typed text that the same choice must not replace.
E2E_CASE(notes_panel_type_changed_with_unsaved_text_keeps_the_text) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_TYPE}, "the notes panel");
  ClickButton(panel, IDC_NOTE_NEW);
  Type(GetDlgItem(panel, IDC_NOTE_TEXT), "先写后分类");
  CheckEqual(ItemTextOnce(panel, IDC_NOTE_TEXT, "先写后分类"), "先写后分类", "typed text");
  ChooseType(panel, 2);  // 日记
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_NOTE_TEXT), "先写后分类", "the text stays after the type changed");
  CheckEqual(ItemText(panel, IDC_NOTE_TYPE), "日记", "the type chosen");
  // A new note has its number before it is first saved, and the change of type must not start
  // another one.
  CheckEqual(ItemText(panel, IDC_NOTE_ID), "0:", "the same note");
  CheckEqual(ItemText(panel, IDC_NOTE_SAVE), "∽*", "still unsaved");
  Screenshot("orvane-notes-type-changed", panel);
  ExitBar(p, bar);
  const std::string note = f.Read("note\\n.0.xml");
  CheckEqual(Between(note, "<type>", "</type>"), "2", "saved as a diary");
  CheckEqual(Between(note, "<content>", "</content>"), "先写后分类", "with the text");
}

// The message after the save takes the focus away, so the case checks that it returns to the box
// and the user can type on.
E2E_CASE(notes_panel_ctrl_s_saves_and_the_focus_goes_back_to_the_text) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
  HWND text = GetDlgItem(panel, IDC_NOTE_TEXT);
  Click(panel, IDC_NOTE_TEXT);
  Type(text, "按键保存");
  CheckEqual(ItemTextOnce(panel, IDC_NOTE_TEXT, "按键保存"), "按键保存", "typed text");
  // Sent as a character, so the box must treat it as a command; the check below makes sure it does
  // not end up in the text.
  PostMessageW(text, WM_CHAR, 0x13, 1);  // Ctrl+S as the keyboard types it
  p.AnswerMessage("Message send to note\\n.0.xml Sucesful!");
  Check(WaitUntil([&] { return FocusIn(panel) == text; }), "the text has the focus after the save");
  CheckEqual(ItemText(panel, IDC_NOTE_TEXT), "按键保存", "nothing typed by Ctrl+S");
  CheckEqual(ItemText(panel, IDC_NOTE_SAVE), "∽", "no unsaved mark after the save");
  CheckEqual(Between(f.Read("note\\n.0.xml"), "<content>", "</content>"), "按键保存", "the note on disk");
  ExitBar(p, bar);
}

// The programs in a program folder whose path holds Chinese characters (one with the byte of '\\'
// inside it, one with the byte of 'A') and blanks, on a system whose ANSI code page is not 936.
#include "bar_steps.h"
#include "jotline/jot_ids.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

const char* const kJotConfig = "tools\\jotline\\orvane.jotline.conf";

void SaveNote(Program& p, HWND panel, const std::string& text) {
  Type(GetDlgItem(panel, IDC_NOTE_TEXT), text);
  ClickButton(panel, IDC_NOTE_SAVE);
  p.AnswerMessage("Message send to note\\n.0.xml Sucesful!");
  ClickButton(panel, IDC_NOTE_NEW);
  ClickButton(panel, IDC_NOTE_PREVIOUS);
  Settle(panel);
}

void SaveCard(Program& p, HWND panel, const std::string& name) {
  Type(GetDlgItem(panel, IDC_COMU_NAME), name);
  ClickButton(panel, IDC_COMU_SAVE);
  p.AnswerMessage("Message send to communication\\com.0.xml Sucesful!");
  ClickButton(panel, IDC_COMU_NEW);
  ClickButton(panel, IDC_COMU_PREVIOUS);
  Settle(panel);
}

}  // namespace

E2E_CASE(programs_work_from_a_folder_with_chinese_and_blanks_in_its_path) {
  Check(GetACP() != 936,
        "the system's ANSI code page is " + std::to_string(GetACP()) + ", wanted one other than 936");
  Folder f(programFolder, "我的 资料\\乗傾 Orvane");
  // No hot keys, so that the case does not depend on which keys the desktop has free.
  f.Write(kJotConfig,
          "[KEY]\r\nhotkey=0\r\n[P]\r\nhotkey=0\r\nshow=true\r\n[X]\r\noutputfile=随手 记.txt\r\n"
          "[COLOR]\r\nborder=255,200,100\r\nbackground=255,255,240\r\ntext=0,0,128\r\n"
          "[WINDOW]\r\nx=0\r\ny=0\r\ncx=0\r\ncy=0\r\n");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);

  HWND notes = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_ID}, "the notes panel");
  SaveNote(p, notes, "路径里有中文");
  CheckEqual(ItemText(notes, IDC_NOTE_TEXT), "路径里有中文", "the note read back");
  const std::string note = f.Read("note\\n.0.xml");
  Check(note.find("\t<content>路径里有中文</content>\r\n</note>") != std::string::npos, "note file: " + note);

  // Ids that only the contacts panel holds: the notes panel has a 1002 and a 1013 too.
  HWND contacts =
      OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_ID_LABEL, IDC_COMU_NOTE}, "the contacts panel");
  SaveCard(p, contacts, "王五");
  CheckEqual(ItemText(contacts, IDC_COMU_NAME), "王五", "the card read back");
  const std::string card = f.Read("communication\\com.0.xml");
  Check(card.find("\r\n<comu>\r\n\t<name>王五</name>\r\n\t<class>") != std::string::npos,
        "card file: " + card);

  // Jotline as the bar starts it: by the shell, with paths relative to the program folder.
  PostMessageW(bar, WM_COMMAND, ID_CMD_JOTLINE, 0);
  // The bar steps aside with its panel first; the panels hold some of Jotline's control ids.
  Check(WaitUntil([&] { return !IsWindowVisible(contacts); }), "the panel steps aside for Jotline");
  HWND setup = WaitDialogAnywhere({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "Jotline's settings dialog");
  CheckEqual(ItemText(setup, IDC_SETUP_OUTPUT), "随手 记.txt", "Jotline reads its configuration");
  ClickButton(setup, IDOK);
  HWND input = WaitDialogAnywhere({IDC_INPUT_TEXT, IDC_INPUT_SIZE}, "Jotline's input window");
  Settle(input);
  Type(GetDlgItem(input, IDC_INPUT_TEXT), "一行\r\n两行");
  Click(input, IDC_INPUT_QUIT);
  Check(WaitUntil([&] { return !IsWindow(input); }), "Quit ends Jotline");
  CheckEqual(f.Read("随手 记.txt"), "一行\r\n两行", "Jotline's file");
  {
    Program jot(f, "tools\\jotline\\jotline.exe", std::string("-S -C ") + kJotConfig);
    HWND again = jot.WaitDialog({IDC_INPUT_TEXT, IDC_INPUT_SIZE}, "Jotline's input window");
    CheckEqual(ItemText(again, IDC_INPUT_TEXT), "一行\r\n两行", "Jotline reads its file back");
  }
  ExitBar(p, bar);
  CheckEqual(f.Read("set\\run.ing.m"), "      ", "marker after exit");
}

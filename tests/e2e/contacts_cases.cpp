// The contacts panel of the main program, from a fresh program folder.
#include <algorithm>
#include <vector>

#include "bar_steps.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

// Positions count from 0. CB_SETCURSEL sends the panel no CBN_SELCHANGE, so this sets the choice
// without the notification a user's pick would bring.
void Choose(HWND panel, int list, int index) {
  SendMessageW(GetDlgItem(panel, list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// CB_GETCURSEL gives CB_ERR, which is -1, for a list without a choice; the cases compare with
// that.
int Chosen(HWND panel, int list) {
  return static_cast<int>(SendMessageW(GetDlgItem(panel, list), CB_GETCURSEL, 0, 0));
}

bool Checked(HWND panel, int button) {
  return SendMessageW(GetDlgItem(panel, button), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TypeInto(HWND panel, int field, const std::string& text) { Type(GetDlgItem(panel, field), text); }

}  // namespace

E2E_CASE(contacts_panel_saves_a_card_reads_it_back_and_keeps_the_counter) {
  Folder f(programFolder);
  // The expected text is made before the program starts: the fresh file with the COMU counter
  // raised from 0 to 1. The whole file is compared at the end, so a change to another setting
  // fails the case too.
  const std::string sets = WithCounter(f.Read("set\\sets.conf"), "COMU", 0, 1);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_ID_LABEL, IDC_COMU_NAME, IDC_COMU_NOTE},
                         "the contacts panel");
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "id:", "id label before any card");
  Check(Chosen(panel, IDC_COMU_CLASS) == -1 && Chosen(panel, IDC_COMU_BIRTH_MONTH) == -1 &&
            Chosen(panel, IDC_COMU_BIRTH_DAY) == -1,
        "the lists start without a choice");

  TypeInto(panel, IDC_COMU_NAME, "张三");
  PostKey(GetDlgItem(panel, IDC_COMU_NAME), VK_RETURN);
  // The key is only posted, so the panel gets time to handle it; otherwise the check could pass
  // before Enter had done anything.
  Settle(panel);
  Check(IsWindowVisible(panel) != FALSE, "Enter in a field leaves the panel open");
  TypeInto(panel, IDC_COMU_BIRTH_YEAR, "1975");
  // These are list positions, not the numbers shown: month 3 is April and day 10 is the 11th, as
  // the texts checked below confirm.
  Choose(panel, IDC_COMU_CLASS, 1);
  Choose(panel, IDC_COMU_BIRTH_MONTH, 3);
  Choose(panel, IDC_COMU_BIRTH_DAY, 10);
  ClickButton(panel, IDC_COMU_FEMALE);
  TypeInto(panel, IDC_COMU_MOBILE_PHONE, "13900000000");
  TypeInto(panel, IDC_COMU_ADDRESS, "北京市海淀区");
  TypeInto(panel, IDC_COMU_NOTE, "老同学\r\n喜欢下棋");
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_COMU_CLASS), "同事", "class shown");
  CheckEqual(ItemText(panel, IDC_COMU_BIRTH_MONTH), " 4", "April shown");
  CheckEqual(ItemText(panel, IDC_COMU_BIRTH_DAY), "11", "the 11th shown");
  CheckEqual(ItemTextOnce(panel, IDC_COMU_NOTE, "老同学\r\n喜欢下棋"), "老同学\r\n喜欢下棋",
             "Enter breaks the note's line");
  Click(panel, IDC_COMU_NOTE);
  // The click is handled in the other process, so the focus is waited for rather than read once.
  Check(WaitUntil([&] { return FocusIn(panel) == GetDlgItem(panel, IDC_COMU_NOTE); }),
        "a click puts the focus into the note");
  SendMessageW(GetDlgItem(panel, IDC_COMU_NOTE), EM_SETSEL, 1, 3);  // 同学, shown selected
  Screenshot("orvane-contacts", panel);

  ClickButton(panel, IDC_COMU_SAVE);
  p.AnswerMessage("Message send to communication\\com.0.xml Sucesful!");
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "0:", "id label after the save");
  // The file keeps the list positions, not the shown values: class 1 for 同事, and month 3 and day
  // 10 for April 11, each two characters wide, which gives "1975- 3-10". Fields left blank still
  // get their empty elements.
  CheckEqual(f.Read("communication\\com.0.xml"),
             "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n"
             "\t<name>张三</name>\r\n"
             "\t<class>1</class>\r\n"
             "\t<sex>female</sex>\r\n"
             "\t<birthday>1975- 3-10</birthday>\r\n"
             "\t<Tel class=\"Office\"></Tel>\r\n"
             "\t<Tel class=\"home\"></Tel>\r\n"
             "\t<Tel class=\"handset\">13900000000</Tel>\r\n"
             "\t<Tel class=\"BP\"></Tel>\r\n"
             "\t<email></email>\r\n"
             "\t<email></email>\r\n"
             "\t<companyweb></companyweb>\r\n"
             "\t<homepage></homepage>\r\n"
             "\t<oicq></oicq>\r\n"
             "\t<icq></icq>\r\n"
             "\t<address>北京市海淀区</address>\r\n"
             "\t<postnumber></postnumber>\r\n"
             "\t<note>老同学\r\n喜欢下棋</note>\r\n"
             "</comu>",
             "card file");

  // The new card empties the fields, so whatever the step back shows afterwards comes from the
  // saved card and not from what was typed. It shows id 1 but is not saved, so the counter still
  // ends at 1.
  ClickButton(panel, IDC_COMU_NEW);
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "1:", "a new card takes the next id");
  CheckEqual(ItemText(panel, IDC_COMU_NAME), "", "a new card is empty");
  CheckEqual(ItemText(panel, IDC_COMU_BIRTH_MONTH), "", "a new card has no month");
  Check(!Checked(panel, IDC_COMU_FEMALE), "a new card has no sex checked");

  ClickButton(panel, IDC_COMU_PREVIOUS);
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "0:", "previous brings card 0 back");
  CheckEqual(ItemText(panel, IDC_COMU_NAME), "张三", "name read back");
  Check(Chosen(panel, IDC_COMU_CLASS) == 1 && Chosen(panel, IDC_COMU_BIRTH_MONTH) == 3 &&
            Chosen(panel, IDC_COMU_BIRTH_DAY) == 10,
        "class, month and day chosen again");
  Check(Checked(panel, IDC_COMU_FEMALE) && !Checked(panel, IDC_COMU_MALE), "female checked again");
  CheckEqual(ItemText(panel, IDC_COMU_NOTE), "老同学\r\n喜欢下棋", "note read back");

  PostKey(GetDlgItem(panel, IDC_COMU_NAME), VK_ESCAPE);
  // Esc closes the panel where Enter above did not; the posted key takes a moment, hence the wait.
  Check(WaitUntil([&] { return !IsWindowVisible(panel); }), "Esc hides the panel");

  ExitBar(p, bar);
  // Read only after the exit, because the program writes this file when it ends.
  CheckEqual(f.Read("set\\sets.conf"), sets, "the counter after exit");
}

E2E_CASE(contacts_panel_card_edited_and_the_program_exited_is_asked_about) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_NAME, IDC_COMU_NOTE}, "the contacts panel");
  TypeInto(panel, IDC_COMU_NAME, "郑十");
  // The star on the save button marks unsaved changes. Waiting for it makes sure the typed name
  // has been noticed before the exit command is sent.
  CheckEqual(ItemTextOnce(panel, IDC_COMU_SAVE, "∽*"), "∽*", "the save button shows the unsaved card");
  const std::string question = "是否保存对联系人卡片的修改?";
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  // The question is found by its title, and the bar is left out in case it bears the same one.
  p.WaitWindow([&](HWND h) { return Text(h) == "Orvane" && h != bar; }, "the question");
  Screenshot("orvane-contacts-exit-question");
  p.AnswerMessage(question, IDCANCEL);
  // Here the wait is meant to run out: the program gets 1.5 seconds to end and must still be
  // there.
  Check(!p.WaitExit(1500), "取消 keeps the program");
  CheckEqual(ItemText(panel, IDC_COMU_NAME), "郑十", "and the card on screen");
  // Folder's Read gives the text "<missing>" for a file that does not exist.
  Check(f.Read("communication\\com.0.xml") == "<missing>", "nothing saved yet");

  // The cancelled exit leaves the card unsaved, so the same command asks again. This time no
  // message about the save is answered, and the program must end without one.
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  p.AnswerMessage(question, IDYES);
  Check(p.WaitExit(15000), "是 saves and the program ends");
  CheckEqual(Between(f.Read("communication\\com.0.xml"), "<name>", "</name>"), "郑十", "the card on disk");
}

E2E_CASE(contacts_panel_card_without_sex_or_birthday_reopens_without_them) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_BIRTH_DAY, IDC_COMU_NOTE}, "the contacts panel");
  TypeInto(panel, IDC_COMU_NAME, "钱二");
  Settle(panel);
  ClickButton(panel, IDC_COMU_SAVE);
  p.AnswerMessage("Message send to communication\\com.0.xml Sucesful!");
  // Going to a new card and back makes the panel fill itself from the saved card; without it the
  // checks would only see the controls as they were left.
  ClickButton(panel, IDC_COMU_NEW);
  Settle(panel);
  ClickButton(panel, IDC_COMU_PREVIOUS);
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_COMU_NAME), "钱二", "the card reopened");
  Check(!Checked(panel, IDC_COMU_MALE) && !Checked(panel, IDC_COMU_FEMALE), "no sex checked");
  Check(Chosen(panel, IDC_COMU_BIRTH_MONTH) == -1 && Chosen(panel, IDC_COMU_BIRTH_DAY) == -1,
        "no month or day chosen");
  // The widest numbers, shown whole (looked at in the screenshot).
  Choose(panel, IDC_COMU_BIRTH_MONTH, 11);
  // Position 9 is the 10th and position 11 is December, as both lists count from 0.
  Choose(panel, IDC_COMU_BIRTH_DAY, 9);
  Screenshot("orvane-contacts-december-the-tenth", panel);
  CheckEqual(ItemText(panel, IDC_COMU_BIRTH_DAY), "10", "the 10th");
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  p.AnswerMessage("是否保存对联系人卡片的修改?", IDNO);  // the month and day chosen are changes
  Check(p.WaitExit(15000), "the program ends");
  // Each list without a choice is saved as its position -1, so an empty year, month and day give
  // "--1--1". Had the later choices been saved, it would read "-11- 9".
  Check(Between(f.Read("communication\\com.0.xml"), "<birthday>", "</birthday>") == "--1--1",
        "否 left the card as saved");
}

E2E_CASE(contacts_panel_tab_reaches_every_field_and_button) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_NAME, IDC_COMU_NOTE}, "the contacts panel");
  // The control that has the focus; a combo box's own edit box counts as the combo box.
  auto Focused = [&] {
    // The edit box inside a combo box is a child of the combo box, so one step up from it reaches
    // the panel's own control. Without a focused window the result is 0.
    HWND h = FocusIn(panel);
    if (h && GetParent(h) != panel) h = GetParent(h);
    return h ? GetDlgCtrlID(h) : 0;
  };
  // With no sex, then with each sex checked.
  for (int checked : {0, IDC_COMU_FEMALE, IDC_COMU_MALE}) {
    // The round with no sex has to come first, since a click on a checked radio button does not
    // uncheck it.
    if (checked) ClickButton(panel, checked);
    // Each round starts at the name, so coming back to it means that Tab has gone full circle.
    Click(panel, IDC_COMU_NAME);
    Check(WaitUntil([&] { return Focused() == IDC_COMU_NAME; }), "the name has the focus");
    std::vector<int> reached;
    // The checks below ask for 27 stops, 26 fixed ones and one sex button. The limit of 60 leaves
    // room for more and ends the loop if the focus gets stuck or circles without the name.
    for (int step = 0; step < 60; ++step) {
      const int before = Focused();
      reached.push_back(before);
      PostKey(FocusIn(panel), VK_TAB);
      // The next Tab must go to the control this one reached, so the move is waited for. A Tab
      // that moves nothing costs a second and records the same control again, which then shows in
      // the failure's order.
      WaitUntil([&] { return Focused() != before; }, 1000);
      if (Focused() == IDC_COMU_NAME) break;
    }
    std::string missing;
    for (int id : {IDC_COMU_PREVIOUS, IDC_COMU_NEXT, IDC_COMU_SEARCH, IDC_COMU_NEW, IDC_COMU_SAVE,
                   IDC_COMU_DELETE, IDC_COMU_COLLAPSE, IDC_COMU_NAME, IDC_COMU_CLASS, IDC_COMU_BIRTH_YEAR,
                   IDC_COMU_BIRTH_MONTH, IDC_COMU_BIRTH_DAY, IDC_COMU_REMINDER, IDC_COMU_OFFICE_PHONE,
                   IDC_COMU_HOME_PHONE, IDC_COMU_MOBILE_PHONE, IDC_COMU_PAGER, IDC_COMU_EMAIL, IDC_COMU_EMAIL2,
                   IDC_COMU_OICQ, IDC_COMU_ICQ, IDC_COMU_COMPANY_WEB, IDC_COMU_HOME_PAGE, IDC_COMU_ADDRESS,
                   IDC_COMU_POSTAL_CODE, IDC_COMU_NOTE})
      if (std::find(reached.begin(), reached.end(), id) == reached.end()) missing += " " + std::to_string(id);
    // The sex buttons are one group: Tab stops at the checked one (at the first when none is).
    const int sexStop = checked ? checked : IDC_COMU_MALE;
    // With female checked, for example, Tab has to stop at female, and male is not asked for.
    if (std::find(reached.begin(), reached.end(), sexStop) == reached.end()) missing += " " + std::to_string(sexStop);
    std::string order;
    for (int id : reached) order += " " + std::to_string(id);
    Check(missing.empty(), "Tab reaches every control with " + std::to_string(checked) + " checked; missing:" +
                               missing + "; reached:" + order);
  }
  Screenshot("orvane-contacts-tab", panel);
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  // Checking a sex changed the card, so the exit asks about it; 否 drops the change.
  p.AnswerMessage("是否保存对联系人卡片的修改?", IDNO);
  Check(p.WaitExit(15000), "the program ends");
}

// Windows ends the session as it does for a logoff: the query, then the end; nobody can answer a
// question then, so both panels save what they hold.
E2E_CASE(contacts_and_notes_saved_without_a_question_at_the_end_of_the_session) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND notes = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_TYPE}, "the notes panel");
  Type(GetDlgItem(notes, IDC_NOTE_TEXT), "关机前写的");
  // Both texts are waited for before the session ends, so that each panel really holds something
  // unsaved.
  CheckEqual(ItemTextOnce(notes, IDC_NOTE_TEXT, "关机前写的"), "关机前写的", "typed note");
  HWND cards = OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_NAME, IDC_COMU_NOTE}, "the contacts panel");
  TypeInto(cards, IDC_COMU_NAME, "孙九");
  CheckEqual(ItemTextOnce(cards, IDC_COMU_NAME, "孙九"), "孙九", "typed name");
  DWORD_PTR mayEnd = 0;
  // A question box would hold back the reply, so the call would give 0 after 10 seconds. The
  // answer itself lands in mayEnd, which starts at 0 so that a missing reply does not count as
  // consent.
  Check(SendMessageTimeoutW(bar, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000, &mayEnd) != 0,
        "the bar answers the query without waiting for a question");
  Check(mayEnd == TRUE, "the session may end");
  // TRUE says the session really is ending. The message is posted, not sent, so the case does not
  // depend on a reply from a program that is going away.
  PostMessageW(bar, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  Check(p.WaitExit(15000), "the program ends");
  // Both files carry number 0, the first id in a fresh program folder.
  CheckEqual(Between(f.Read("note\\n.0.xml"), "<content>", "</content>"), "关机前写的", "the note on disk");
  CheckEqual(Between(f.Read("communication\\com.0.xml"), "<name>", "</name>"), "孙九", "the card on disk");
  // Six spaces in the run marker stand for a program that ended properly, so the end of the
  // session has to leave the same mark as an ordinary exit.
  CheckEqual(f.Read("set\\run.ing.m"), "      ", "the program marked as stopped");
}

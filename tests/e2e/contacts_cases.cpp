// The contacts panel of the main program, from a fresh program folder.
#include "bar_steps.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

// CB_SETCURSEL takes a zero-based index and sends the parent no CBN_SELCHANGE, so the panel is not
// told of the choice and can learn it only by asking the list.
void Choose(HWND panel, int list, int index) {
  SendMessageW(GetDlgItem(panel, list), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Gives the zero-based index of the choice, or -1 (CB_ERR) while the list has none, which is how
// an untouched or emptied list is recognised.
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
  // The text expected at the very end, made before the program starts and can write the file.
  // WithCounter also checks that the counter begins at 0, on which the ids 0 and 1 below depend.
  const std::string sets = WithCounter(f.Read("set\\sets.conf"), "COMU", 0, 1);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_ID_LABEL, IDC_COMU_NAME, IDC_COMU_NOTE},
                         "the contacts panel");
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "id:", "id label before any card");
  Check(Chosen(panel, IDC_COMU_CLASS) == -1 && Chosen(panel, IDC_COMU_BIRTH_MONTH) == -1 &&
            Chosen(panel, IDC_COMU_BIRTH_DAY) == -1,
        "the lists start without a choice");

  // Enter normally presses a dialog's default button. Settle comes before the check because the
  // key is only posted: looking at once would find the panel open whether or not Enter closes it.
  TypeInto(panel, IDC_COMU_NAME, "张三");
  PostKey(GetDlgItem(panel, IDC_COMU_NAME), VK_RETURN);
  Settle(panel);
  Check(IsWindowVisible(panel) != FALSE, "Enter in a field leaves the panel open");
  TypeInto(panel, IDC_COMU_BIRTH_YEAR, "1975");
  // These are list positions, not the values shown: position 3 of the months reads " 4" and
  // position 10 of the days reads "11", as the checks below confirm.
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
  // An edit control normally hides its selection while it lacks the focus, so the click has to
  // take effect before the selection is made for the picture.
  Click(panel, IDC_COMU_NOTE);
  Check(WaitUntil([&] { return FocusIn(panel) == GetDlgItem(panel, IDC_COMU_NOTE); }),
        "a click puts the focus into the note");
  SendMessageW(GetDlgItem(panel, IDC_COMU_NOTE), EM_SETSEL, 1, 3);  // 同学, shown selected
  Screenshot("orvane-contacts", panel);

  ClickButton(panel, IDC_COMU_SAVE);
  // The message names the file, so answering it also confirms that the first card went to number
  // 0.
  p.AnswerMessage("Message send to communication\\com.0.xml Sucesful!");
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "0:", "id label after the save");
  // The whole file is compared, so element order, line ends and the empty elements of unfilled
  // fields all count. Class, month and day are stored as list positions: April 11th, chosen as 3
  // and 10, becomes "1975- 3-10", the month padded with a space to two places.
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

  ClickButton(panel, IDC_COMU_NEW);
  Settle(panel);
  // Card 0 is saved by now, so the label moves on to 1. The emptied fields matter for the next
  // step too: whatever shows there after going back cannot be left over from typing.
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "1:", "a new card takes the next id");
  CheckEqual(ItemText(panel, IDC_COMU_NAME), "", "a new card is empty");
  CheckEqual(ItemText(panel, IDC_COMU_BIRTH_MONTH), "", "a new card has no month");
  Check(!Checked(panel, IDC_COMU_FEMALE), "a new card has no sex checked");

  ClickButton(panel, IDC_COMU_PREVIOUS);
  Settle(panel);
  CheckEqual(ItemText(panel, IDC_COMU_ID_LABEL), "0:", "previous brings card 0 back");
  CheckEqual(ItemText(panel, IDC_COMU_NAME), "张三", "name read back");
  // The stored positions come back unshifted, so 3 in the file selects position 3 again and April
  // is not moved by a month.
  Check(Chosen(panel, IDC_COMU_CLASS) == 1 && Chosen(panel, IDC_COMU_BIRTH_MONTH) == 3 &&
            Chosen(panel, IDC_COMU_BIRTH_DAY) == 10,
        "class, month and day chosen again");
  Check(Checked(panel, IDC_COMU_FEMALE) && !Checked(panel, IDC_COMU_MALE), "female checked again");
  CheckEqual(ItemText(panel, IDC_COMU_NOTE), "老同学\r\n喜欢下棋", "note read back");

  PostKey(GetDlgItem(panel, IDC_COMU_NAME), VK_ESCAPE);
  Check(WaitUntil([&] { return !IsWindowVisible(panel); }), "Esc hides the panel");

  ExitBar(p, bar);
  // Compared after the exit, when the program can no longer write the file. The counter is 1
  // although a card numbered 1 was on show: that card was never saved and used up no number. Every
  // other setting must be unchanged as well.
  CheckEqual(f.Read("set\\sets.conf"), sets, "the counter after exit");
}

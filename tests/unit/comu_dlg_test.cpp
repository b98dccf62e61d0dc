/*
 * Tests the contacts panel on an in-memory window over card files in a temporary program folder.
 * The panel shows one card at a time, stored as communication\com.<id>.xml, and the maxid counter
 * in set\sets.conf helps to choose the id of the next new card. A test puts values into the
 * controls, sends commands, and compares the label, the message boxes and the bytes on disk;
 * answers to questions are queued before the command that asks them. The later tests cover unsaved
 * changes: when leaving a card asks, what an answer does, and how the save button and the
 * program's exit behave.
 */
#include "orvane/contacts/comu_dlg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "files/fault_injection.h"
#include "files/files.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "shell_fixture.h"
#include "ui/notifications.h"

namespace {

// set\sets.conf with the given body of section COMU; NOTE has a counter of its own.
std::string Sets(const std::string& comu) {
  // The tests compare the complete file, so a write to the maxid of NOTE instead of COMU, or a
  // loss of the other sections, would show.
  return "[SYS]\r\nhotkey=583\r\n[NOTE]\r\nmaxid=0\r\n[COMU]\r\n" + comu;
}

// Forward slashes, for reading through the test folder. The panel's own messages name the same
// file with a backslash.
std::string CardFile(int id) { return "communication/com." + std::to_string(id) + ".xml"; }

// The contacts panel on an in-memory window, below a bar, in a program folder holding
// set\sets.conf, the folder communication\ and the cards named "卡<id>" for the ids given.
struct Comu {
  // The order of these members matters: dlg takes its services and its bar from this one, and
  // holds a pointer to w, so both must be built before it and destroyed after it.
  BarFixture bar{std::vector<PanelKind>{}};
  FakeWindow w;
  CComuDlg dlg{bar.s.services, *bar.bar};
  // A reference to the recorded boxes, not a copy, so it shows boxes added after construction, and
  // clearing it restarts the count.
  std::vector<FakePrompts::Box>& boxes = bar.s.prompts.boxes;

  // The settings and cards are written before OnInitDialog, because the panel works out its next
  // id from them while it opens. Passing false for folder leaves out communication\, so that a
  // save fails; cards cannot be given along with it.
  explicit Comu(const std::string& comu = "maxid=0\r\n", const std::vector<int>& cards = {},
                bool folder = true) {
    bar.dir.Write("set/sets.conf", Sets(comu));
    if (folder) files::CreateFolder("communication");
    for (int id : cards) {
      ContactRecord card;
      card.name = "卡" + std::to_string(id);
      WriteCard(id, card);
    }
    dlg.Attach(&w);
    dlg.OnInitDialog();
  }
  // Written by the same XML class as real cards, so the panel reads them whole and asks no
  // question about missing parts. The function returns void because ASSERT_TRUE needs that; a
  // failure leaves this function but does not stop the constructor calling it.
  void WriteCard(int id, const ContactRecord& card) {
    std::string bytes;
    XML(bar.s.services).WriteContact(bytes, card);
    ASSERT_TRUE(files::WriteWhole("communication\\com." + std::to_string(id) + ".xml", bytes));
  }
  void Click(int id) { dlg.OnCommand(id, 0); }
  // A file that does not exist comes back as "<missing>", which the tests compare against.
  std::string Read(const std::string& name) const { return bar.dir.Read(name); }
  std::string Name() { return w[IDC_COMU_NAME].text; }
  // "id:" until a card has been saved, loaded or begun with the new button, then the id and a
  // colon. A new card begun with the button shows the id it would get before it is saved.
  std::string Label() { return w[IDC_COMU_ID_LABEL].text; }
};

// The edit boxes with a text of their own, and what each holds in the card used below.
const struct {
  // The lists and the two sex buttons are left out, since they carry a selection or a check mark
  // and are tested by that.
  int control;
  const char* text;
} kTexts[] = {
    {IDC_COMU_NAME, "张三"},          {IDC_COMU_BIRTH_YEAR, "1975"},    {IDC_COMU_OFFICE_PHONE, "010-1"},
    {IDC_COMU_HOME_PHONE, "010-2"},   {IDC_COMU_MOBILE_PHONE, "139"},   {IDC_COMU_PAGER, "191"},
    {IDC_COMU_EMAIL, "a@b"},          {IDC_COMU_EMAIL2, "c@d"},         {IDC_COMU_COMPANY_WEB, "http://c"},
    {IDC_COMU_HOME_PAGE, "http://h"}, {IDC_COMU_OICQ, "10000"},         {IDC_COMU_ICQ, "20000"},
    {IDC_COMU_ADDRESS, "北京"},       {IDC_COMU_POSTAL_CODE, "100000"}, {IDC_COMU_NOTE, "第一行\r\n第二行"},
};
const int kLists[] = {IDC_COMU_CLASS, IDC_COMU_BIRTH_MONTH, IDC_COMU_BIRTH_DAY};

// The exact bytes of a saved card. Class, month and day are stored as list positions counted from
// zero, the last two padded to two places, so April the 11th becomes " 3" and "10". The two email
// elements share one tag and differ only in their order. The note keeps its CR LF, and nothing
// follows the closing tag.
const char* const kFullCard =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n"
    "\t<name>张三</name>\r\n"
    "\t<class>2</class>\r\n"
    "\t<sex>male</sex>\r\n"
    "\t<birthday>1975- 3-10</birthday>\r\n"
    "\t<Tel class=\"Office\">010-1</Tel>\r\n"
    "\t<Tel class=\"home\">010-2</Tel>\r\n"
    "\t<Tel class=\"handset\">139</Tel>\r\n"
    "\t<Tel class=\"BP\">191</Tel>\r\n"
    "\t<email>a@b</email>\r\n"
    "\t<email>c@d</email>\r\n"
    "\t<companyweb>http://c</companyweb>\r\n"
    "\t<homepage>http://h</homepage>\r\n"
    "\t<oicq>10000</oicq>\r\n"
    "\t<icq>20000</icq>\r\n"
    "\t<address>北京</address>\r\n"
    "\t<postnumber>100000</postnumber>\r\n"
    "\t<note>第一行\r\n第二行</note>\r\n"
    "</comu>";

TEST(ComuDlg, InitialisationFillsTheListsWithoutChoosingAndShowsNoId) {
  Comu c;
  EXPECT_EQ(c.w[IDC_COMU_CLASS].items, (std::vector<std::string>{"朋友", "同事", "同学", "老师", "亲属",
                                                                 "领导", "下属", "伙伴", "其它"}));
  const std::vector<std::string>& months = c.w[IDC_COMU_BIRTH_MONTH].items;
  ASSERT_EQ(months.size(), 12u);
  // One-digit numbers are padded with a space to two characters. The position is one less than the
  // number: index 8 holds " 9".
  EXPECT_EQ(months[0], " 1");
  EXPECT_EQ(months[8], " 9");
  EXPECT_EQ(months[11], "12");
  const std::vector<std::string>& days = c.w[IDC_COMU_BIRTH_DAY].items;
  ASSERT_EQ(days.size(), 31u);
  EXPECT_EQ(days[3], " 4");
  EXPECT_EQ(days[30], "31");
  for (int list : kLists) EXPECT_EQ(c.w[list].selection, -1) << list;
  EXPECT_EQ(c.Label(), "id:");
  EXPECT_TRUE(c.boxes.empty());
}

TEST(ComuDlg, SavesEveryFieldAndLoadsItBackWithAprilAndTheEleventh) {
  Comu c;
  for (const auto& t : kTexts) c.w[t.control].text = t.text;
  c.w.SetListSelection(IDC_COMU_CLASS, 2);
  c.w.SetListSelection(IDC_COMU_BIRTH_MONTH, 3);  // " 4": April
  c.w.SetListSelection(IDC_COMU_BIRTH_DAY, 10);   // "11"
  c.w[IDC_COMU_MALE].checked = true;
  c.Click(IDC_COMU_SAVE);
  EXPECT_EQ(c.Read(CardFile(0)), kFullCard);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].text, "Message send to communication\\com.0.xml Sucesful!");
  EXPECT_EQ(c.boxes[0].caption, "notice");
  EXPECT_EQ(c.boxes[0].style, svc::kMbIconInformation);
  EXPECT_EQ(c.boxes[0].owner, c.w.Native());
  EXPECT_EQ(c.Label(), "0:");

  // The new card empties the controls, so the values found after going back must have come from
  // the file and not from the screen.
  c.Click(IDC_COMU_NEW);
  for (const auto& t : kTexts) EXPECT_EQ(c.w[t.control].text, "") << t.control;
  for (int list : kLists) {
    EXPECT_EQ(c.w[list].selection, -1) << list;
    EXPECT_EQ(c.w[list].text, "") << list;
  }
  EXPECT_FALSE(c.w[IDC_COMU_MALE].checked);
  EXPECT_FALSE(c.w[IDC_COMU_FEMALE].checked);
  // The first save used id 0 and raised the counter, so the empty card is announced as 1.
  EXPECT_EQ(c.Label(), "1:");

  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Label(), "0:");
  for (const auto& t : kTexts) EXPECT_EQ(c.w[t.control].text, t.text) << t.control;
  EXPECT_EQ(c.w[IDC_COMU_CLASS].selection, 2);
  EXPECT_EQ(c.w[IDC_COMU_BIRTH_MONTH].selection, 3);
  EXPECT_EQ(c.w[IDC_COMU_BIRTH_DAY].selection, 10);
  EXPECT_TRUE(c.w[IDC_COMU_MALE].checked);
  EXPECT_FALSE(c.w[IDC_COMU_FEMALE].checked);
  EXPECT_EQ(c.boxes.size(), 1u) << "loading shows no box";
}

// A card may leave these fields open, and loading must not turn that into a choice. An unchosen
// list is stored as its selection, -1, and an empty year followed by two of these gives "--1--1".
TEST(ComuDlg, ACardSavedWithoutSexOrBirthdayReopensWithoutThem) {
  Comu c;
  c.w[IDC_COMU_NAME].text = "李四";
  c.Click(IDC_COMU_SAVE);
  const std::string saved = c.Read(CardFile(0));
  EXPECT_NE(saved.find("\r\n\t<sex></sex>\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n\t<class>-1</class>\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n\t<birthday>--1--1</birthday>\r\n"), std::string::npos);
  c.w[IDC_COMU_MALE].checked = true;  // the user's click, dropped at the question
  c.w[IDC_COMU_BIRTH_DAY].selection = 1;
  c.bar.s.prompts.answers = {svc::kIdNo};
  // Card 0 is the first, so previous has nowhere to go and reads the card again. The answer No
  // drops the changes made above, and the file must not be touched.
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Name(), "李四");
  EXPECT_FALSE(c.w[IDC_COMU_FEMALE].checked);
  EXPECT_FALSE(c.w[IDC_COMU_MALE].checked);
  for (int list : kLists) EXPECT_EQ(c.w[list].selection, -1) << list;
  EXPECT_EQ(c.Read(CardFile(0)), saved);

  // One sex and one birthday each way, with the bytes the cards have always had.
  const struct {
    bool male;
    int month, day;
    const char* sexLine;
    const char* birthdayLine;
  } cases[] = {
      {true, 0, 9, "\t<sex>male</sex>", "\t<birthday>- 0- 9</birthday>"},
      {false, 11, 30, "\t<sex>female</sex>", "\t<birthday>-11-30</birthday>"},
  };
  for (const auto& k : cases) {
    Comu d;
    d.w[k.male ? IDC_COMU_MALE : IDC_COMU_FEMALE].checked = true;
    d.w.SetListSelection(IDC_COMU_BIRTH_MONTH, k.month);
    d.w.SetListSelection(IDC_COMU_BIRTH_DAY, k.day);
    d.Click(IDC_COMU_SAVE);
    const std::string card = d.Read(CardFile(0));
    EXPECT_NE(card.find(std::string("\r\n") + k.sexLine + "\r\n"), std::string::npos) << card;
    EXPECT_NE(card.find(std::string("\r\n") + k.birthdayLine + "\r\n"), std::string::npos) << card;
    // Leaving for a new card and coming back forces the values to be loaded from the file.
    d.Click(IDC_COMU_NEW);
    d.Click(IDC_COMU_PREVIOUS);
    EXPECT_EQ(d.w[IDC_COMU_MALE].checked, k.male);
    EXPECT_EQ(d.w[IDC_COMU_FEMALE].checked, !k.male);
    EXPECT_EQ(d.w[IDC_COMU_BIRTH_MONTH].selection, k.month);
    EXPECT_EQ(d.w[IDC_COMU_BIRTH_DAY].selection, k.day);
  }
}

TEST(ComuDlg, WithCounterZeroBrowsingDoesNothingAndTheFirstSaveWritesCardZero) {
  Comu c;
  c.w[IDC_COMU_NAME].text = "王五";
  // Without cards there is nothing to browse to, so the typed name stays and no question about it
  // appears.
  c.Click(IDC_COMU_PREVIOUS);
  c.Click(IDC_COMU_NEXT);
  EXPECT_EQ(c.Label(), "id:");
  EXPECT_EQ(c.Name(), "王五");
  EXPECT_TRUE(c.boxes.empty());

  c.Click(IDC_COMU_SAVE);
  EXPECT_NE(c.Read(CardFile(0)).find("<name>王五</name>"), std::string::npos);
  c.Click(IDC_COMU_NEXT);
  EXPECT_EQ(c.Label(), "1:") << "the counter went up to 1: past card 0 comes a new card";
  EXPECT_EQ(c.Name(), "");
  // The raised counter is checked in sets.conf after closing. Closing also hides the window.
  c.dlg.OnClose();
  EXPECT_EQ(c.Read("set/sets.conf"), Sets("maxid=1\r\n"));
  EXPECT_FALSE(c.w.shown);
}

TEST(ComuDlg, CloseStoresTheCounterOnlyWhenANewCardWasSaved) {
  // Starting a new card takes no id by itself. Going back and saving card 1 writes an existing
  // file, so the counter stays at 2.
  Comu untouched("maxid=2\r\n", {0, 1});
  untouched.Click(IDC_COMU_NEW);
  untouched.Click(IDC_COMU_PREVIOUS);
  untouched.Click(IDC_COMU_SAVE);  // card 1 again: no new id
  untouched.dlg.OnClose();
  EXPECT_EQ(untouched.Read("set/sets.conf"), Sets("maxid=2\r\n"));

  Comu twice("maxid=2\r\n", {0, 1});
  twice.Click(IDC_COMU_NEW);
  twice.Click(IDC_COMU_SAVE);
  // After its first save the new card is card 2 and counts as existing, so the second save writes
  // the same file and the counter ends at 3, not 4.
  twice.Click(IDC_COMU_SAVE);  // the same new card: the counter goes up once
  twice.dlg.OnClose();
  EXPECT_EQ(twice.Read("set/sets.conf"), Sets("maxid=3\r\n"));
}

TEST(ComuDlg, BrowsingStepsOverADeletedCardAndEndsInANewCard) {
  Comu c("maxid=4\r\n", {0, 2, 3});  // card 1 was deleted
  // The panel opens on a new card past the last one, so previous first reaches card 3. From card 2
  // the missing card 1 is passed over and 0 is shown.
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Name(), "卡3");
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Name(), "卡2");
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Name(), "卡0");
  EXPECT_EQ(c.Label(), "0:");
  c.w[IDC_COMU_NAME].text = "typed";
  c.bar.s.prompts.answers = {svc::kIdNo, svc::kIdNo};  // the changes typed below are dropped
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Name(), "卡0") << "at the first card, previous reads it again";

  c.Click(IDC_COMU_NEXT);
  EXPECT_EQ(c.Name(), "卡2");
  EXPECT_EQ(c.Label(), "2:");
  c.Click(IDC_COMU_NEXT);
  EXPECT_EQ(c.Name(), "卡3");
  c.w[IDC_COMU_ADDRESS].text = "上海";
  // Card 3 is directly below the counter of 4, so the next step is an empty card with id 4. The
  // typed address is dropped by the second No.
  c.Click(IDC_COMU_NEXT);
  EXPECT_EQ(c.Label(), "4:");
  EXPECT_EQ(c.Name(), "");
  EXPECT_EQ(c.w[IDC_COMU_ADDRESS].text, "");
  ASSERT_EQ(c.boxes.size(), 2u);
  for (const auto& box : c.boxes) EXPECT_EQ(box.text, "是否保存对联系人卡片的修改?");
  EXPECT_EQ(c.Read(CardFile(0)).find("typed"), std::string::npos);
  EXPECT_EQ(c.Read(CardFile(3)).find("上海"), std::string::npos);
}

TEST(ComuDlg, ABrowseThatFindsNoCardLeavesTheShownCardWithItsOwnId) {
  Comu c("maxid=3\r\n", {1});  // cards 0 and 2 are gone
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Name(), "卡1");
  // Card 0 is missing, so the search backwards finds nothing. The label must stay at 1, or the
  // save below would write card 1's contents into the file of card 0.
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Name(), "卡1");
  EXPECT_EQ(c.Label(), "1:");
  c.w[IDC_COMU_NAME].text = "改";
  c.Click(IDC_COMU_SAVE);
  EXPECT_NE(c.Read(CardFile(1)).find("<name>改</name>"), std::string::npos);
  EXPECT_EQ(c.Read(CardFile(0)), "<missing>");

  // Card 2 is missing too, so the panel stays on card 1 instead of taking the id it looked for.
  // Saving must again not create that file.
  c.Click(IDC_COMU_NEXT);
  EXPECT_EQ(c.Label(), "1:");
  c.Click(IDC_COMU_SAVE);
  EXPECT_EQ(c.Read(CardFile(2)), "<missing>");

  // A new card stays new when there is nothing before it: saving it takes the next id.
  Comu empty("maxid=2\r\n");
  empty.w[IDC_COMU_NAME].text = "新";
  empty.Click(IDC_COMU_PREVIOUS);
  empty.Click(IDC_COMU_SAVE);
  EXPECT_NE(empty.Read(CardFile(2)).find("<name>新</name>"), std::string::npos);
  EXPECT_EQ(empty.Read(CardFile(0)), "<missing>");
  empty.Click(IDC_COMU_NEXT);
  EXPECT_EQ(empty.Label(), "3:");
}

// The next id is the larger of the counter and one more than the highest card id on disk. With
// counter 0 and cards 0, 1 and 5 it is 6; with counter 10 and card 2 it stays 10. A counter that
// is missing, negative or not a number counts as 0. Without this, a save could overwrite an
// existing contact.
TEST(ComuDlg, ANewCardNeverTakesTheFileOfACardOnDisk) {
  const struct {
    const char* comu;
    std::vector<int> cards;
    std::vector<const char*> others;  // files that are not cards
    int newId;
    const char* stored;  // the counter after saving the new card and closing
  } cases[] = {
      {"maxid=0\r\n", {0, 1, 5}, {}, 6, "maxid=7\r\n"},
      {"", {3}, {}, 4, ""},  // Set never adds the missing key
      {"maxid=abc\r\n", {}, {}, 0, "maxid=1\r\n"},
      {"maxid=-3\r\n", {}, {}, 0, "maxid=1\r\n"},
      {"maxid=10\r\n", {2}, {}, 10, "maxid=11\r\n"},
      {"maxid=0\r\n",
       {},
       {"com.7.bak", "com.x.xml", "com.08.xml", "n.9.xml", "com.-9.xml", "COM.4.XML"},
       5,
       "maxid=6\r\n"},
  };
  for (const auto& k : cases) {
    Comu after(k.comu, k.cards);
    for (const char* other : k.others) after.bar.dir.Write(std::string("communication/") + other, "x");
    // If the folder were taken for a card, the new id would be 31 in these cases.
    files::CreateFolder("communication\\com.30.xml");  // a folder is no card
    after.dlg.OnInitDialog();                          // opened again over those files
    after.Click(IDC_COMU_NEW);
    EXPECT_EQ(after.Label(), std::to_string(k.newId) + ":") << k.comu;
    after.w[IDC_COMU_NAME].text = "新";
    after.Click(IDC_COMU_SAVE);
    // The cards that were there before must still hold their own names after the new one is saved.
    for (int id : k.cards)
      EXPECT_NE(after.Read(CardFile(id)).find("<name>卡" + std::to_string(id) + "</name>"), std::string::npos)
          << k.comu << " card " << id;
    EXPECT_NE(after.Read(CardFile(k.newId)).find("<name>新</name>"), std::string::npos) << k.comu;
    after.dlg.OnClose();
    EXPECT_EQ(after.Read("set/sets.conf"), Sets(k.stored)) << k.comu;
  }
}

TEST(ComuDlg, ASaveThatCannotCreateTheFileSaysSoAndStillUsesUpTheId) {
  Comu c("maxid=0\r\n", {}, false);  // no folder communication
  c.w[IDC_COMU_NAME].text = "赵六";
  c.Click(IDC_COMU_SAVE);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].text, "Can`t Open communication\\com.0.xml to write!");
  EXPECT_EQ(c.boxes[0].caption, "communication\\com.0.xml");
  EXPECT_EQ(c.boxes[0].style, svc::kMbOk);
  EXPECT_EQ(c.boxes[0].owner, c.w.Native());
  // The label does not change, so the card still counts as new on screen, although the id has been
  // used up: closing stores a counter of 1.
  EXPECT_EQ(c.Label(), "id:");
  EXPECT_EQ(c.Name(), "赵六");
  c.dlg.OnClose();
  EXPECT_EQ(c.Read("set/sets.conf"), Sets("maxid=1\r\n"));

  // A disk that takes no more bytes (the flush, the save's third step, fails): the card is not
  // reported as saved.
  Comu full("maxid=0\r\n", {});
  // Switched on after the fixture has written its files, so that the steps counted are those of
  // the save.
  files::faults::FailStep(3);
  full.Click(IDC_COMU_SAVE);
  // Switched off before the checks, so that later file work is not hit by the fault.
  files::faults::FailStep(0);
  EXPECT_EQ(full.Read("communication/com.0.xml"), "<missing>");
  ASSERT_EQ(full.boxes.size(), 1u);
  EXPECT_EQ(full.boxes[0].text, "Can`t Open communication\\com.0.xml to write!");
}

TEST(ComuDlg, DeleteAsksThenRemovesTheFileAndKeepsTheCardOnScreen) {
  Comu c("maxid=1\r\n", {0});
  c.Click(IDC_COMU_PREVIOUS);
  // Answers in the order the boxes appear: No to the first question, Yes to the second and OK to
  // its success notice, Yes to the third and OK to its error notice. The box counts 1, 3 and 5
  // below follow from this.
  c.bar.s.prompts.answers = {svc::kIdNo, svc::kIdYes, svc::kIdOk, svc::kIdYes, svc::kIdOk};
  c.Click(IDC_COMU_DELETE);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].text, "你确实要删除 communication\\com.0.xml 文件吗?");
  EXPECT_EQ(c.boxes[0].caption, "确认");
  EXPECT_EQ(c.boxes[0].style, svc::kMbYesNo | svc::kMbIconQuestion);
  EXPECT_NE(c.Read(CardFile(0)), "<missing>") << "No keeps the file";

  c.Click(IDC_COMU_DELETE);
  ASSERT_EQ(c.boxes.size(), 3u);
  EXPECT_EQ(c.boxes[2].text, "成功删除 communication\\com.0.xml!");
  EXPECT_EQ(c.boxes[2].caption, "信息");
  EXPECT_EQ(c.boxes[2].style, svc::kMbIconInformation);
  EXPECT_EQ(c.Read(CardFile(0)), "<missing>");
  EXPECT_EQ(c.Name(), "卡0");
  EXPECT_EQ(c.Label(), "0:");

  // The card is still on screen but its file is gone, so a further deletion asks as before and
  // then reports an error.
  c.Click(IDC_COMU_DELETE);
  ASSERT_EQ(c.boxes.size(), 5u);
  EXPECT_EQ(c.boxes[4].text, "删除文件 communication\\com.0.xml时出错,请手动删除.");
  EXPECT_EQ(c.boxes[4].caption, "信息");

  // The panel has kept id 0 with the contents, so a save puts the deleted card back under its old
  // file name.
  c.Click(IDC_COMU_SAVE);
  EXPECT_NE(c.Read(CardFile(0)).find("<name>卡0</name>"), std::string::npos) << "saving writes it again";
}

TEST(ComuDlg, ReminderAndSearchOnlyAnnounceThatTheyAreMissing) {
  const struct {
    int button;
    const char* text;
  } cases[] = {
      {IDC_COMU_REMINDER, "Sorry,The awoke not support in this version!"},
      {IDC_COMU_SEARCH, "Sorry,The search not support in this version!"},
  };
  for (const auto& k : cases) {
    Comu c;
    c.w[IDC_COMU_NAME].text = "x";
    c.Click(k.button);
    ASSERT_EQ(c.boxes.size(), 1u);
    EXPECT_EQ(c.boxes[0].text, k.text);
    EXPECT_EQ(c.boxes[0].caption, "info");
    EXPECT_EQ(c.boxes[0].style, svc::kMbIconInformation);
    EXPECT_EQ(c.boxes[0].owner, c.w.Native());
    EXPECT_EQ(c.Name(), "x");
    EXPECT_EQ(c.Label(), "id:");
    EXPECT_EQ(c.Read(CardFile(0)), "<missing>");
  }
}

TEST(ComuDlg, EnterDoesNothingEscHidesAndTheCollapseButtonLeavesTheBarWithoutAPanel) {
  Comu c;
  // Set by hand, because the bar was built without panels and would not have this one as its
  // current panel.
  c.bar.bar->m_pCurrentPanel = &c.dlg;
  c.dlg.OnCommand(ui::kResultOk, 0);
  EXPECT_TRUE(c.w.shown);
  c.dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_FALSE(c.w.shown);
  EXPECT_EQ(c.bar.bar->m_pCurrentPanel, &c.dlg) << "Esc keeps it the bar's panel";
  c.w.shown = true;
  // Unlike Esc, the collapse button also clears the bar's pointer to its current panel.
  c.Click(IDC_COMU_COLLAPSE);
  EXPECT_FALSE(c.w.shown);
  EXPECT_EQ(c.bar.bar->m_pCurrentPanel, nullptr);
  EXPECT_EQ(c.Read("set/sets.conf"), Sets("maxid=0\r\n"));
}

TEST(ComuDlg, ACardThatReadsOnlyInPartShowsTheRestAsANewCardHasIt) {
  Comu c("maxid=1\r\n");
  // The file breaks off after the class, without a closing tag. Name and class are still read.
  c.bar.dir.Write(CardFile(0),
                  "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n\t<name>孙七</name>\r\n"
                  "\t<class>5</class>\r\n");
  // The controls are filled first, so a field that loading fails to reset would still show its old
  // text.
  for (const auto& t : kTexts) c.w[t.control].text = t.text;
  c.w[IDC_COMU_FEMALE].checked = true;
  c.bar.s.prompts.answers = {svc::kIdNo};  // the new card typed is dropped
  c.Click(IDC_COMU_PREVIOUS);
  EXPECT_EQ(c.Label(), "0:");
  EXPECT_EQ(c.Name(), "孙七");
  EXPECT_EQ(c.w[IDC_COMU_CLASS].selection, 5);
  // What could not be read gets starting values: male, first month, first day, and empty texts.
  // This differs from a complete card saved without a choice, which reopens with nothing chosen.
  EXPECT_TRUE(c.w[IDC_COMU_MALE].checked);
  EXPECT_FALSE(c.w[IDC_COMU_FEMALE].checked);
  EXPECT_EQ(c.w[IDC_COMU_BIRTH_MONTH].selection, 0);
  EXPECT_EQ(c.w[IDC_COMU_BIRTH_DAY].selection, 0);
  for (const auto& t : kTexts) {
    if (t.control == IDC_COMU_NAME) continue;
    EXPECT_EQ(c.w[t.control].text, "") << t.control;
  }
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].text, "是否保存对联系人卡片的修改?");
}

// The panel knows no future element and would lose it by writing the card anew. It therefore asks
// before a save even though nothing was changed on screen, and No leaves the bytes as they were.
TEST(ComuDlg, SavingOverACardThatReadOnlyInPartAsksFirst) {
  const std::string partial =
      "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n\t<name>孙七</name>\r\n"
      "\t<class>5</class>\r\n\t<future>what this version does not know</future>\r\n";
  Comu c("maxid=2\r\n", {1});
  c.bar.dir.Write(CardFile(0), partial);
  c.Click(IDC_COMU_PREVIOUS);
  c.Click(IDC_COMU_PREVIOUS);
  ASSERT_EQ(c.Label(), "0:");
  c.boxes.clear();
  c.bar.s.prompts.answers = {svc::kIdNo};
  c.Click(IDC_COMU_SAVE);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].text, "这张名片没有完整读出,保存会用空白代替没有读出的内容。\n\n仍然保存吗?");
  EXPECT_EQ(c.boxes[0].style, svc::kMbYesNo | svc::kMbIconWarning | svc::kMbDefaultSecond) << "No by default";
  EXPECT_EQ(c.Read(CardFile(0)), partial) << "No: the file stays as it was";

  // Yes adds two boxes to the one already recorded, the question and the notice of success, which
  // makes three.
  c.bar.s.prompts.answers = {svc::kIdYes};
  c.Click(IDC_COMU_SAVE);
  ASSERT_EQ(c.boxes.size(), 3u);
  EXPECT_EQ(c.boxes[2].text, "Message send to communication\\com.0.xml Sucesful!");
  EXPECT_NE(c.Read(CardFile(0)).find("<name>孙七</name>"), std::string::npos);
  c.Click(IDC_COMU_SAVE);  // the file holds what is on screen now: no more question
  EXPECT_EQ(c.boxes.back().caption, "notice");
  EXPECT_EQ(c.boxes.size(), 4u);

  // A card that reads whole saves without a question.
  c.Click(IDC_COMU_NEXT);
  ASSERT_EQ(c.Label(), "1:");
  c.Click(IDC_COMU_SAVE);
  EXPECT_EQ(c.boxes.size(), 5u);
  EXPECT_EQ(c.boxes.back().caption, "notice");
}

}  // namespace

namespace {

using ui::kEditChanged;
using ui::kEditFocused;
using ui::kSelectionChanged;
const char* const kQuestion = "是否保存对联系人卡片的修改?";

// How the user leaves card 1 (cards 0 to 2 on disk); whether the panel then left it.
struct CardLeaving {
  // Names the case in the failure messages.
  const char* what;
  std::function<bool(Comu&)> leave;  // true when the card on screen was left
};
// The expected labels follow from starting on card 1 with cards 0 to 2 and a counter of 3:
// previous gives 0, next gives 2, and a new card gets 3.
const CardLeaving kCardLeavings[] = {
    {"previous", [](Comu& c) { c.Click(IDC_COMU_PREVIOUS); return c.Label() == "0:"; }},
    {"next", [](Comu& c) { c.Click(IDC_COMU_NEXT); return c.Label() == "2:"; }},
    {"new card", [](Comu& c) { c.Click(IDC_COMU_NEW); return c.Label() == "3:"; }},
    {"a card the search opens",
     [](Comu& c) {
       // The call must return true even when the user cancels and card 1 stays, so its result does
       // not tell whether the card was left. The label does.
       EXPECT_TRUE(c.dlg.ShowRecordFile("communication\\com.2.xml"));
       return c.Label() == "2:";
     }},
    {"exit", [](Comu& c) { return c.dlg.KeepEditsForExit(true); }},
};

// Tries five ways of leaving with three answers. Yes saves and leaves, No leaves without saving,
// Cancel does neither. A save made on leaving shows no notice, so the question is the one box in
// all the cases.
TEST(ComuDlg, ACardLeftWithChangesIsAskedAboutAndTheAnswerDecides) {
  const struct {
    int answer;
    bool saved, left;
  } answers[] = {{svc::kIdYes, true, true}, {svc::kIdNo, false, true}, {svc::kIdCancel, false, false}};
  for (const CardLeaving& l : kCardLeavings) {
    for (const auto& a : answers) {
      SCOPED_TRACE(std::string(l.what) + ", answer " + std::to_string(a.answer));
      Comu c("maxid=3\r\n", {0, 1, 2});
      c.Click(IDC_COMU_PREVIOUS);
      c.Click(IDC_COMU_PREVIOUS);  // card 1
      const std::string before = c.Read(CardFile(1));
      // Both buttons are set by hand, since the in-memory window does not clear one when the other
      // is checked.
      c.w[IDC_COMU_MALE].checked = false;
      c.w[IDC_COMU_FEMALE].checked = true;  // only the sex changed
      c.bar.s.prompts.answers = {a.answer};
      EXPECT_EQ(l.leave(c), a.left);
      ASSERT_EQ(c.boxes.size(), 1u);
      EXPECT_EQ(c.boxes[0].text, kQuestion);
      EXPECT_EQ(c.boxes[0].caption, "Orvane");
      EXPECT_EQ(c.boxes[0].style, svc::kMbYesNoCancel | svc::kMbIconQuestion);
      EXPECT_EQ(c.boxes[0].owner, c.w.Native());
      // Saving must have happened exactly when the answer was Yes; the fixture's cards have no
      // female entry before.
      EXPECT_EQ(c.Read(CardFile(1)).find("<sex>female</sex>") != std::string::npos, a.saved);
      if (!a.saved) {
        EXPECT_EQ(c.Read(CardFile(1)), before);
      }
      if (!a.left) {
        EXPECT_EQ(c.Label(), "1:");
        EXPECT_TRUE(c.w[IDC_COMU_FEMALE].checked) << "the change stays on screen";
      }
      c.dlg.OnClose();
      EXPECT_EQ(c.Read("set/sets.conf"), Sets("maxid=3\r\n")) << "an old card takes no id";
    }
  }
}

TEST(ComuDlg, ACardOnlyLookedAtIsLeftWithoutAQuestionAndNotRewritten) {
  for (const CardLeaving& l : kCardLeavings) {
    SCOPED_TRACE(l.what);
    Comu c("maxid=3\r\n", {0, 1, 2});
    c.Click(IDC_COMU_PREVIOUS);
    c.Click(IDC_COMU_PREVIOUS);
    const std::string before = c.Read(CardFile(1));
    // Changed and then restored, so that a panel which only remembers that something was touched
    // would ask here. The question depends on the contents differing from the card as loaded.
    c.w[IDC_COMU_NAME].text = "卡1改";
    c.w[IDC_COMU_NAME].text = "卡1";  // typed back as it was
    EXPECT_TRUE(l.leave(c));
    EXPECT_TRUE(c.boxes.empty());
    EXPECT_EQ(c.Read(CardFile(1)), before);
  }
}

// Passing false means that nobody can be asked. The changes are written without either question,
// even over a card that was read only in part, where the save button would ask first.
TEST(ComuDlg, AtTheEndOfTheSessionTheCardIsSavedWithoutAQuestion) {
  Comu c("maxid=1\r\n");
  c.bar.dir.Write(CardFile(0),
                  "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n\t<name>孙七</name>\r\n"
                  "\t<class>5</class>\r\n");
  c.Click(IDC_COMU_PREVIOUS);  // read only in part: "∽" would ask before writing over it
  c.w[IDC_COMU_MOBILE_PHONE].text = "139";
  EXPECT_TRUE(c.dlg.KeepEditsForExit(false));
  EXPECT_TRUE(c.boxes.empty());
  EXPECT_NE(c.Read(CardFile(0)).find("\t<Tel class=\"handset\">139</Tel>"), std::string::npos);

  // A new card is kept the same way: it takes id 0, and closing then stores the raised counter.
  Comu fresh("maxid=0\r\n");
  fresh.w[IDC_COMU_NAME].text = "周八";
  EXPECT_TRUE(fresh.dlg.KeepEditsForExit(false));
  EXPECT_NE(fresh.Read(CardFile(0)).find("<name>周八</name>"), std::string::npos);
  fresh.dlg.OnClose();
  EXPECT_EQ(fresh.Read("set/sets.conf"), Sets("maxid=1\r\n"));
}

// Two questions can follow one step: whether to keep the changes, then whether to write over a
// file that was not read whole. No to the second cancels the leaving as well, since otherwise the
// changes would be lost after the user had asked to keep them.
TEST(ComuDlg, LeavingACardThatReadOnlyInPartAsksBothQuestionsAndEitherKeepsItOnScreen) {
  const struct {
    std::deque<int> answers;
    bool saved;
  } cases[] = {
      {{svc::kIdYes, svc::kIdNo}, false},   // 是 to the changes, 否 to writing over the broken file
      {{svc::kIdYes, svc::kIdYes}, true},
  };
  const std::string broken =
      "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n\t<name>孙七</name>\r\n\t<class>5</class>\r\n";
  for (const auto& k : cases) {
    Comu c("maxid=1\r\n");
    c.bar.dir.Write(CardFile(0), broken);
    c.Click(IDC_COMU_PREVIOUS);
    c.w[IDC_COMU_OICQ].text = "10001";
    c.bar.s.prompts.answers = k.answers;
    c.Click(IDC_COMU_NEXT);
    // Both cases end with two boxes, because the save made on leaving adds no notice of success.
    ASSERT_EQ(c.boxes.size(), 2u);
    EXPECT_EQ(c.boxes[0].text, kQuestion);
    EXPECT_EQ(c.boxes[1].caption, "确认");
    EXPECT_EQ(c.Read(CardFile(0)) == broken, !k.saved);
    EXPECT_EQ(c.Label(), k.saved ? "1:" : "0:") << "a card not saved is not left";
  }
}

TEST(ComuDlg, TheSaveButtonShowsUnsavedChangesOfEveryKindOfField) {
  const struct {
    const char* what;
    // The notification that goes with the change: edit boxes, lists and buttons report with
    // different codes, and a button click has code 0.
    int control, code;
    std::function<void(FakeWindow&)> change;
  } cases[] = {
      {"an edit box", IDC_COMU_POSTAL_CODE, kEditChanged, [](FakeWindow& w) { w[IDC_COMU_POSTAL_CODE].text = "1"; }},
      {"the note", IDC_COMU_NOTE, kEditChanged, [](FakeWindow& w) { w[IDC_COMU_NOTE].text = "备注"; }},
      {"a list", IDC_COMU_BIRTH_DAY, kSelectionChanged,
       [](FakeWindow& w) { w.SetListSelection(IDC_COMU_BIRTH_DAY, 9); }},
      {"a sex button", IDC_COMU_FEMALE, 0,
       [](FakeWindow& w) {
         w[IDC_COMU_MALE].checked = false;  // the auto radio buttons act as one
         w[IDC_COMU_FEMALE].checked = true;
       }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Comu c("maxid=1\r\n", {0});
    c.Click(IDC_COMU_PREVIOUS);
    EXPECT_EQ(c.w[IDC_COMU_SAVE].text, "∽");
    k.change(c.w);
    // Sent by hand, as changing the in-memory window notifies nobody. The panel compares its
    // fields on this message and puts the star on the button.
    c.dlg.OnCommand(k.control, k.code);
    EXPECT_EQ(c.w[IDC_COMU_SAVE].text, "∽*");
    c.Click(IDC_COMU_SAVE);
    EXPECT_EQ(c.w[IDC_COMU_SAVE].text, "∽");
  }
}

TEST(ComuDlg, CtrlSSavesAndTheFocusGoesBackToTheFieldTheUserWasIn) {
  Comu c("maxid=1\r\n", {0});
  c.Click(IDC_COMU_PREVIOUS);
  // Tells the panel that the user is in the email box, which it has to remember for the time after
  // the save.
  c.dlg.OnCommand(IDC_COMU_EMAIL, kEditFocused);
  c.w[IDC_COMU_EMAIL].text = "a@b";
  // Puts the focus on the save button, as a mouse click would, so the check below can tell that
  // the panel moved it back.
  c.w.focused = IDC_COMU_SAVE;
  // 0x13 is the character that Ctrl+S produces. True means the panel has handled the key.
  EXPECT_TRUE(c.dlg.OnKeyBeforeDispatch(0x13, true));
  EXPECT_NE(c.Read(CardFile(0)).find("\t<email>a@b</email>"), std::string::npos);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].text, "Message send to communication\\com.0.xml Sucesful!");
  EXPECT_EQ(c.w.focused, IDC_COMU_EMAIL);

  Comu fresh;
  fresh.w[IDC_COMU_NAME].text = "吴九";
  fresh.Click(IDC_COMU_SAVE);
  EXPECT_EQ(fresh.w.focused, IDC_COMU_NAME) << "before any field had the focus: the name";
}

// Goes through the bar's exit command instead of calling KeepEditsForExit directly, so it also
// covers the bar's part: asking the panel first and giving up the exit when the answer is Cancel.
TEST(ComuDlg, AContactEditedAndTheProgramExitedIsAskedAboutAndCancelKeepsTheProgram) {
  BarFixture bar({}, true, kSetsConf, true);
  files::CreateFolder("communication");
  bar.FirstTimer();
  FakeWindow& w = bar.PanelWindow(kContacts);
  w[IDC_COMU_NAME].text = "郑十";
  bar.s.prompts.answers = {svc::kIdCancel};
  bar.bar->OnCommand(ID_CMD_EXIT, 0);
  ASSERT_EQ(bar.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(bar.s.prompts.boxes[0].text, kQuestion);
  EXPECT_EQ(bar.w.endResult, 0) << "取消: the program stays";
  // The file that marks the program as running must still be there, as nothing may be shut down
  // before the user has agreed.
  EXPECT_EQ(bar.dir.Read("set/run.ing.m"), "runing");
  ASSERT_NE(bar.bar->Panel(kContacts), nullptr);

  // The second exit meets the same unsaved card, since Cancel neither saved nor dropped it. Yes
  // writes it as card 0 and lets the bar end.
  bar.s.prompts.answers = {svc::kIdYes};
  bar.bar->OnCommand(ID_CMD_EXIT, 0);
  EXPECT_NE(bar.dir.Read("communication/com.0.xml").find("<name>郑十</name>"), std::string::npos);
  EXPECT_EQ(bar.w.endResult, ui::kResultOk);
}

}  // namespace

// The search window among the program's own panels: the menu's commands open it on their records,
// the list follows the query, and Enter or a double click opens the record where it is edited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/files.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/search/search_ids.h"
#include "records/xml.h"
#include "shell_fixture.h"
#include "ui/notifications.h"

namespace {

using ui::kDoubleClicked;
using ui::kEditChanged;
using ui::kSelectionChanged;

// Fixture with a small folder of records of each kind: contacts 3 and 5, a damaged contact file 6,
// note 4 and one card in each of two libraries. The helpers act as the user would, by setting a
// control and then sending the panel its notification, and the tests read the fake windows back.
struct SearchWindow : ::testing::Test {
  BarFixture bar{{}, true, kSetsConf, true};
  XML xml{bar.s.services};

  SearchWindow() {
    std::string bytes;
    ContactRecord c;
    c.name = "张三";
    xml.WriteContact(bytes, c);
    bar.dir.Write("communication/com.3.xml", bytes);
    c.name = "李四";
    bytes.clear();
    xml.WriteContact(bytes, c);
    bar.dir.Write("communication/com.5.xml", bytes);
    // Not a contact record, so a search of people has to count it as unreadable: the status line
    // expects "1 个文件无法读取".
    bar.dir.Write("communication/com.6.xml", "damaged");
    bytes.clear();
    xml.WriteNote(bytes, 2, "2003-5-7 日记\r\n在张家口", "");
    bar.dir.Write("note/n.4.xml", bytes);
    // use=0 picks 甲 at lib\a as the library in use, which leaves 乙 at lib\b as the other one.
    bar.dir.Write("set/datumlib.lst", "count=2\r\nuse=0\r\nname0=甲\r\npath0=lib\\a\r\nname1=乙\r\npath1=lib\\b\r\n");
    // 章程 and 账本 both begin with a character read zhang, so one query lists a card of each library.
    Card("lib/a", "lib\\a", "章程", "第一条");
    Card("lib/b", "lib\\b", "账本", "收支");
    bar.FirstTimer();
  }
  // Writes a one-card library: folder is the host path the files go to, path the same folder as
  // the index names it, with backslashes. The index must name the card by the file name written
  // here.
  void Card(const std::string& folder, const std::string& path, const std::string& title,
            const std::string& content) {
    std::string card, index;
    xml.WriteDatum(card, title, "杂项", content, "s.xsl", "s.dtd", "2001-1-1 1:1", "", "", {});
    bar.dir.Write(folder + "/杂项/" + title + ".datum.0.xml", card);
    // The three calls build up one string, so head, entry and tail have to stay in this order.
    xml.WriteLineIndexHead(index, kEditorIndexTitle, kEditorIndexKeyword);
    xml.WriteLineIndexEntry(index, {title, path + "\\杂项\\" + title + ".datum.0.xml", "杂项", "", "", ""});
    xml.WriteLineIndexTail(index);
    bar.dir.Write(folder + "/_ _SETS_ _/lineindex.list", index);
  }
  CPanel* Search() { return bar.bar->Panel(kSearch); }
  FakeWindow& W() { return bar.PanelWindow(kSearch); }
  // Sends one change notification for the whole text, so the panel sees "zhang" at once and not
  // letter by letter.
  void Type(const std::string& text) {
    W()[IDC_SEARCH_TEXT].text = text;
    Search()->OnCommand(IDC_SEARCH_TEXT, kEditChanged);
  }
  // The cells of one column from top to bottom. Column 0 holds the kind, 1 the title and 4 the
  // matching line with the match in 【】; the index isn't checked against the row's width.
  std::vector<std::string> Column(size_t column) {
    std::vector<std::string> texts;
    for (const auto& row : W()[IDC_SEARCH_RESULTS].rows) texts.push_back(row[column]);
    return texts;
  }
};

TEST_F(SearchWindow, EachCommandSearchesItsRecordsAndOpensTheChosenOneInItsPanel) {
  bar.bar->OnCommand(ID_CMD_SEARCH_PEOPLE, 0);
  EXPECT_EQ(bar.bar->m_pCurrentPanel, Search());
  EXPECT_TRUE(W().shown);
  EXPECT_EQ(W()[IDC_SEARCH_SCOPE].text, "人员");
  EXPECT_EQ(W().focused, IDC_SEARCH_TEXT);
  // The pinyin initials of 张三; those of 李四 are ls, so contact 5 stays out.
  Type("zs");
  EXPECT_EQ(Column(0), std::vector<std::string>{"名片"});
  EXPECT_EQ(Column(1), std::vector<std::string>{"张三"});
  EXPECT_EQ(Column(4), std::vector<std::string>{"【张三】"});
  EXPECT_EQ(W()[IDC_SEARCH_STATUS].text, "找到 1 条，1 个文件无法读取");
  Search()->OnOK();  // Enter with no row chosen opens the first
  EXPECT_EQ(bar.bar->m_pCurrentPanel, bar.bar->Panel(kContacts));
  EXPECT_FALSE(W().shown);
  EXPECT_EQ(bar.PanelWindow(kContacts)[IDC_COMU_NAME].text, "张三");
  // The number comes from the file name, com.3.xml.
  EXPECT_EQ(bar.PanelWindow(kContacts)[IDC_COMU_ID_LABEL].text, "3:");

  // A note of another type than the notes panel's list shows.
  bar.bar->OnCommand(ID_CMD_SEARCH_TEXT, 0);
  EXPECT_EQ(W()[IDC_SEARCH_SCOPE].text, "文字");
  Type("zjk");
  EXPECT_EQ(Column(4), std::vector<std::string>{"在【张家口】"});
  EXPECT_EQ(Column(2), std::vector<std::string>{"日记"});
  W()[IDC_SEARCH_RESULTS].selection = 0;
  Search()->OnNotify(IDC_SEARCH_RESULTS, kDoubleClicked);
  EXPECT_EQ(bar.bar->m_pCurrentPanel, bar.bar->Panel(kNotes));
  EXPECT_EQ(bar.PanelWindow(kNotes)[IDC_NOTE_TEXT].text, "2003-5-7 日记\r\n在张家口");
  EXPECT_EQ(bar.PanelWindow(kNotes)[IDC_NOTE_TYPE].text, "全部");
}

TEST_F(SearchWindow, ACardOpensInTheEditorOrInLibrosetWhenItIsInAnotherLibrary) {
  bar.bar->OnCommand(ID_CMD_SEARCH_DATUM, 0);
  Type("zhang");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"章程", "账本"}));
  EXPECT_EQ(Column(2), (std::vector<std::string>{"甲 / 杂项", "乙 / 杂项"}));
  Search()->OnOK();
  EXPECT_EQ(bar.bar->m_pCurrentPanel, bar.bar->Panel(kDatumEditor));
  EXPECT_EQ(bar.PanelWindow(kDatumEditor)[IDC_DATUM_TITLE].text, "章程");
  EXPECT_EQ(bar.PanelWindow(kDatumEditor)[IDC_DATUM_CONTENT].text, "第一条");
  // The card of the library in use starts no program, so the one call counted further down belongs
  // to the second card alone.
  EXPECT_TRUE(bar.s.shell.calls.empty());

  // Opening the first card left the search panel, so the search is opened and typed again.
  bar.bar->OnCommand(ID_CMD_SEARCH_DATUM, 0);
  Type("zhang");
  // Row 1 is 账本 from lib\b, the library not in use.
  W()[IDC_SEARCH_RESULTS].selection = 1;
  Search()->OnOK();
  ASSERT_EQ(bar.s.shell.calls.size(), 1u);
  EXPECT_EQ(bar.s.shell.calls[0].file, "Libroset.plus.EXE");
  // The card's path, quoted: a blank or a leading '-' in it stays part of the one file name.
  EXPECT_EQ(bar.s.shell.calls[0].parameters, "\"lib\\b\\杂项\\账本.datum.0.xml\"");
}

TEST_F(SearchWindow, TheScopeListWidensToEverythingAndAGoneRecordIsSaid) {
  bar.bar->OnCommand(ID_CMD_SEARCH_PEOPLE, 0);
  Type("z");
  EXPECT_EQ(Column(1), std::vector<std::string>{"张三"});
  // Entry 3 takes in all the kinds; the query "z" stays in its box and isn't typed again.
  W()[IDC_SEARCH_SCOPE].selection = 3;
  Search()->OnCommand(IDC_SEARCH_SCOPE, kSelectionChanged);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"资料卡", "资料卡", "记事", "名片"}));

  // Removed after the search, so its row is still listed and the loss shows only on opening it.
  // Contacts come last in the list, which puts 张三 at row 3.
  files::RemoveFile("communication\\com.3.xml");
  W()[IDC_SEARCH_RESULTS].selection = 3;
  Search()->OnOK();
  ASSERT_EQ(bar.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(bar.s.prompts.boxes[0].text, "这条记录已经不在了，或者无法读取。");
  // A failed opening leaves the user in the search panel.
  EXPECT_EQ(bar.bar->m_pCurrentPanel, Search());
}

}  // namespace

// Libroset's main window over a library that the card editor changes at the same time: a second
// library::LibraryStore on the same folder stands for the editor. Every class, card and rename
// of either program is kept, the card on screen follows what happened to its file, and Save
// never deletes a card the user did not delete. Also the card actions of the window: 新建资料卡,
// 删除资料卡, the single click, and the form and cursor naming the same card.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/files.h"
#include "libroset/lib_paths.h"
#include "text/gbk.h"
#include "libroset/libroset_ids.h"
#include "libroset_fixture.h"
#include "ui/unsaved.h"

namespace {

// The default library with two cards of 甲类 listed in the line index; the editor's store on it.
class SharedLibraryTest : public LibrarianTest {
 public:
  using LibrarianTest::dlg;
  using LibrarianTest::window;

  // The files are written first and then listed through the editor's store, before a test calls
  // Start, so the window opens on a library whose index already names both cards. The fifth field
  // is the content and the last the found date; later tests check that both outlive a rename.
  void SetUp() override {
    WriteCard("lib/甲类/a.datum.3.xml", {"a", "甲类", "书", "", "text", "", "2003-1-2 3:4"});
    WriteCard("lib/甲类/z.datum.4.xml", {"z", "甲类", "", "", "zz", "", ""});
    ASSERT_TRUE(editor.ListCard({"a", "lib\\甲类\\a.datum.3.xml", "甲类", "", "", ""}));
    ASSERT_TRUE(editor.ListCard({"z", "lib\\甲类\\z.datum.4.xml", "甲类", "", "", ""}));
  }

  // Types `text` into the edit box `id`, as the user does.
  void Type(int id, const std::string& text) {
    // The text goes in before the notification, because the handler runs inside OnCommand and has
    // to find the new value in the box.
    window.SetItemText(id, text);
    dlg.OnCommand(id, CLibrarianDlg::kEditChange);
  }
  // Leaving the box matters as much as typing: tests read the file name right after this call and
  // expect it to follow the title. With 别的.datum.1.xml on screen, Retitle("同名") gives
  // lib\甲类\同名.datum.1.xml; the number stays.
  void Retitle(const std::string& title) {
    Type(IDC_LIB_TITLE, title);
    dlg.OnCommand(IDC_LIB_TITLE, CLibrarianDlg::kEditKillFocus);
  }
  // The editor's change of a card: the bytes of a card with these fields.
  std::string CardBytes(const CardFields& f) {
    // The card goes through the fixture's own writer, so its bytes have the form of the other test
    // cards. The scratch file lies beside lib, not in it, and is removed again, so CardFiles does
    // not count it.
    WriteCard("scratch.xml", f);
    const std::string bytes = dir.Read("scratch.xml");
    std::filesystem::remove(dir.Path() + "/scratch.xml");
    return bytes;
  }
  // A failed ASSERT in here returns from this helper alone. The calling test runs on, so a later
  // failure there may be a result of this one.
  void EditorAddsCard(const std::string& path, const std::string& title) {
    ASSERT_TRUE(editor.AddCard(path, CardBytes({title, "甲类", "", "", "from the editor", "", ""}),
                               {title, path, "甲类", "", "", ""}));
  }

  // The urls of a list, in its order.
  std::vector<std::string> Urls(const char* list) {
    // Any name but "index" reads the bookmarks. The order of the list is kept because some tests
    // compare it; the urls are lowered, so a path that may hold capitals has to go through
    // lib::LowerCase before it is looked up here.
    std::vector<LineIndexEntry> entries;
    const library::ListState state =
        std::string(list) == "index" ? editor.ReadIndex(entries) : editor.ReadBookmarks(entries);
    EXPECT_EQ(state, library::ListState::kRead);
    std::vector<std::string> urls;
    for (const LineIndexEntry& e : entries) urls.push_back(lib::LowerCase(e.url));
    return urls;
  }
  std::vector<std::string> ClassNames() {
    std::vector<library::ClassEntry> classes;
    EXPECT_EQ(editor.ReadClasses(classes), library::ListState::kRead);
    std::vector<std::string> names;
    for (const library::ClassEntry& c : classes) names.push_back(c.name);
    return names;
  }
  // Every card file of the library, as the host names them below it.
  std::vector<std::string> CardFiles() {
    // The walk takes in the trash folder too, so a removed card shows up under "_ _TRASH_ _/"
    // instead of vanishing. Filtering on ".datum." leaves out the index and the other list files.
    std::vector<std::string> cards;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path() + "/lib"))
      if (e.is_regular_file() && e.path().filename().string().find(".datum.") != std::string::npos)
        cards.push_back(e.path().lexically_relative(dir.Path() + "/lib").generic_string());
    // Directory iteration has no fixed order, so the result is sorted by bytes. Expected lists
    // must follow that: "_" comes before 甲类, and within a class a Latin name such as z comes
    // before a Chinese one such as 新名.
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  // A path as the window names it ("lib\\甲类\\a.datum.3.xml"), as the host does.
  static std::string Host(std::string path) {
    // Steps by whole GBK characters, because the second byte of a two-byte character can be 0x5C,
    // the same as a backslash. Replacing byte by byte would break such a character and name
    // another file.
    for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i))
      if (path[i] == '\\') path[i] = '/';
    return path;
  }

  // As a fixture member it is built anew for each test, and SetUp already uses it before the
  // window is started.
  library::LibraryStore editor{xml, "lib\\", dir.Path(), LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword}};
};

// ---- What the editor does while Libroset shows a card with unsaved edits ----

struct Meanwhile {
  // Printed when a check fails, but also compared in the test to choose the expected number of
  // classes, so rewording "adds a class" here means changing it there.
  const char* what;
  // A plain function pointer, so the lambdas can capture nothing. They get the fixture as an
  // argument and reach only its public members.
  void (*change)(SharedLibraryTest&);
  // Once Libroset noticed: what the form's file name says, and the card files after its Save.
  const char* fileName;
  // Must be in the byte order CardFiles sorts by, trash included.
  std::vector<std::string> cardsAfterSave;
  bool told;  // Libroset said that the card went
};

// In the last case the form keeps the old file name and Save writes the card there again, while
// the removed copy stays in the trash. That is why a.datum.3.xml is expected twice.
const Meanwhile kMeanwhile[] = {
    {"adds a class",
     [](SharedLibraryTest& t) {
       std::string folder;
       ASSERT_TRUE(t.editor.AddClass("丁类", folder));
     },
     "lib\\甲类\\a.datum.3.xml", {"甲类/a.datum.3.xml", "甲类/z.datum.4.xml"}, false},
    {"adds a card to the index",
     [](SharedLibraryTest& t) { t.EditorAddsCard("lib\\甲类\\new.datum.9.xml", "new"); },
     "lib\\甲类\\a.datum.3.xml", {"甲类/a.datum.3.xml", "甲类/new.datum.9.xml", "甲类/z.datum.4.xml"}, false},
    {"renames the card on screen",
     [](SharedLibraryTest& t) {
       // The content stays "text" as it was, so the rename does not compete with the content typed
       // in Libroset; what changes is the title and the path.
       ASSERT_TRUE(t.editor.RenameCard("lib\\甲类\\a.datum.3.xml", "lib\\甲类\\改名.datum.3.xml",
                                       t.CardBytes({"改名", "甲类", "", "", "text", "", ""}), "改名", "甲类"));
     },
     "lib\\甲类\\改名.datum.3.xml", {"甲类/z.datum.4.xml", "甲类/改名.datum.3.xml"}, false},
    {"removes the card on screen",
     [](SharedLibraryTest& t) { ASSERT_TRUE(t.editor.RemoveCard("lib\\甲类\\a.datum.3.xml")); },
     "lib\\甲类\\a.datum.3.xml", {"_ _TRASH_ _/甲类/a.datum.3.xml", "甲类/a.datum.3.xml", "甲类/z.datum.4.xml"},
     true},
};

class MeanwhileTest : public SharedLibraryTest,
                      public ::testing::WithParamInterface<std::tuple<Meanwhile, int>> {};

// The edit is typed before the other program's change, so at the moment of noticing the form holds
// text that is in no file. The test then follows that text through the notice, a second activation
// and Save, and checks the files, the index, the cursor and the tree at the end.
TEST_P(MeanwhileTest, IsTakenInKeepingTheEditsAndSaveKeepsEveryCard) {
  const auto& [meanwhile, when] = GetParam();
  Start();
  DoubleClick("a");
  Type(IDC_LIB_CONTENT, "typed in Libroset");
  meanwhile.change(*this);
  // Libroset notices when it is activated, or before its next step.
  if (when == 0) dlg.OnActivated();
  else
    dlg.OnCommand(IDC_LIB_MANAGE_INDEX, 0);
  ExpectTreeShowsScan();
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "typed in Libroset") << meanwhile.what;
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), meanwhile.fileName) << meanwhile.what;
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存*") << meanwhile.what;
  // The boxes add up over the whole test and are not cleared, so the same count after the second
  // activation and after Save means that neither put up another one.
  EXPECT_EQ(prompts.boxes.size(), meanwhile.told ? 1u : 0u) << meanwhile.what;
  // Noticed once: another activation says nothing more.
  dlg.OnActivated();
  EXPECT_EQ(prompts.boxes.size(), meanwhile.told ? 1u : 0u) << meanwhile.what;
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(prompts.boxes.size(), meanwhile.told ? 1u : 0u) << meanwhile.what << ": Save asks nothing";
  EXPECT_EQ(CardFiles(), meanwhile.cardsAfterSave) << meanwhile.what;
  EXPECT_EQ(ReadCard(Host(meanwhile.fileName)).content, "typed in Libroset") << meanwhile.what;
  // The form and the cursor name the card written; the index lists it once.
  EXPECT_TRUE(lib::SameFile(CursorPath(), meanwhile.fileName)) << meanwhile.what;
  // The cursor is an index into the scan, and the scan entry holds the tree item. Comparing it
  // with the selected item shows that the tree and the cursor did not drift apart when entries
  // were added or moved.
  EXPECT_EQ(port.selected, dlg.Scan()[dlg.Cursor()].item);
  const std::vector<std::string> urls = Urls("index");
  // Counting catches both errors: 0 means the save lost the entry, 2 means it added the card next
  // to an entry it should have taken over.
  EXPECT_EQ(std::count(urls.begin(), urls.end(), lib::LowerCase(meanwhile.fileName)), 1) << meanwhile.what;
  EXPECT_EQ(std::count(urls.begin(), urls.end(), "lib\\甲类\\z.datum.4.xml"), 1) << meanwhile.what;
  // The fixture's library has three classes, A, 甲类 and 乙类; 丁类 makes the fourth.
  EXPECT_EQ(ClassNames().size(), std::string(meanwhile.what) == "adds a class" ? 4u : 3u);
  ExpectTreeShowsScan();
}

// Four changes times two ways of noticing give eight tests. The last set varies fastest, so the
// index runs case0_activated, case1_nextStep, case2_activated and so on; the removed card is case6
// and case7.
INSTANTIATE_TEST_SUITE_P(Sequences, MeanwhileTest,
                         ::testing::Combine(::testing::ValuesIn(kMeanwhile), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // sentence in what cannot serve as the name.
                           return "case" + std::to_string(info.index) +
                                  (std::get<1>(info.param) == 0 ? "_activated" : "_nextStep");
                         });

TEST_F(SharedLibraryTest, AClassAndACardTheEditorAddedShowInTheListsAndTheTree) {
  Start();
  std::string folder;
  ASSERT_TRUE(editor.AddClass("丁类", folder));
  EditorAddsCard("lib\\甲类\\new.datum.9.xml", "new");
  // Kept from before the change: the same item afterwards shows that the tree was added to and not
  // built again, which would give new items.
  const lib::TreeItem first = port.Item("甲类");
  dlg.OnActivated();
  // The expected order is that of the GBK bytes: 丁 is B6A1, 甲 BCD7 and 乙 D2D2. By Unicode code
  // points 乙 would come before 甲.
  EXPECT_EQ(window[IDC_LIB_CLASS].items, (std::vector<std::string>{"A", "丁类", "甲类", "乙类"}));
  EXPECT_NE(port.Item("丁类"), nullptr);
  EXPECT_EQ(port.Item("甲类"), first) << "the items of what is still there stay";
  DoubleClick("new");
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "from the editor");
  // Nothing changed since: no rescan.
  const int inserts = port.inserts;
  dlg.OnActivated();
  Click(IDC_LIB_NEXT);
  // The port counts the items put into the tree, so an unchanged count shows that neither the
  // activation nor the step to the next card filled it again.
  EXPECT_EQ(port.inserts, inserts);
}

class BothEditsTest : public SharedLibraryTest, public ::testing::WithParamInterface<bool> {};

// The two programs change different fields. A field not touched in the form takes the value now in
// the file, and the one typed here wins over it: the file still says "text", yet "typed here" is
// what stays in the form and gets saved.
TEST_P(BothEditsTest, TheEditorsFieldsAndTheFieldsTypedHereAreBothSaved) {
  const bool renamed = GetParam();
  Start();
  DoubleClick("a");
  Type(IDC_LIB_CONTENT, "typed here");
  // The editor writes the card with another title and keyword, in place or under its new name.
  const std::string bytes = CardBytes({"编辑器的标题", "甲类", "书", "编辑器的关键字", "text", "", "2003-1-2 3:4"});
  const std::string path = renamed ? "lib\\甲类\\编辑器的标题.datum.3.xml" : "lib\\甲类\\a.datum.3.xml";
  if (renamed) {
    ASSERT_TRUE(editor.RenameCard("lib\\甲类\\a.datum.3.xml", path, bytes, "编辑器的标题", "甲类"));
  } else {
    ASSERT_TRUE(editor.UpdateCard(path, bytes, "编辑器的标题", "甲类"));
  }
  dlg.OnActivated();
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "编辑器的标题");
  EXPECT_EQ(window.ItemText(IDC_LIB_KEYWORD), "编辑器的关键字");
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "typed here");
  EXPECT_EQ(window.ItemText(IDC_LIB_FILE_NAME), path);
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存*");
  EXPECT_TRUE(prompts.boxes.empty());
  Click(IDC_LIB_SAVE);
  const DatumRecord card = ReadCard(Host(path));
  EXPECT_EQ(card.title, "编辑器的标题");
  EXPECT_EQ(card.keyword, "编辑器的关键字");
  EXPECT_EQ(card.content, "typed here");
  // substr(4) drops the four bytes of "lib\" because CardFiles names cards below that folder. The
  // sort is needed since the first name goes before z when it is a.datum.3.xml but after it when
  // it starts with 编.
  std::vector<std::string> cards{Host(path.substr(4)), "甲类/z.datum.4.xml"};
  std::sort(cards.begin(), cards.end());
  EXPECT_EQ(CardFiles(), cards) << "no card under the old name";
}

INSTANTIATE_TEST_SUITE_P(InPlaceOrRenamed, BothEditsTest, ::testing::Bool());

struct Unedited {
  const char* what;
  void (*change)(SharedLibraryTest&);
  const char* title;  // the form's title once noticed; empty: the form holds no card
  size_t boxes;
};

class UneditedTest : public SharedLibraryTest, public ::testing::WithParamInterface<Unedited> {};

// With nothing typed there is nothing to keep, so the form simply takes up the new state and
// carries no star. Only the removal is worth a message.
TEST_P(UneditedTest, ACardOnlyLookedAtIsShownAsItsFileIsNow) {
  Start();
  DoubleClick("a");
  GetParam().change(*this);
  dlg.OnActivated();
  EXPECT_EQ(prompts.boxes.size(), GetParam().boxes) << GetParam().what;
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), GetParam().title) << GetParam().what;
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存") << GetParam().what;
  // The form and the cursor name the same card.
  EXPECT_TRUE(lib::SameFile(CursorPath(), window.ItemText(IDC_LIB_FILE_NAME))) << GetParam().what;
  const std::vector<std::string> before = CardFiles();
  // Closing an unedited form must not save: the card files are compared with those from just
  // before. The cancel command still ends the window with kResultOk.
  dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_EQ(window.endResult, ui::kResultOk);
  EXPECT_EQ(CardFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UneditedTest,
    ::testing::Values(Unedited{"written again",
                               [](SharedLibraryTest& t) {
                                 ASSERT_TRUE(t.editor.UpdateCard("lib\\甲类\\a.datum.3.xml",
                                                                 t.CardBytes({"a", "甲类", "", "", "新的内容", "", ""}),
                                                                 "a", "甲类"));
                               },
                               "a", 0},
                      Unedited{"renamed",
                               [](SharedLibraryTest& t) {
                                 ASSERT_TRUE(t.editor.RenameCard(
                                     "lib\\甲类\\a.datum.3.xml", "lib\\甲类\\改名.datum.3.xml",
                                     t.CardBytes({"改名", "甲类", "", "", "text", "", ""}), "改名", "甲类"));
                               },
                               "改名", 0},
                      // The card that took its place in the tree is shown.
                      Unedited{"removed",
                               [](SharedLibraryTest& t) { ASSERT_TRUE(t.editor.RemoveCard("lib\\甲类\\a.datum.3.xml")); },
                               "z", 1}),
    [](const ::testing::TestParamInfo<Unedited>& info) { return "case" + std::to_string(info.index); });

// ---- Renames: Libroset's and the editor's, in both orders ----

class RenameOrderTest : public SharedLibraryTest, public ::testing::WithParamInterface<bool> {};

// The parameter decides whether the editor's card comes between the retitling and the Save or
// after both. The expected files and index are the same either way, so a Save that wrote back an
// index read earlier would fail in the first order.
TEST_P(RenameOrderTest, LibrosetsRenameAndTheEditorsNewCardAreBothKept) {
  const bool editorFirst = GetParam();
  Start();
  DoubleClick("a");
  Retitle("新名");
  if (editorFirst) EditorAddsCard("lib\\甲类\\new.datum.9.xml", "new");
  Click(IDC_LIB_SAVE);
  if (!editorFirst) EditorAddsCard("lib\\甲类\\new.datum.9.xml", "new");
  EXPECT_TRUE(prompts.boxes.empty()) << "a rename is the card's move: nothing to ask";
  EXPECT_EQ(CardFiles(), (std::vector<std::string>{"甲类/new.datum.9.xml", "甲类/z.datum.4.xml", "甲类/新名.datum.3.xml"}));
  // The renamed card keeps its place at the head of the index, and the editor's card stands last
  // in both orders.
  EXPECT_EQ(Urls("index"), (std::vector<std::string>{"lib\\甲类\\新名.datum.3.xml", "lib\\甲类\\z.datum.4.xml",
                                                     "lib\\甲类\\new.datum.9.xml"}));
  // Neither the content nor the found date was typed here, so both have to be carried over from
  // the old file.
  const DatumRecord card = ReadCard("lib/甲类/新名.datum.3.xml");
  EXPECT_EQ(card.title, "新名");
  EXPECT_EQ(card.content, "text");
  EXPECT_EQ(card.foundDate, "2003-1-2 3:4");
  // The editor's save of the old name no longer applies: no orphan is made.
  EXPECT_EQ(editor.UpdateCard("lib\\甲类\\a.datum.3.xml", CardBytes({"a", "甲类", "", "", "x", "", ""}), "a", "甲类")
                .outcome,
            library::Outcome::kNoLongerApplies);
  EXPECT_FALSE(files::Exists("lib\\甲类\\a.datum.3.xml"));
}

INSTANTIATE_TEST_SUITE_P(Orders, RenameOrderTest, ::testing::Bool());

// After the rename the two cards have the same title and the same file name, number included, and
// differ only in the class folder. Looking a card up by either of these alone could find the one
// in 乙类.
TEST_F(SharedLibraryTest, ARenameToATitleAnotherClassHasKeepsTheCursorOnItsOwnCard) {
  WriteCard("lib/乙类/同名.datum.1.xml", {"同名", "乙类", "", "", "乙's card", "", ""});
  WriteCard("lib/甲类/别的.datum.1.xml", {"别的", "甲类", "", "", "mine", "", ""});
  ASSERT_TRUE(editor.ListCard({"同名", "lib\\乙类\\同名.datum.1.xml", "乙类", "", "", ""}));
  ASSERT_TRUE(editor.ListCard({"别的", "lib\\甲类\\别的.datum.1.xml", "甲类", "", "", ""}));
  // The exact bytes, so that the later comparison also notices a rewrite with equal fields.
  const std::string others = dir.Read("lib/乙类/同名.datum.1.xml");
  Start();
  DoubleClick("别的");
  Retitle("同名");
  ASSERT_EQ(window.ItemText(IDC_LIB_FILE_NAME), "lib\\甲类\\同名.datum.1.xml");
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(CursorPath(), "lib\\甲类\\同名.datum.1.xml");
  EXPECT_EQ(port.selected, dlg.Scan()[dlg.Cursor()].item);
  // A second Save writes the same card again and leaves 乙's alone.
  Type(IDC_LIB_CONTENT, "mine, again");
  Click(IDC_LIB_SAVE);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(dir.Read("lib/乙类/同名.datum.1.xml"), others);
  EXPECT_EQ(ReadCard("lib/甲类/同名.datum.1.xml").content, "mine, again");
  EXPECT_FALSE(files::Exists("lib\\甲类\\别的.datum.1.xml"));
  const std::vector<std::string> urls = Urls("index");
  EXPECT_EQ(std::count(urls.begin(), urls.end(), "lib\\甲类\\同名.datum.1.xml"), 1);
  EXPECT_EQ(std::count(urls.begin(), urls.end(), "lib\\乙类\\同名.datum.1.xml"), 1);
  // The cards a and z from SetUp and the two called 同名.
  EXPECT_EQ(urls.size(), 4u);
}

// The broken file lies in the class folder but is not in the index. If the cursor stayed on it
// while the form still showed a, Save could write a's fields over it; the end of the test checks
// that its bytes are unchanged.
TEST_F(SharedLibraryTest, ACardThatCannotBeReadLeavesFormAndCursorOnTheCardShown) {
  dir.Write("lib/甲类/b.datum.5.xml", "not a card");
  Start();
  DoubleClick("a");
  ClickTree("b");
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(CursorPath(), "lib\\甲类\\a.datum.3.xml");
  EXPECT_EQ(port.selected, dlg.Scan()[dlg.Cursor()].item);
  Type(IDC_LIB_CONTENT, "two");
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(ReadCard("lib/甲类/a.datum.3.xml").content, "two");
  EXPECT_EQ(dir.Read("lib/甲类/b.datum.5.xml"), "not a card");
  EXPECT_EQ(Urls("index"), (std::vector<std::string>{"lib\\甲类\\a.datum.3.xml", "lib\\甲类\\z.datum.4.xml"}));
}

TEST_F(SharedLibraryTest, WhileTheIndexCannotBeReadCardsAreStillSavedAndTheIndexLeftAsItIs) {
  // Ends inside an open element, so it is not well-formed XML. It is written after Start, so the
  // window has opened on a good index and meets the damage while working.
  const std::string damaged = "<?xml version=\"1.0\"?>\r\n<lineindex><link><name>cut short";
  Start();
  dir.Write("lib/_ _SETS_ _/lineindex.list", damaged);
  DoubleClick("a");
  Type(IDC_LIB_CONTENT, "still saved");
  Click(IDC_LIB_SAVE);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("lib\\_ _SETS_ _\\lineindex.list"), std::string::npos);
  EXPECT_EQ(prompts.boxes[0].caption, "INFOMATION");
  EXPECT_EQ(ReadCard("lib/甲类/a.datum.3.xml").content, "still saved");
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存");
  // A new card too; a move is not made without its index.
  Click(IDC_LIB_NEW_CARD);
  Retitle("新卡");
  // Taken before the first Save, as the second Retitle changes the box. The move that follows is
  // refused, and the card must still be found under this name.
  const std::string path = window.ItemText(IDC_LIB_FILE_NAME);
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(prompts.boxes.size(), 2u);
  EXPECT_TRUE(files::Exists(path));
  Retitle("又改名");
  Click(IDC_LIB_SAVE);
  ASSERT_EQ(prompts.boxes.size(), 3u);
  EXPECT_EQ(prompts.boxes[2].caption, "ERROR");
  EXPECT_TRUE(files::Exists(path));
  EXPECT_EQ(dir.Read("lib/_ _SETS_ _/lineindex.list"), damaged);
}

// ---- Another card named by the file name ----

class ReplaceTest : public SharedLibraryTest, public ::testing::WithParamInterface<int> {};

// Typing a file name by hand makes Save a move onto a path another card holds. On No nothing moves
// and the edit stays unsaved; on Yes the other card goes to the trash, a takes its path, and the
// old file and index entry of a are gone.
TEST_P(ReplaceTest, IsAskedAboutWithNoTheDefaultAndGoesToTheTrashOnYes) {
  const std::string other = dir.Read("lib/甲类/z.datum.4.xml");
  Start();
  DoubleClick("a");
  Type(IDC_LIB_FILE_NAME, "lib\\甲类\\z.datum.4.xml");
  // Has to be set before the click, because the box is put up and answered inside it.
  prompts.answers = {GetParam()};
  Click(IDC_LIB_SAVE);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("lib\\甲类\\z.datum.4.xml"), std::string::npos);
  // The second button of a Yes/No box is No, so pressing Enter without reading replaces nothing.
  EXPECT_EQ(prompts.boxes[0].style, svc::kMbYesNo | svc::kMbIconQuestion | svc::kMbDefaultSecond);
  if (GetParam() == svc::kIdNo) {
    EXPECT_EQ(CardFiles(), (std::vector<std::string>{"甲类/a.datum.3.xml", "甲类/z.datum.4.xml"}));
    EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存*");
    return;
  }
  EXPECT_EQ(CardFiles(), (std::vector<std::string>{"_ _TRASH_ _/甲类/z.datum.4.xml", "甲类/z.datum.4.xml"}));
  EXPECT_EQ(ReadCard("lib/甲类/z.datum.4.xml").title, "a");
  EXPECT_EQ(dir.Read("lib/_ _TRASH_ _/甲类/z.datum.4.xml"), other);
  EXPECT_EQ(Urls("index"), std::vector<std::string>{"lib\\甲类\\z.datum.4.xml"});
  EXPECT_EQ(CursorPath(), "lib\\甲类\\z.datum.4.xml");
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceTest, ::testing::Values(svc::kIdYes, svc::kIdNo));

// ---- 新建资料卡 and 删除资料卡 ----

TEST_F(SharedLibraryTest, ANewCardTakesANumberAboveEveryCardAndIsListedOnce) {
  // This card is on disk but not in the index, so a number above 17 can only come from looking at
  // the files; the listed cards go no higher than 4.
  WriteCard("lib/甲类/old.datum.17.xml", {"old", "甲类", "", "", "", "", ""});
  Start();
  DoubleClick("a");
  Click(IDC_LIB_NEW_CARD);
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "");
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "");
  EXPECT_EQ(window.ItemText(IDC_LIB_CLASS), "甲类") << "the class the cursor stood in";
  EXPECT_EQ(window.focused, IDC_LIB_TITLE);
  EXPECT_EQ(port.selected, nullptr);
  EXPECT_EQ(window.ItemText(IDC_LIB_SAVE), "保  存");
  Retitle("新卡");
  const std::string path = window.ItemText(IDC_LIB_FILE_NAME);
  ASSERT_EQ(path.rfind("lib\\甲类\\新卡.datum.", 0), 0u) << path;
  // The 7 is the length of ".datum.", and stol stops at the first character that is no digit. From
  // "新卡.datum.18.xml" it is given "18.xml" and returns 18.
  EXPECT_GT(std::stol(path.substr(path.rfind(".datum.") + 7)), 17);
  Type(IDC_LIB_CONTENT, "新的资料");
  Click(IDC_LIB_SAVE);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(ReadCard(Host(path)).content, "新的资料");
  EXPECT_EQ(ReadCard(Host(path)).className, "甲类");
  EXPECT_EQ(CursorPath(), path);
  EXPECT_EQ(port.selected, port.Item("新卡"));
  const std::vector<std::string> urls = Urls("index");
  EXPECT_EQ(std::count(urls.begin(), urls.end(), lib::LowerCase(path)), 1);
  // Saved again: written in place, not listed twice.
  Type(IDC_LIB_CONTENT, "改了");
  Click(IDC_LIB_SAVE);
  EXPECT_EQ(Urls("index"), urls);
}

// The first new card is left by a step back without a question, the second has text in it and
// asks. Cancel then has to keep both the form and the typed text.
TEST_F(SharedLibraryTest, ANewCardLeftUntouchedAsksNothingAndAnEditedOneAsks) {
  Start();
  Click(IDC_LIB_NEW_CARD);
  Click(IDC_LIB_PREVIOUS);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "z") << "the last card of the tree";
  Click(IDC_LIB_NEW_CARD);
  Type(IDC_LIB_CONTENT, "还没有标题");
  prompts.answers = {svc::kIdCancel};
  Click(IDC_LIB_PREVIOUS);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].text, "是否保存对新资料卡的修改?");
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "还没有标题");
  const std::vector<std::string> cards = CardFiles();
  dlg.OnCommand(ui::kResultCancel, 0);
  // Closing the window asks about the same unsaved card once more, and no card file comes of it.
  EXPECT_EQ(prompts.boxes.size(), 2u);
  EXPECT_EQ(CardFiles(), cards);
}

class DeleteCardTest : public SharedLibraryTest, public ::testing::WithParamInterface<int> {};

TEST_P(DeleteCardTest, AsksThenMovesTheCardToTheTrashAndShowsItsNeighbour) {
  // The card is put into the bookmarks as well, so that the test can show deletion takes it out of
  // both lists.
  ASSERT_TRUE(editor.AddBookmark({"a", "lib\\甲类\\a.datum.3.xml", "甲类", "", "", ""}));
  const std::string bytes = dir.Read("lib/甲类/a.datum.3.xml");
  Start();
  DoubleClick("a");
  prompts.answers = {GetParam()};
  Click(IDC_LIB_DELETE_CARD);
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_NE(prompts.boxes[0].text.find("a"), std::string::npos);
  EXPECT_NE(prompts.boxes[0].text.find("_ _TRASH_ _"), std::string::npos);
  EXPECT_EQ(prompts.boxes[0].style, svc::kMbYesNo | svc::kMbIconQuestion | svc::kMbDefaultSecond);
  if (GetParam() == svc::kIdNo) {
    EXPECT_EQ(dir.Read("lib/甲类/a.datum.3.xml"), bytes);
    EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "a");
    return;
  }
  EXPECT_EQ(CardFiles(), (std::vector<std::string>{"_ _TRASH_ _/甲类/a.datum.3.xml", "甲类/z.datum.4.xml"}));
  EXPECT_EQ(dir.Read("lib/_ _TRASH_ _/甲类/a.datum.3.xml"), bytes);
  EXPECT_EQ(Urls("index"), std::vector<std::string>{"lib\\甲类\\z.datum.4.xml"});
  EXPECT_TRUE(Urls("bookmarks").empty());
  // The tree and the form are on the card that followed it.
  EXPECT_EQ(port.Item("a"), nullptr);
  EXPECT_EQ(CursorPath(), "lib\\甲类\\z.datum.4.xml");
  EXPECT_EQ(port.selected, port.Item("z"));
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "z");
  ExpectTreeShowsScan();
  // The last card gives way to the one before it.
  prompts.answers = {svc::kIdYes};
  // z is now the only card left in its class, so the step back lands on the class folder, for
  // which CursorPath gives "d", and the form is emptied. Both card files still counted at the end
  // lie in the trash.
  Click(IDC_LIB_DELETE_CARD);
  EXPECT_EQ(CursorPath(), "d");
  EXPECT_EQ(port.selected, port.Item("甲类"));
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "");
  EXPECT_EQ(CardFiles().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeleteCardTest, ::testing::Values(svc::kIdYes, svc::kIdNo));

// After Start no card has been opened yet, so there is nothing to name in a question and both
// files stay.
TEST_F(SharedLibraryTest, DeleteWithoutACardInTheFormDoesNothing) {
  Start();
  Click(IDC_LIB_DELETE_CARD);
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(CardFiles().size(), 2u);
}

// ---- The single click ----

TEST_F(SharedLibraryTest, ASingleClickShowsTheCardAndTheWindowsOwnSelectionDoesNot) {
  Start();
  ClickTree("a");
  EXPECT_EQ(window.ItemText(IDC_LIB_TITLE), "a");
  EXPECT_EQ(CursorPath(), "lib\\甲类\\a.datum.3.xml");
  // The item the cursor has already, selected again (the window's own selection), reopens nothing.
  Type(IDC_LIB_CONTENT, "typed");
  // The form holds unsaved text at this point. Opening the card again would either ask about it or
  // load the file over it, so no box and the text still there show that the call did nothing.
  dlg.OnTreeSelectionChanged();
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "typed");
  // A click on the folder leaves the card in the form.
  ClickTree("甲类");
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(window.ItemText(IDC_LIB_CONTENT), "typed");
}

}  // namespace

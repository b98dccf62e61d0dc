#include "orvane/datum/datum_dlg.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "config/config_file.h"
#include "datum_fixture.h"
#include "orvane/datum/card_files.h"
#include "orvane/datum/datum_tree.h"

namespace {

const std::string kViewPage = kLibrary + "_ _VIEW_ _\\ViewDatum.html";

TEST(DatumEditor, StartsOnTheNewCardAndStepsThroughTheIndex) {
  DatumFixture f;
  f.SetList("lineindex.list", {f.Card("A", "one", 1, "first"), f.Card("A", "two", 2, "second")});
  f.Start();
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.bar.bar->m_pCurrentPanel, f.dlg.get());
  EXPECT_TRUE(f.w.shown);
  // The new card sits one past the last index entry, so there is something before it and nothing
  // after it.
  EXPECT_TRUE(f.Enabled(IDC_DATUM_PREVIOUS));
  EXPECT_FALSE(f.Enabled(IDC_DATUM_NEXT));
  EXPECT_EQ(f.w.focused, IDC_DATUM_CONTENT);

  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "two");
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "second");
  EXPECT_TRUE(f.Enabled(IDC_DATUM_PREVIOUS));
  EXPECT_TRUE(f.Enabled(IDC_DATUM_NEXT));
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "one");
  EXPECT_EQ(f.w[IDC_DATUM_CLASS].text, "A");
  EXPECT_FALSE(f.Enabled(IDC_DATUM_PREVIOUS));
  f.Click(IDC_DATUM_NEXT);
  f.Click(IDC_DATUM_NEXT);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡3") << "numbered above the cards of the index";
  EXPECT_EQ(f.w[IDC_DATUM_CLASS].text, "未分类");
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "");
  EXPECT_FALSE(f.Enabled(IDC_DATUM_NEXT));
  EXPECT_TRUE(f.Enabled(IDC_DATUM_PREVIOUS));
  EXPECT_TRUE(f.BoxTexts().empty());
}

// The counter and the line index reach the disk with the save, not only at exit.
TEST(DatumEditor, ANewCardTakesItsNumberAndTitleFromTheCounter) {
  DatumFixture f;
  // The counter holds the number the next card takes: the typed card is saved as 7 by the second
  // ShowNewCard, which then puts up card 8 and leaves id=8 in the file.
  f.SetConf("7");
  f.Start();
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡7");
  f.Type("a<b");
  f.dlg->ShowNewCard();
  const std::string card = f.Read("未分类/资料卡7.datum.7.xml");
  EXPECT_EQ(Field(card, "<title>", "</title>"), "资料卡7");
  EXPECT_EQ(Field(card, "<founddate>", "</founddate>"), kSaveStamp);
  EXPECT_NE(card.find(files::CurrentDirectory() + "\\xmlstyle\\datumstyle\\default.xsl"), std::string::npos);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡8");
  EXPECT_EQ(f.Read("_ _SETS_ _/datum.conf"), "id=8\r\nlast=0\r\n");
  const std::vector<LineIndexEntry> index = f.IndexOnDisk();
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index[0].name, "资料卡7");
  EXPECT_EQ(index[0].url, kLibrary + "未分类\\资料卡7.datum.7.xml");
  EXPECT_EQ(index[0].className, "未分类");

  // Revisited, the content shows the one-way escape.
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "a≮b");
}

// The card names the schema in the program folder by its Windows path; on the host the copy that
// xmllint reads has that path's separators turned into slashes, as the host's file layer turns
// every path, and the shipped schema lies there.
TEST(DatumEditor, ASavedCardValidatesAgainstTheShippedSchema) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  DatumFixture f;
  f.bar.dir.Write("xmlstyle/vosk_xml_1.0/02_2003_datum01.dtd",
                  Shipped("xmlstyle/vosk_xml_1.0/02_2003_datum01.dtd"));
  f.Start();
  f.dlg->ShowNewCard();
  f.w[IDC_DATUM_TITLE].text = "标题";
  // A bare < or & would make the card malformed XML, so the validation also covers how the text is
  // escaped.
  f.Type("第一行 a<b&c>d\r\n\r\n第三行");
  f.dlg->ShowNewCard();
  std::string card = f.Read("未分类/标题.datum.1.xml");
  const std::string schema = files::CurrentDirectory() + "\\xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd";
  // The DOCTYPE is checked with its backslash path first; the slashes go into `card` afterwards,
  // for the copy given to xmllint.
  const size_t at = card.find("<!DOCTYPE datum SYSTEM \"" + schema + "\">");
  ASSERT_NE(at, std::string::npos) << card;
  card.replace(card.find(schema), schema.size(),
               files::CurrentDirectory() + "/xmlstyle/vosk_xml_1.0/02_2003_datum01.dtd");
  f.bar.dir.Write("card.xml", card);
  EXPECT_EQ(std::system("xmllint --valid --noout card.xml"), 0);
}

TEST(DatumEditor, ANewClassIsListedAndMadeAsAFolder) {
  DatumFixture f;
  f.Start();
  f.dlg->ShowNewCard();
  // The class is not in the list yet, so the save has to add it, create its folder and put the
  // card there.
  f.w[IDC_DATUM_CLASS].text = "书";
  f.Type("text");
  f.dlg->ShowNewCard();
  CConfigFile list;
  ASSERT_EQ(list.Open(kLibrary + "_ _SETS_ _\\class.list"), 1);
  // Classes are stored as name and path pairs numbered from 0, with count as their number, so the
  // first one is name0 and path0.
  EXPECT_EQ(list.Get("count"), "1");
  EXPECT_EQ(list.Get("name0"), "书");
  EXPECT_EQ(list.Get("path0"), kLibrary + "书\\");
  EXPECT_EQ(f.w[IDC_DATUM_CLASS].items, (std::vector<std::string>{"书"}));
  EXPECT_NE(f.Read("书/资料卡1.datum.1.xml"), "<missing>");
}

// A saved card keeps its file when its title changes, and what Libroset stored in it.
TEST(DatumEditor, ResavingACardKeepsItsFileAndWhatOthersStoredInIt) {
  DatumFixture f;
  // The stylesheet, creation date, source, keywords and two links are not touched through the
  // dialog, so a save that rebuilt the card from the controls alone would lose them.
  std::string bytes;
  f.xml.WriteDatum(bytes, "old", "A", "text", "C:\\o\\xmlstyle\\datumstyle\\blue.xsl", "schema.dtd",
                   "2001-2-3 4:5", "src", "kw", {{"n1", "alpha", "u1"}, {"n2", "beta", "u2"}});
  f.bar.dir.Write(kOnDisk + "A/old.datum.3.xml", bytes);
  f.SetList("lineindex.list", {{"old", kLibrary + "A\\old.datum.3.xml", "A", "", "", ""}});
  f.Start();
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_PREVIOUS);
  // The new title goes into the card and its index entry when Next saves it, while the url, and
  // with it the file old.datum.3.xml, stays.
  f.w[IDC_DATUM_TITLE].text = "renamed";
  f.Type("new text");
  f.Click(IDC_DATUM_NEXT);

  const std::string card = f.Read("A/old.datum.3.xml");
  EXPECT_EQ(Field(card, "<title>", "</title>"), "renamed");
  EXPECT_EQ(Field(card, "<part>", "</part>"), "new text");
  EXPECT_EQ(Field(card, "<founddate>", "</founddate>"), "2001-2-3 4:5");
  EXPECT_EQ(Field(card, "<modifieddate>", "</modifieddate>"), kSaveStamp);
  EXPECT_EQ(Field(card, "<source>", "</source>"), "src");
  EXPECT_EQ(Field(card, "<keyword>", "</keyword>"), "kw");
  EXPECT_EQ(Field(card, "href=\"", "\"?>"), "C:\\o\\xmlstyle\\datumstyle\\blue.xsl");
  EXPECT_NE(
      card.find("\t\t<link type=\"alpha\">\r\n\t\t\t<name>n1</name>\r\n\t\t\t<url>u1</url>\r\n\t\t</link>\r\n"
                "\t\t<link type=\"beta\">"),
      std::string::npos);
  const std::vector<LineIndexEntry> index = f.IndexOnDisk();
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index[0].name, "renamed");
  EXPECT_EQ(index[0].url, kLibrary + "A\\old.datum.3.xml");
}

TEST(DatumEditor, ACardOnlyShownIsNotSavedAgain) {
  DatumFixture f;
  f.SetList("lineindex.list", {f.Card("A", "one", 1, "first")});
  const std::string before = f.Read("A/one.datum.1.xml");
  // With the clock moved, a card saved again would get another modified date and differ from
  // `before`.
  f.bar.s.clock.now.minute = 59;
  f.Start();
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_PREVIOUS);
  f.Click(IDC_DATUM_NEXT);
  EXPECT_EQ(f.Read("A/one.datum.1.xml"), before);
}

constexpr int kCtrlS = 0x13;  // the character Ctrl+S types
constexpr int kComboEdited = 5;

// Every way of leaving a saved card saves it when a box differs from what was shown: a step, the
// bar's button, Ctrl+S and the exit alike, a title or a class changed alone included. A card only
// looked at, or whose content was emptied, keeps its file.
TEST(DatumEditor, EveryWayOfLeavingACardSavesWhatWasChanged) {
  enum class Leave { kStep, kBarButton, kCtrlS, kExit };
  const struct {
    const char* name;
    const char* title;
    const char* className;
    const char* content;  // null: not typed into
    bool saved;
  } kEdits[] = {
      {"title alone", "renamed", "A", nullptr, true},
      {"class alone", "one", "B", nullptr, true},
      {"content", "one", "A", "changed", true},
      {"typed back to what it was", "one", "A", "first", false},
      {"nothing", "one", "A", nullptr, false},
      {"content emptied", "one", "A", "", false},
  };
  for (const Leave leave : {Leave::kStep, Leave::kBarButton, Leave::kCtrlS, Leave::kExit}) {
    for (const auto& e : kEdits) {
      SCOPED_TRACE(std::string(e.name) + ", leaving by " + std::to_string(static_cast<int>(leave)));
      DatumFixture f;
      f.SetClasses({"A"});
      f.SetList("lineindex.list", {f.Card("A", "one", 1, "first")});
      const std::string before = f.Read("A/one.datum.1.xml");
      f.bar.s.clock.now.minute = 59;  // a rewrite shows in the modified date
      f.Start();
      f.dlg->ShowNewCard();
      f.Click(IDC_DATUM_PREVIOUS);
      if (f.w[IDC_DATUM_TITLE].text != e.title) {
        f.w[IDC_DATUM_TITLE].text = e.title;
        f.dlg->OnCommand(IDC_DATUM_TITLE, kEditChanged);
      }
      if (f.w[IDC_DATUM_CLASS].text != e.className) {
        f.w[IDC_DATUM_CLASS].text = e.className;
        f.dlg->OnCommand(IDC_DATUM_CLASS, kComboEdited);
      }
      if (e.content) f.Type(e.content);
      switch (leave) {
        case Leave::kStep:
          f.Click(IDC_DATUM_NEXT);
          break;
        case Leave::kBarButton:
          f.dlg->ShowNewCard();
          break;
        case Leave::kCtrlS:
          EXPECT_TRUE(f.dlg->OnKeyBeforeDispatch(kCtrlS, true));
          break;
        case Leave::kExit:
          f.dlg->CloseForExit();
          break;
      }
      EXPECT_TRUE(f.BoxTexts().empty());
      const std::string after = f.Read("A/one.datum.1.xml");
      if (!e.saved) {
        EXPECT_EQ(after, before);
        continue;
      }
      EXPECT_EQ(Field(after, "<title>", "</title>"), e.title);
      EXPECT_EQ(Field(after, "<class>", "</class>"), e.className);
      EXPECT_EQ(Field(after, "<part>", "</part>"), e.content ? e.content : "first");
      const std::vector<LineIndexEntry> index = f.IndexOnDisk();
      ASSERT_EQ(index.size(), 1u);
      EXPECT_EQ(index[0].name, e.title);
      EXPECT_EQ(index[0].className, e.className);
      EXPECT_EQ(index[0].url, kLibrary + "A\\one.datum.1.xml") << "the card keeps its file";
    }
  }
}

// At exit nobody is left to correct a name: the card on screen is stored all the same, inside the
// library, under its default title's file name or in the unclassified folder, keeping what was
// typed as its title.
TEST(DatumEditor, ExitStoresTheCardOnScreenEvenWithARefusedName) {
  const struct {
    const char* title;
    const char* className;
    const char* file;  // in the library
    const char* storedClass;
  } kCases[] = {
      {"资料卡1", "未分类", "未分类/资料卡1.datum.1.xml", "未分类"},
      {"汤", "菜谱", "菜谱/汤.datum.1.xml", "菜谱"},
      {"番茄炒蛋怎么做?", "未分类", "未分类/资料卡1.datum.1.xml", "未分类"},
      {"t", "..\\..\\外面", "未分类/t.datum.1.xml", "未分类"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    DatumFixture f;
    const auto before = f.AllFiles();
    f.Start();
    f.FillNewCard(c.className, c.title, "typed before exit");
    f.dlg->CloseForExit();
    EXPECT_TRUE(f.BoxTexts().empty());
    const std::string card = f.Read(c.file);
    EXPECT_EQ(Field(card, "<title>", "</title>"), c.title);
    EXPECT_EQ(Field(card, "<class>", "</class>"), c.storedClass);
    EXPECT_EQ(Field(card, "<part>", "</part>"), "typed before exit");
    EXPECT_EQ(f.Read("_ _SETS_ _/datum.conf"), "id=2\r\nlast=0\r\n");
    ASSERT_EQ(f.IndexOnDisk().size(), 1u);
    EXPECT_TRUE(f.WrittenOutsideTheLibrary(before).empty());
  }
}

// Once a card was edited and saved, stepping over it and its neighbours rewrites nothing.
TEST(DatumEditor, ACardOnlyLookedAtAfterAnEditIsNeverRewritten) {
  DatumFixture f;
  f.SetList("lineindex.list", {f.Card("A", "one", 1, "first"), f.Card("A", "two", 2, "second")});
  const std::string one = f.Read("A/one.datum.1.xml");
  f.Start();
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_PREVIOUS);
  f.Type("second, edited");
  f.Click(IDC_DATUM_PREVIOUS);
  const std::string two = f.Read("A/two.datum.2.xml");
  EXPECT_EQ(Field(two, "<part>", "</part>"), "second, edited");
  f.bar.s.clock.now.minute = 59;  // a rewrite shows in the modified date
  f.Click(IDC_DATUM_NEXT);
  f.Click(IDC_DATUM_PREVIOUS);
  f.Click(IDC_DATUM_NEXT);
  f.Click(IDC_DATUM_NEXT);
  f.dlg->CloseForExit();
  EXPECT_EQ(f.Read("A/one.datum.1.xml"), one);
  EXPECT_EQ(f.Read("A/two.datum.2.xml"), two);
}

// Ctrl+S saves the card and stays on it; the title's label carries the mark while a box holds
// changes not saved, and the caret goes back into the content.
TEST(DatumEditor, CtrlSSavesAndTheLabelMarksUnsavedChanges) {
  DatumFixture f;
  f.Start();
  f.dlg->ShowNewCard();
  EXPECT_FALSE(f.dlg->OnKeyBeforeDispatch('s', true));
  EXPECT_FALSE(f.dlg->OnKeyBeforeDispatch('S', false));
  f.Type("one");
  EXPECT_EQ(f.w[IDC_DATUM_TITLE_LABEL].text, "标题:*");
  f.w.focused = IDC_DATUM_TITLE;
  EXPECT_TRUE(f.dlg->OnKeyBeforeDispatch(kCtrlS, true));
  EXPECT_EQ(f.w[IDC_DATUM_TITLE_LABEL].text, "标题:");
  EXPECT_EQ(f.w.focused, IDC_DATUM_CONTENT);
  EXPECT_EQ(Field(f.Read("未分类/资料卡1.datum.1.xml"), "<part>", "</part>"), "one");
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡1") << "the saved card stays on screen";
  EXPECT_TRUE(f.Enabled(IDC_DATUM_NEXT));

  // The next Ctrl+S rewrites the same card; a title edited alone marks it too.
  f.w[IDC_DATUM_TITLE].text = "一号";
  f.dlg->OnCommand(IDC_DATUM_TITLE, kEditChanged);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE_LABEL].text, "标题:*");
  f.dlg->OnKeyBeforeDispatch(kCtrlS, true);
  EXPECT_EQ(Field(f.Read("未分类/资料卡1.datum.1.xml"), "<title>", "</title>"), "一号");
  ASSERT_EQ(f.IndexOnDisk().size(), 1u);
  EXPECT_EQ(f.IndexOnDisk()[0].name, "一号");
  EXPECT_FALSE(f.Enabled(IDC_DATUM_PREVIOUS)) << "the first card";
  f.Click(IDC_DATUM_NEXT);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡2");
  EXPECT_EQ(f.Read("未分类/资料卡2.datum.2.xml"), "<missing>");
}

TEST(DatumEditor, TheViewIsBuiltOnlyWhenOutOfDate) {
  DatumFixture f;
  f.SetList("lineindex.list", {f.Card("A", "one", 1, "first")});
  f.Start();
  f.Click(IDC_DATUM_VIEW);
  const std::string tree = f.Read("_ _VIEW_ _/tree.xml");
  EXPECT_NE(tree.find("\t<branch name=\"A\">\r\n\t\t<leaf>\r\n\t\t\t<title>one</title>"), std::string::npos);
  ASSERT_EQ(f.bar.s.shell.calls.size(), 1u);
  EXPECT_EQ(f.bar.s.shell.calls[0].file, kViewPage);
  EXPECT_FALSE(f.bar.bar->m_bVisible) << "the bar makes way for the browser";

  // Deleting the tree is the probe: if the second click built the view again, the file would be
  // back.
  files::RemoveFile(kLibrary + "_ _VIEW_ _\\tree.xml");
  f.Click(IDC_DATUM_VIEW);
  EXPECT_EQ(f.Read("_ _VIEW_ _/tree.xml"), "<missing>") << "up to date: not written again";
  EXPECT_EQ(f.bar.s.shell.calls.size(), 2u);

  // Saving another card puts the view out of date, so the next click writes the tree again with
  // the new title.
  f.dlg->ShowNewCard();
  f.Type("two");
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_VIEW);
  EXPECT_NE(f.Read("_ _VIEW_ _/tree.xml").find("<title>资料卡2</title>"), std::string::npos);
  f.dlg->CloseForExit();
  // Cards 1 and 2 are used, so id is 3. last is 1 after the view was built from the current cards;
  // it is 0 in the tests that save or exit without building one.
  EXPECT_EQ(f.Read("_ _SETS_ _/datum.conf"), "id=3\r\nlast=1\r\n");
}

// Every walk of the view closes the folders it lists: a walk that left them open would run out
// of handles long before this many.
TEST(DatumEditor, TheViewScanClosesEveryFolderItLists) {
  DatumFixture f;
  f.SetList("lineindex.list", {f.Card("A", "one", 1, "first"), f.Card("B", "two", 2, "second")});
  f.Start();
  rlimit old{};
  getrlimit(RLIMIT_NOFILE, &old);
  // Just the soft limit is lowered, so it can be raised again afterwards. At 64 handles, a scan
  // that left one open per pass would run out within the 100 passes.
  rlimit low = old;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  for (int i = 0; i < 100; ++i) {
    f.dlg->ShowNewCard();  // the view is out of date after every save step
    // Removed on each pass, so the tree read at the end was written by the last scan.
    files::RemoveFile(kLibrary + "_ _VIEW_ _\\tree.xml");
    f.Click(IDC_DATUM_VIEW);
  }
  // The limit holds for the whole process and must be put back before other tests run.
  setrlimit(RLIMIT_NOFILE, &old);
  const std::string tree = f.Read("_ _VIEW_ _/tree.xml");
  EXPECT_NE(tree.find("<title>one</title>"), std::string::npos);
  EXPECT_NE(tree.find("<title>two</title>"), std::string::npos);
}

// The exit writes nothing but the card on screen: the counter and the index reach the disk with
// each save, a missing index made by the first one.
TEST(DatumEditor, OkHandlingWritesNothingUnsavedAndTheButtonsStartTheRest) {
  DatumFixture f;
  f.Start();
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_BOOKMARKS);
  f.Click(IDC_DATUM_MINI_VIEW);
  EXPECT_EQ(f.BoxTexts(),
            (std::vector<std::string>{"Sorry,The bookmark manger function not support in this version!",
                                      "Sorry,The mini view function not support in this version!"}));
  f.Click(IDC_DATUM_LIBROSET);
  ASSERT_EQ(f.bar.s.shell.calls.size(), 1u);
  EXPECT_EQ(f.bar.s.shell.calls[0].verb, "open");
  EXPECT_EQ(f.bar.s.shell.calls[0].file, "Libroset.plus.EXE");
  f.bar.bar->Toggle();

  // Paste, copy and clear work on the content box.
  f.w.clipboard = "clip";
  f.Click(IDC_DATUM_PASTE);
  f.Click(IDC_DATUM_COPY);
  EXPECT_EQ(f.w.clipboard, "clip");
  f.Click(IDC_DATUM_CLEAR);
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "");

  files::RemoveFile(kLibrary + "_ _SETS_ _\\lineindex.list");
  f.Type("made");
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.Read("_ _SETS_ _/datum.conf"), "id=2\r\nlast=0\r\n");
  EXPECT_NE(f.Read("_ _SETS_ _/lineindex.list").find("<title>资料卡索引</title>"), std::string::npos);
  EXPECT_EQ(f.IndexOnDisk().size(), 1u);

  files::RemoveFile(kLibrary + "_ _SETS_ _\\lineindex.list");
  const auto before = f.AllFiles();
  f.dlg->CloseForExit();
  EXPECT_EQ(f.AllFiles(), before) << "nothing typed since: the exit writes nothing";
  EXPECT_FALSE(f.w.shown);
}

// A title no file can take, or a class no folder can take, is refused before anything is
// written: the message names the fault, the card stays on screen unsaved and the move that asked
// for the save does not happen. No file dialog offers another place.
TEST(DatumEditor, ATitleOrClassNoFileCanTakeIsRefusedAndNothingIsWritten) {
  const struct {
    const char* title;
    const char* className;
    const char* named;  // in the message
    int focused;
  } kCases[] = {
      {"番茄炒蛋怎么做?", "未分类", "标题不能含有字符“?”", IDC_DATUM_TITLE},
      {"a/b", "未分类", "“/”", IDC_DATUM_TITLE},
      {"..\\outside", "未分类", "“\\”", IDC_DATUM_TITLE},
      {"x:y", "未分类", "“:”", IDC_DATUM_TITLE},
      {"CON", "未分类", "设备名", IDC_DATUM_TITLE},
      {"末尾的点.", "未分类", "末尾", IDC_DATUM_TITLE},
      {"", "未分类", "标题不能为空", IDC_DATUM_TITLE},
      {"t", "..\\..\\外面", "类别不能是“.”或“..”", IDC_DATUM_CLASS},
      {"t", "", "类别不能为空", IDC_DATUM_CLASS},
      {"t", "A\\", "类别不能为空", IDC_DATUM_CLASS},
      {"t", "a|b", "“|”", IDC_DATUM_CLASS},
      {"t", "C:\\外面", "“:”", IDC_DATUM_CLASS},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.title) + " in " + c.className);
    DatumFixture f;
    f.SetList("lineindex.list", {f.Card("A", "one", 1, "first")});
    const auto before = f.AllFiles();
    f.Start();
    f.FillNewCard(c.className, c.title, "keep me");
    f.Click(IDC_DATUM_PREVIOUS);
    ASSERT_EQ(f.BoxTexts().size(), 1u);
    EXPECT_NE(f.BoxTexts()[0].find(c.named), std::string::npos) << f.BoxTexts()[0];
    EXPECT_EQ(f.w.focused, c.focused);
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "keep me");
    EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, c.title);
    EXPECT_FALSE(f.Enabled(IDC_DATUM_NEXT)) << "the step did not happen";
    f.dlg->ShowNewCard();  // the bar's button asks for the same save
    EXPECT_EQ(f.BoxTexts().size(), 2u);
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "keep me");
    EXPECT_EQ(f.AllFiles(), before) << "nothing written, in the library or outside it";
    EXPECT_TRUE(f.WrittenOutsideTheLibrary(before).empty());

    // Corrected, the card is saved.
    f.w[IDC_DATUM_CLASS].text = "未分类";
    f.w[IDC_DATUM_TITLE].text = "好的标题";
    f.dlg->ShowNewCard();
    EXPECT_EQ(f.BoxTexts().size(), 2u);
    EXPECT_NE(f.Read("未分类/好的标题.datum.2.xml"), "<missing>");
  }
}

// A saved card keeps its file whatever its title: a title no file could take is still refused,
// as for a new card, so that every card's title names a file where Libroset or a copy needs one.
TEST(DatumEditor, ASavedCardsNewTitleIsCheckedToo) {
  DatumFixture f;
  f.SetList("lineindex.list", {f.Card("A", "one", 1, "first")});
  const std::string before = f.Read("A/one.datum.1.xml");
  f.Start();
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_PREVIOUS);
  f.w[IDC_DATUM_TITLE].text = "why?";
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.BoxTexts().size(), 1u);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "why?");
  EXPECT_EQ(f.Read("A/one.datum.1.xml"), before);
}

// Every path the editor writes lies in its library: a class whose folder the class list puts
// elsewhere is refused; a listed card whose file lies elsewhere comes into the library as a new
// file and the file outside is left alone.
TEST(DatumEditor, NothingIsWrittenOutsideTheLibrary) {
  {
    DatumFixture f;
    f.bar.dir.Write(kSettings + "class.list", "count=1\r\nname0=远处\r\npath0=datumlib\\远处\\\r\n");
    const auto before = f.AllFiles();
    f.Start();
    f.dlg->ShowNewCard();
    f.w[IDC_DATUM_CLASS].text = "远处";
    f.Type("text");
    f.dlg->ShowNewCard();
    ASSERT_EQ(f.BoxTexts().size(), 1u);
    EXPECT_NE(f.BoxTexts()[0].find("不在资料库 " + kLibrary + " 里"), std::string::npos) << f.BoxTexts()[0];
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "text");
    EXPECT_TRUE(f.WrittenOutsideTheLibrary(before).empty());
    EXPECT_TRUE(f.IndexOnDisk().empty());
  }
  {
    DatumFixture f;
    f.SetClasses({"A"});
    LineIndexEntry card = f.Card("A", "away", 4, "old");
    f.bar.dir.Write("chosen.xml", f.Read("A/away.datum.4.xml"));
    files::RemoveFile(kLibrary + "A\\away.datum.4.xml");
    card.url = "chosen.xml";
    f.SetList("lineindex.list", {card});
    const auto before = f.AllFiles();
    f.Start();
    f.dlg->ShowNewCard();
    f.Click(IDC_DATUM_PREVIOUS);
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "old");
    f.Type("new");
    f.dlg->ShowNewCard();
    EXPECT_TRUE(f.BoxTexts().empty());
    EXPECT_TRUE(f.WrittenOutsideTheLibrary(before).empty());
    EXPECT_EQ(Field(f.Read("A/away.datum.1.xml"), "<part>", "</part>"), "new");
    // Listed as a new card; the entry of the file outside stays as it was.
    const std::vector<LineIndexEntry> index = f.IndexOnDisk();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].url, "chosen.xml");
    EXPECT_EQ(index[1].url, kLibrary + "A\\away.datum.1.xml");
  }
}

// The number a card file's name carries decides a new card's number: a wrong one either reuses a
// number (a card file replaced) or skips far ahead.
TEST(DatumCardFiles, TheNumberIsTheOneBeforeXmlAfterTheLastMark) {
  // -1 stands for a name without a card number, which keeps 0 free as a number of its own. With
  // two marks, as in a.datum.3.datum.45.xml, the last one counts and gives 45.
  const struct {
    const char* name;
    long number;
  } kCases[] = {
      {"资料卡7.datum.7.xml", 7},
      {"datumlib\\default\\类别\\t.datum.120.xml", 120},
      {".datum.0.xml", 0},
      {"a.datum.3.datum.45.xml", 45},
      {"a.datum.3.b.xml", -1},     // the last mark is not followed by the number alone
      {"a.datum.12x.xml", -1},
      {"a.datum..xml", -1},
      {"a.datum.012.xml", -1},     // no leading zero
      {"a.datum.12.txt", -1},
      {"a.datum.12.xml.bak", -1},
      {"adatum.12.xml", -1},
      {"12.xml", -1},
      {"a.datum.99999999999999999999.xml", -1},  // beyond a long
      {"", -1},
  };
  for (const auto& c : kCases) EXPECT_EQ(datum::CardNumber(c.name), c.number) << c.name;
}

TEST(DatumEditor, ANewCardNeverReplacesACardFile) {
  DatumFixture f;
  f.SetConf("7");  // the counter of a program that crashed after saving card 7
  // The counter says 7 but a file for 7 is there, so the card must take 8 and the next one 9. The
  // default title moves along with the number.
  f.bar.dir.Write(kOnDisk + "未分类/资料卡7.datum.7.xml", "card 7");
  f.Start();
  f.dlg->ShowNewCard();
  f.Type("new");
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.Read("未分类/资料卡7.datum.7.xml"), "card 7");
  EXPECT_EQ(Field(f.Read("未分类/资料卡8.datum.8.xml"), "<title>", "</title>"), "资料卡8");
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡9");

  // A card the index names takes its number too, whatever the counter says.
  DatumFixture g;
  g.SetConf("1");
  g.SetList("lineindex.list", {g.Card("A", "t", 5, "x")});
  g.Start();
  g.dlg->ShowNewCard();
  EXPECT_EQ(g.w[IDC_DATUM_TITLE].text, "资料卡6");
}

TEST(DatumEditor, SavingKeepsTheIndexChangesOfAnotherProgram) {
  DatumFixture f;
  const LineIndexEntry one = f.Card("A", "one", 1, "first");
  f.SetList("lineindex.list", {one});
  f.Start();
  f.dlg->ShowNewCard();
  LineIndexEntry edited = one;
  edited.keyword = "K";
  const LineIndexEntry added = f.Card("B", "theirs", 2, "x");
  f.SetList("lineindex.list", {edited, added});  // the library manager's save
  f.Type("mine");
  f.dlg->ShowNewCard();

  // The new card's default title followed the number the other program's card took.
  const std::vector<LineIndexEntry> index = f.IndexOnDisk();
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].keyword, "K");
  EXPECT_EQ(index[1].name, "theirs");
  EXPECT_EQ(index[2].name, "资料卡3");
  EXPECT_EQ(index[2].url, kLibrary + "未分类\\资料卡3.datum.3.xml");
  // The editor now steps through the index as it is on disk.
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡3");
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "theirs");
}

// An index with a malformed entry is read whole or not at all: it is never written shorter, its
// later entries stay as they were, byte for byte, and a card saved meanwhile is written unlisted.
TEST(DatumEditor, AnIndexReadInPartKeepsItsLaterEntries) {
  DatumFixture f;
  const LineIndexEntry one = f.Card("A", "one", 1, "first");
  std::string bytes;
  f.xml.WriteLineIndexHead(bytes, kEditorIndexTitle, kEditorIndexKeyword);
  f.xml.WriteLineIndexEntry(bytes, one);
  bytes += "\t<link>\r\n\t\t<name>broken</name>\r\n\t</link>\r\n";
  f.xml.WriteLineIndexEntry(bytes, {"later", "u", "A", "", "", ""});
  f.xml.WriteLineIndexTail(bytes);
  f.bar.dir.Write(kSettings + "lineindex.list", bytes);
  f.Start();
  f.dlg->ShowNewCard();  // the offer to rebuild the index, not taken
  f.Type("new");
  f.dlg->ShowNewCard();
  f.dlg->CloseForExit();
  const std::string written = f.Read("_ _SETS_ _/lineindex.list");
  EXPECT_EQ(written, bytes);
  EXPECT_NE(written.find("<name>broken</name>"), std::string::npos);
  EXPECT_NE(written.find("<name>later</name>"), std::string::npos);
  EXPECT_EQ(Field(f.Read("未分类/资料卡1.datum.1.xml"), "<part>", "</part>"), "new");
  EXPECT_EQ(f.BoxTexts().size(), 2u) << "the offer, and the card saved unlisted";
}

TEST(DatumEditor, AFullClassTableKeepsTheCardOnScreen) {
  DatumFixture f;
  std::vector<std::string> hundred;
  // A hundred classes fill the table, so a new one is refused before its folder or an index entry
  // is made.
  for (int i = 0; i < 100; ++i) hundred.push_back("c" + std::to_string(i));
  f.SetClasses(hundred);
  f.Start();
  f.dlg->ShowNewCard();
  f.w[IDC_DATUM_CLASS].text = "new class";
  f.Type("text");
  f.dlg->ShowNewCard();
  ASSERT_EQ(f.BoxTexts().size(), 1u);
  EXPECT_NE(f.BoxTexts()[0].find("new class"), std::string::npos);
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "text");
  EXPECT_EQ(f.w[IDC_DATUM_CLASS].text, "new class");
  EXPECT_FALSE(files::Exists(kLibrary + "new class"));
  EXPECT_TRUE(f.IndexOnDisk().empty());

  // An existing class still saves.
  files::CreateFolder(kLibrary + "c99");
  // c99 is the last of the entries c0 to c99, so no new slot is needed and the text kept on screen
  // can be saved.
  f.w[IDC_DATUM_CLASS].text = "c99";
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.IndexOnDisk().size(), 1u);
}

TEST(DatumEditor, WithoutALibraryTheButtonSaysWhatIsMissing) {
  struct Case {
    const char* registry;  // null: no registry file
    const char* named;
  };
  for (const Case& c :
       {Case{nullptr, "set\\datumlib.lst"}, Case{"count=1\r\nuse=0\r\npath0=\r\n", "set\\datumlib.lst"}}) {
    DatumFixture f;
    if (c.registry)
      f.bar.dir.Write("set/datumlib.lst", c.registry);
    else
      files::RemoveFile("set\\datumlib.lst");
    f.Start();
    f.bar.bar->m_pCurrentPanel = f.dlg.get();
    f.w.shown = false;
    f.dlg->ShowNewCard();
    ASSERT_EQ(f.BoxTexts().size(), 1u);
    EXPECT_NE(f.BoxTexts()[0].find(c.named), std::string::npos);
    EXPECT_EQ(f.bar.bar->m_pCurrentPanel, nullptr);
    EXPECT_FALSE(f.w.shown);
    f.dlg->CloseForExit();  // writes nothing, fails nothing
  }
}

// The registry is read as Libroset reads it: a `use` past the table names its last library.
TEST(DatumEditor, UsePastTheRegistryOpensItsLastLibrary) {
  DatumFixture f;
  f.bar.dir.Write("set/datumlib.lst", "count=2\r\nuse=7\r\nname0=a\r\npath0=other\r\nname1=b\r\npath1=" +
                                          kLibrary.substr(0, kLibrary.size() - 1) + "\r\n");
  f.SetList("lineindex.list", {f.Card("甲", "最后的库", 1, "内容")});
  f.Start();
  EXPECT_TRUE(f.BoxTexts().empty());
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "最后的库");
}

TEST(DatumEditor, EnterDoesNothingAndEscHides) {
  DatumFixture f;
  f.SetList("lineindex.list", {f.Card("A", "one", 1, "first")});
  f.Start();
  f.dlg->ShowNewCard();
  f.Type("typed");
  // Enter reaches the dialog as the OK command; it must neither hide the window nor touch the
  // text.
  f.Click(ui::kResultOk);  // Enter in the title box
  EXPECT_TRUE(f.w.shown);
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "typed");
  // Esc hides the window and leaves the typed card pending; the next ShowNewCard saves it, which
  // makes two index entries with the one set up at the start.
  f.Click(ui::kResultCancel);  // Esc
  EXPECT_FALSE(f.w.shown);
  // The editor still works: the card is saved when the user moves on.
  f.dlg->ShowNewCard();
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "typed");
  EXPECT_EQ(f.IndexOnDisk().size(), 2u);
}

// A card opened from the search: the editor shows every card of its library, however the card
// came there after the editor read its index, and keeps its list whole for stepping; a card of
// another library is not its own.
TEST(DatumEditor, OpensTheCardsOfItsLibraryFromTheSearch) {
  enum class Where { kListed, kListedOnDiskLater, kOnlyItsFile, kAnotherLibrary };
  const struct {
    const char* name;
    Where where;
    bool shown;
    size_t listedOnDisk;  // entries of the index on disk afterwards
  } kCases[] = {
      {"listed at the start", Where::kListed, true, 2},
      {"added to the index on disk after the start", Where::kListedOnDiskLater, true, 2},
      {"its file in the library, not in the index", Where::kOnlyItsFile, true, 2},
      {"in another library", Where::kAnotherLibrary, false, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DatumFixture f;
    const LineIndexEntry one = f.Card("A", "one", 1, "first");
    LineIndexEntry two = f.Card("A", "two", 2, "second");
    if (c.where == Where::kAnotherLibrary) {
      f.bar.dir.Write("otherlib/A/two.datum.2.xml", f.Read("A/two.datum.2.xml"));
      two.url = "otherlib\\A\\two.datum.2.xml";
    }
    f.SetList("lineindex.list", c.where == Where::kListed ? std::vector<LineIndexEntry>{one, two}
                                                          : std::vector<LineIndexEntry>{one});
    f.Start();
    f.dlg->ShowNewCard();
    if (c.where == Where::kListedOnDiskLater) f.SetList("lineindex.list", {one, two});

    EXPECT_EQ(f.dlg->ShowRecordFile(two.url), c.shown);
    const std::vector<LineIndexEntry> index = f.IndexOnDisk();
    ASSERT_EQ(index.size(), c.listedOnDisk);
    if (!c.shown) {
      EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡2") << "the new card stays on screen";
      continue;
    }
    EXPECT_EQ(index[1].url, two.url);
    EXPECT_EQ(index[1].name, "two");
    EXPECT_EQ(index[1].className, "A");
    EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "two");
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "second");
    EXPECT_EQ(f.w[IDC_DATUM_CLASS].text, "A");
    // Previous and next step through the list with the card in it, then on to a new card that is
    // numbered above it.
    f.Click(IDC_DATUM_PREVIOUS);
    EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "one");
    EXPECT_FALSE(f.Enabled(IDC_DATUM_PREVIOUS));
    f.Click(IDC_DATUM_NEXT);
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "second");
    f.Click(IDC_DATUM_NEXT);
    EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡3");
    EXPECT_TRUE(f.BoxTexts().empty());
  }
}

}  // namespace

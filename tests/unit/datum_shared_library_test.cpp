// The card editor beside a second program on the same library (a second library store on the
// same folder, as Libroset holds one): whichever of the two changes the library first, every
// class, card and rename is kept, and the editor shows the library as it is now.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "datum_fixture.h"
#include "orvane/datum/datum_tree.h"

namespace {

constexpr int kCtrlS = 0x13;

std::string CardBytesOf(XML& xml, const std::string& title, const std::string& cls, const std::string& content) {
  std::string bytes;
  xml.WriteDatum(bytes, title, cls, content, "style.xsl", "schema.dtd", "2001-1-1 1:1", "", "", {});
  return bytes;
}

// The bytes of the file at a path as the programs name it; "<missing>" when there is none.
std::string FileAt(const std::string& path) {
  std::string bytes;
  return files::ReadWhole(path, bytes) ? bytes : "<missing>";
}

// The files below the library whose name begins with `stem`, wherever they lie.
std::vector<std::string> FilesNamed(const DatumFixture& f, const std::string& stem) {
  std::vector<std::string> found;
  for (const auto& [path, bytes] : f.AllFiles())
    if (std::filesystem::path(path).filename().string().rfind(stem, 0) == 0) found.push_back(path);
  return found;
}

// A class typed for the first time is added to the list as it is now: classes the other program
// added or removed before or after stay as it left them.
TEST(DatumSharedLibrary, ClassesOfBothProgramsAreKept) {
  const auto addTwo = [](library::LibraryStore& s) {
    std::string folder;
    EXPECT_TRUE(s.AddClass("甲", folder));
    EXPECT_TRUE(s.AddClass("乙", folder));
  };
  const auto removeFirst = [](library::LibraryStore& s) { EXPECT_TRUE(s.RemoveClass("甲")); };
  const struct {
    const char* name;
    std::vector<std::string> classes;                      // at the start
    std::function<void(library::LibraryStore&)> elsewhere;  // the other program's change
    bool elsewhereFirst;
    std::vector<std::string> expected;
  } kCases[] = {
      {"甲 and 乙 added there, then 丁 here", {}, addTwo, true, {"甲", "乙", "丁"}},
      {"丁 here, then 甲 and 乙 added there", {}, addTwo, false, {"丁", "甲", "乙"}},
      {"甲 removed there, then 丁 here", {"甲", "乙", "丙"}, removeFirst, true, {"乙", "丙", "丁"}},
      {"丁 here, then 甲 removed there", {"甲", "乙", "丙"}, removeFirst, false, {"乙", "丙", "丁"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DatumFixture f;
    f.SetClasses(c.classes);
    f.Start();
    if (c.elsewhereFirst) c.elsewhere(f.other);
    f.FillNewCard("丁", "t", "text");
    f.dlg->ShowNewCard();
    if (!c.elsewhereFirst) {
      c.elsewhere(f.other);
      f.dlg->OnActivated();
    }
    EXPECT_TRUE(f.BoxTexts().empty());
    EXPECT_EQ(f.ClassesOnDisk(), c.expected);
    EXPECT_EQ(f.w[IDC_DATUM_CLASS].items, c.expected) << "the drop-down offers the list as it is now";
    EXPECT_NE(f.Read("丁/t.datum.1.xml"), "<missing>");
  }
}

// A class the other program removed is no longer offered; a card saved with it makes the class
// again, its folder with it, without a question. So does a listed class whose folder went.
TEST(DatumSharedLibrary, AClassRemovedElsewhereIsMadeAgainByASave) {
  {
    SCOPED_TRACE("its folder removed by hand");
    DatumFixture f;
    f.SetClasses({"甲"});
    f.Start();
    f.FillNewCard("甲", "t", "text");
    f.dlg->ShowNewCard();
    EXPECT_TRUE(f.BoxTexts().empty());
    EXPECT_EQ(Field(f.Read("甲/t.datum.1.xml"), "<part>", "</part>"), "text");
  }
  for (const bool chosenBefore : {false, true}) {
    SCOPED_TRACE(chosenBefore ? "chosen before the removal" : "typed after the removal");
    DatumFixture f;
    f.SetClasses({"甲", "乙"});
    files::CreateFolder(kLibrary + "甲");
    f.Start();
    f.dlg->ShowNewCard();
    EXPECT_EQ(f.w[IDC_DATUM_CLASS].items, (std::vector<std::string>{"甲", "乙"}));
    if (chosenBefore) f.FillNewCard("甲", "t", "text");
    ASSERT_TRUE(f.other.RemoveClass("甲"));
    ASSERT_FALSE(files::Exists(kLibrary + "甲"));
    f.dlg->OnActivated();
    EXPECT_EQ(f.w[IDC_DATUM_CLASS].items, (std::vector<std::string>{"乙"}));
    if (chosenBefore)
      EXPECT_EQ(f.w[IDC_DATUM_CLASS].text, "甲") << "what the user chose stays in the box";
    else
      f.FillNewCard("甲", "t", "text");
    f.dlg->ShowNewCard();
    EXPECT_TRUE(f.BoxTexts().empty());
    EXPECT_TRUE(f.bar.s.prompts.saveAs.empty());
    EXPECT_EQ(f.ClassesOnDisk(), (std::vector<std::string>{"乙", "甲"}));
    EXPECT_EQ(Field(f.Read("甲/t.datum.1.xml"), "<part>", "</part>"), "text");
    const std::vector<LineIndexEntry> index = f.IndexOnDisk();
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].className, "甲");
  }
}

// The other program renames the card the editor shows, or is about to show: the editor shows it
// under its new name and saves into the new file; no card is made again under the old name.
TEST(DatumSharedLibrary, ACardRenamedElsewhereIsFollowedToItsNewFile) {
  enum class When { kBeforeStepping, kWhileShown, kAfterTyping, kAfterRetitling };
  const struct {
    const char* name;
    When when;
    const char* savedTitle;  // what the save writes as the title
  } kCases[] = {
      {"before the editor steps to it", When::kBeforeStepping, "新名"},
      {"while the editor shows it unedited", When::kWhileShown, "新名"},
      {"after the user typed into its content", When::kAfterTyping, "新名"},
      {"after the user gave it a title of its own", When::kAfterRetitling, "我的名"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DatumFixture f;
    f.SetClasses({"A"});
    const LineIndexEntry old = f.Card("A", "旧名", 1, "旧内容");
    f.SetList("lineindex.list", {old});
    const std::string renamed = kLibrary + "A\\新名.datum.1.xml";
    const auto rename = [&] {
      ASSERT_TRUE(f.other.RenameCard(old.url, renamed, CardBytesOf(f.xml, "新名", "A", "旧内容"), "新名", "A"));
    };
    f.Start();
    f.dlg->ShowNewCard();
    if (c.when == When::kBeforeStepping) rename();
    f.Click(IDC_DATUM_PREVIOUS);
    if (c.when == When::kWhileShown) {
      rename();
      f.dlg->OnActivated();
      EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "新名");
      EXPECT_NE(f.w[IDC_DATUM_TITLE_LABEL].text, "标题:*") << "what the other program did is not an edit";
    }
    if (c.when == When::kBeforeStepping) {
      EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "新名");
      EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "旧内容");
    }
    if (c.when == When::kAfterRetitling) {
      f.w[IDC_DATUM_TITLE].text = "我的名";
      f.dlg->OnCommand(IDC_DATUM_TITLE, kEditChanged);
    }
    f.Type("新内容");
    if (c.when == When::kAfterTyping || c.when == When::kAfterRetitling) rename();
    f.Click(IDC_DATUM_NEXT);  // the step saves

    EXPECT_TRUE(f.BoxTexts().empty());
    const std::string card = f.Read("A/新名.datum.1.xml");
    EXPECT_EQ(Field(card, "<part>", "</part>"), "新内容");
    EXPECT_EQ(Field(card, "<title>", "</title>"), c.savedTitle);
    EXPECT_EQ(FilesNamed(f, "旧名"), std::vector<std::string>{}) << "no card under the old name";
    const std::vector<LineIndexEntry> index = f.IndexOnDisk();
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].url, renamed);
    EXPECT_EQ(index[0].name, c.savedTitle);
    f.Click(IDC_DATUM_PREVIOUS);
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "新内容");
  }
}

// A card the other program removed: the editor says so once and keeps what the user typed, as a
// new card that the next save lists (the exit saves it at once); a card only looked at is not
// made again.
TEST(DatumSharedLibrary, ACardRemovedElsewhereSaysSoOnceAndKeepsWhatWasTyped) {
  enum class Then { kTypedThenStep, kLookedAtThenStep, kTypedThenExit };
  for (const Then then : {Then::kTypedThenStep, Then::kLookedAtThenStep, Then::kTypedThenExit}) {
    SCOPED_TRACE(static_cast<int>(then));
    DatumFixture f;
    f.SetClasses({"A"});
    const LineIndexEntry one = f.Card("A", "one", 1, "first");
    const LineIndexEntry two = f.Card("A", "two", 2, "second");
    f.SetList("lineindex.list", {one, two});
    f.Start();
    f.dlg->ShowNewCard();
    f.Click(IDC_DATUM_PREVIOUS);
    f.Click(IDC_DATUM_PREVIOUS);
    ASSERT_EQ(f.w[IDC_DATUM_TITLE].text, "one");
    if (then != Then::kLookedAtThenStep) f.Type("mine");
    ASSERT_TRUE(f.other.RemoveCard(one.url));
    // The box activates the editor again when it closes.
    f.bar.s.prompts.whileShown = [&](const FakePrompts::Box&) { f.dlg->OnActivated(); };
    if (then == Then::kTypedThenExit)
      f.dlg->CloseForExit();
    else
      f.Click(IDC_DATUM_NEXT);
    f.bar.s.prompts.whileShown = nullptr;
    if (then != Then::kTypedThenExit) f.dlg->OnActivated();
    ASSERT_EQ(f.BoxTexts().size(), 1u);
    EXPECT_NE(f.BoxTexts()[0].find("资料卡“one”已经被别的程序删除"), std::string::npos) << f.BoxTexts()[0];
    if (then == Then::kLookedAtThenStep) {
      EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "") << "a new card takes its place";
      f.dlg->CloseForExit();
      EXPECT_EQ(f.IndexOnDisk().size(), 1u) << "a card only looked at is not made again";
      continue;
    }
    if (then == Then::kTypedThenStep) {
      EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, "mine");
      EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "one");
      EXPECT_EQ(f.w[IDC_DATUM_TITLE_LABEL].text, "标题:*");
      EXPECT_FALSE(f.Enabled(IDC_DATUM_NEXT)) << "the step waits: the card on screen is a new card now";
      EXPECT_EQ(f.IndexOnDisk().size(), 1u) << "nothing saved before the user saves";
      EXPECT_TRUE(f.dlg->OnKeyBeforeDispatch(kCtrlS, true));
      EXPECT_EQ(f.BoxTexts().size(), 1u);
    }
    const std::vector<LineIndexEntry> index = f.IndexOnDisk();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].url, two.url);
    EXPECT_EQ(index[1].name, "one");
    EXPECT_NE(index[1].url, one.url) << "a new card, with a number of its own";
    EXPECT_EQ(Field(FileAt(index[1].url), "<part>", "</part>"), "mine");
  }
}

// The other program rewrote the card on screen: a card not edited here shows what it holds now;
// a content typed here is kept and saved over it.
TEST(DatumSharedLibrary, ACardRewrittenElsewhereIsShownAsItIsNow) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed into" : "only looked at");
    DatumFixture f;
    f.SetClasses({"A"});
    const LineIndexEntry one = f.Card("A", "one", 1, "first");
    f.SetList("lineindex.list", {one});
    f.Start();
    f.dlg->ShowNewCard();
    f.Click(IDC_DATUM_PREVIOUS);
    if (typed) f.Type("mine");
    ASSERT_TRUE(f.other.UpdateCard(one.url, CardBytesOf(f.xml, "one", "A", "theirs, longer"), "one", "A"));
    f.dlg->OnActivated();
    EXPECT_EQ(f.w[IDC_DATUM_CONTENT].text, typed ? "mine" : "theirs, longer");
    f.dlg->CloseForExit();
    EXPECT_EQ(Field(f.Read("A/one.datum.1.xml"), "<part>", "</part>"), typed ? "mine" : "theirs, longer");
    EXPECT_TRUE(f.BoxTexts().empty());
  }
}

// "γ" builds the view again after the other program changed a card, and not after it only
// bookmarked one.
TEST(DatumSharedLibrary, TheViewIsBuiltAgainAfterACardChangedElsewhere) {
  DatumFixture f;
  f.SetClasses({"A"});
  const LineIndexEntry one = f.Card("A", "one", 1, "first");
  f.SetList("lineindex.list", {one});
  f.Start();
  f.Click(IDC_DATUM_VIEW);
  const auto viewBuiltAgain = [&] {
    files::RemoveFile(kLibrary + "_ _VIEW_ _\\tree.xml");
    f.dlg->OnActivated();
    f.Click(IDC_DATUM_VIEW);
    return f.Read("_ _VIEW_ _/tree.xml") != "<missing>";
  };
  EXPECT_FALSE(viewBuiltAgain()) << "nothing changed";
  ASSERT_TRUE(f.other.AddBookmark(one));
  EXPECT_FALSE(viewBuiltAgain()) << "a bookmark is not in the view";
  ASSERT_TRUE(f.other.UpdateCard(one.url, CardBytesOf(f.xml, "one", "A", "theirs"), "one", "A"));
  EXPECT_TRUE(viewBuiltAgain());
}

// What the editor shows before a step is the library as it is now: a card the other program
// added is reached by "←" and a new card is numbered above it.
TEST(DatumSharedLibrary, AStepTakesInCardsAddedElsewhere) {
  DatumFixture f;
  f.SetClasses({"A"});
  files::CreateFolder(kLibrary + "A");
  f.Start();
  f.dlg->ShowNewCard();
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡1");
  long number = 0;
  ASSERT_TRUE(f.other.TakeCardNumber(kLibrary + "A\\", number));
  const std::string url = kLibrary + "A\\theirs.datum." + std::to_string(number) + ".xml";
  ASSERT_TRUE(f.other.AddCard(url, CardBytesOf(f.xml, "theirs", "A", "x"), {"theirs", url, "A", "", "", ""}));
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "theirs");
  f.Click(IDC_DATUM_NEXT);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡" + std::to_string(number + 1));
  f.Type("mine");
  f.dlg->ShowNewCard();
  const std::vector<LineIndexEntry> index = f.IndexOnDisk();
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0].name, "theirs");
  EXPECT_EQ(index[1].name, "资料卡" + std::to_string(number + 1));
}

// An index the editor cannot read is never written: not by a save, not at exit. The editor says
// so naming the file, a saved card is written all the same and the message says the index was
// not changed.
TEST(DatumSharedLibrary, AnIndexThatCannotBeReadIsLeftAsItIs) {
  std::mt19937 random(25);
  std::string noise(100 * 1024, '\0');
  for (char& b : noise) b = static_cast<char>(random());
  const struct {
    const char* name;
    std::string bytes;
  } kCases[] = {
      {"another layout", "count=2\r\nname0=甲\r\npath0=datumlib\\default\\甲\\\r\nname1=乙\r\n"},
      {"foreign XML",
       "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n<title>新闻</title>\r\n"
       "<item><link>http://x/</link></item>\r\n</channel>\r\n</rss>\r\n"},
      {"random bytes", noise},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DatumFixture f;
    f.bar.dir.Write(kSettings + "lineindex.list", c.bytes);
    f.Start();
    f.bar.s.prompts.answers = {svc::kIdNo};  // no rebuild
    f.dlg->ShowNewCard();
    ASSERT_EQ(f.BoxTexts().size(), 1u);
    EXPECT_NE(f.BoxTexts()[0].find(kLibrary + "_ _SETS_ _\\lineindex.list"), std::string::npos) << f.BoxTexts()[0];
    EXPECT_EQ(f.bar.s.prompts.boxes[0].style & svc::kMbYesNo, svc::kMbYesNo);
    f.dlg->OnActivated();
    EXPECT_EQ(f.BoxTexts().size(), 1u) << "offered once";

    f.Type("saved all the same");
    f.dlg->ShowNewCard();
    EXPECT_EQ(Field(f.Read("未分类/资料卡1.datum.1.xml"), "<part>", "</part>"), "saved all the same");
    ASSERT_EQ(f.BoxTexts().size(), 2u);
    EXPECT_NE(f.BoxTexts()[1].find("lineindex.list"), std::string::npos) << f.BoxTexts()[1];
    EXPECT_EQ(f.bar.dir.Read(kSettings + "lineindex.list"), c.bytes);
    f.dlg->CloseForExit();
    EXPECT_EQ(f.bar.dir.Read(kSettings + "lineindex.list"), c.bytes) << "not written at exit";
  }
}

// Offered to rebuild the index, the user says yes: the index lists the cards on disk and the old
// file is kept beside it, as the message says.
TEST(DatumSharedLibrary, RebuildingTheIndexKeepsTheOldFile) {
  DatumFixture f;
  f.SetClasses({"A", "B"});
  f.Card("A", "one", 1, "first");
  f.Card("B", "two", 2, "second");
  const std::string unreadable = "<?xml version=\"1.0\"?>\r\n<html><body>not an index</body></html>\r\n";
  f.bar.dir.Write(kSettings + "lineindex.list", unreadable);
  f.Start();
  f.bar.s.prompts.answers = {svc::kIdYes};
  f.dlg->ShowNewCard();
  ASSERT_EQ(f.BoxTexts().size(), 2u);
  const std::string told = f.BoxTexts()[1];
  const std::string kept = kLibrary + "_ _SETS_ _\\lineindex.list";
  const size_t at = told.find("原来的文件保留为 ");
  ASSERT_NE(at, std::string::npos) << told;
  const std::string keptAs = told.substr(at + std::string("原来的文件保留为 ").size(),
                                         told.size() - at - std::string("原来的文件保留为 ").size() - std::string("。").size());
  EXPECT_NE(keptAs, kept);
  EXPECT_EQ(FileAt(keptAs), unreadable);
  const std::vector<LineIndexEntry> index = f.IndexOnDisk();
  ASSERT_EQ(index.size(), 2u);
  f.Click(IDC_DATUM_PREVIOUS);
  f.Click(IDC_DATUM_PREVIOUS);
  EXPECT_FALSE(f.Enabled(IDC_DATUM_PREVIOUS));
  EXPECT_TRUE(f.w[IDC_DATUM_CONTENT].text == "first" || f.w[IDC_DATUM_CONTENT].text == "second");
  f.Click(IDC_DATUM_NEXT);
  f.Click(IDC_DATUM_NEXT);
  EXPECT_EQ(f.w[IDC_DATUM_TITLE].text, "资料卡3");
}

// Opens the tree browser from the editor and shows the bookmarked card `title` of class `cls`.
FakeWindow& ShowInTree(DatumFixture& f, const std::string& cls, const std::string& title) {
  f.Click(IDC_DATUM_TREE);
  CDatumTree* tree = f.dlg->Tree();
  EXPECT_NE(tree, nullptr);
  FakeWindow& tw = f.bar.modeless.Of(tree);
  tw.SelectTreeItem(IDC_TREE_CLASSES,
                    tw.TreeChild(IDC_TREE_CLASSES, tw.TreeChild(IDC_TREE_CLASSES, ui::kTreeRoot, cls), title));
  tree->OnNotify(IDC_TREE_CLASSES, -3);  // a double click
  return tw;
}

// The tree browser saves through the store too: a bookmarked card that the other program renamed
// while the browser showed it is not written again under its old name.
TEST(DatumSharedLibrary, TheTreeBrowserDoesNotRecreateACardRenamedElsewhere) {
  DatumFixture f;
  f.SetClasses({"A"});
  const LineIndexEntry old = f.Card("A", "旧名", 1, "旧内容");
  f.SetList("lineindex.list", {old});
  f.SetList("bookmark.list", {old});
  f.Start();
  f.dlg->ShowNewCard();
  FakeWindow& tw = ShowInTree(f, "A", "旧名");
  ASSERT_EQ(tw[IDC_TREE_CONTENT].text, "旧内容");
  tw[IDC_TREE_CONTENT].text = "typed";
  const std::string renamed = kLibrary + "A\\新名.datum.1.xml";
  const std::string theirs = CardBytesOf(f.xml, "新名", "A", "旧内容");
  ASSERT_TRUE(f.other.RenameCard(old.url, renamed, theirs, "新名", "A"));
  EXPECT_TRUE(f.dlg->Tree()->OnKeyBeforeDispatch(kCtrlS, true));
  EXPECT_EQ(f.BoxTexts().size(), 1u) << "the save is refused with the store's reason";
  EXPECT_EQ(FilesNamed(f, "旧名"), std::vector<std::string>{});
  EXPECT_EQ(f.Read("A/新名.datum.1.xml"), theirs);
  EXPECT_EQ(tw[IDC_TREE_CONTENT].text, "typed") << "what was typed stays on screen";
}

// Beside an index that cannot be read, the browser's save writes the card and leaves the index.
TEST(DatumSharedLibrary, TheTreeBrowserSavesBesideAnUnreadableIndex) {
  DatumFixture f;
  f.SetClasses({"A"});
  const LineIndexEntry one = f.Card("A", "one", 1, "first");
  f.SetList("bookmark.list", {one});
  const std::string unreadable = "not an index\r\n";
  f.bar.dir.Write(kSettings + "lineindex.list", unreadable);
  f.Start();
  f.bar.s.prompts.answers = {svc::kIdNo};  // no rebuild
  f.dlg->ShowNewCard();
  FakeWindow& tw = ShowInTree(f, "A", "one");
  tw[IDC_TREE_CONTENT].text = "typed";
  f.dlg->CloseForExit();
  EXPECT_EQ(Field(f.Read("A/one.datum.1.xml"), "<part>", "</part>"), "typed");
  ASSERT_EQ(f.BoxTexts().size(), 2u);
  EXPECT_NE(f.BoxTexts()[1].find("没有改动"), std::string::npos) << f.BoxTexts()[1];
  EXPECT_EQ(f.bar.dir.Read(kSettings + "lineindex.list"), unreadable);
}

}  // namespace

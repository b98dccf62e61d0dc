// The library's browser view built from real library folders: tree.xml as the format says, the
// same tree as a script for the page, a page per card rewritten only when its card changed.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/files.h"
#include "library/card_page.h"
#include "library/card_pages.h"
#include "library/library_view.h"
#include "library/view_script.h"
#include "library/view_tree.h"
#include "record_fixture.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kPages = "lib/_ _VIEW_ _/card/";

struct LibraryView : RecordFixture, ::testing::Test {
  TempDir dir;

  void WriteCard(const std::string& path, const std::string& title, const std::string& content) {
    dir.Write(path, Written([&](std::string& f) {
                xml.WriteDatum(f, title, "类", content, "default.xsl", "datum.dtd", "", "", "", {});
              }));
  }

  // The page of a card, by its path below the library folder "lib".
  std::string Page(const std::string& relativePath) {
    return dir.Read(kPages + library::CardPageName(relativePath));
  }

  // Moves a file's last write time on, as a later save does on a coarse clock.
  static void Touch(const std::string& path, int seconds) {
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
  }
};

TEST_F(LibraryView, WritesTheTreeFileTheScriptAndAPagePerCard) {
  WriteCard("lib/A/B/刓.datum.2.xml", "刓", "正文");
  WriteCard("lib/C/x.datum.1.xml", "x", "x");
  dir.Write("lib/_ _VIEW_ _/ViewDatum.html", "");
  ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));

  // tree.xml is exactly what the tree writer makes of the same library.
  const std::string tree = Written([&](std::string& f) { library::WriteViewTree(xml, f, "lib\\"); });
  EXPECT_EQ(dir.Read("lib/_ _VIEW_ _/tree.xml"), tree);

  // The classes nest as the folders do; each card names its page. Top-level order is the listing's.
  const std::string script = dir.Read("lib/_ _VIEW_ _/tree.js");
  EXPECT_EQ(script.rfind("var orvaneViewTree = [\n[", 0), 0u) << script;
  for (const std::string& item :
       {"[\"A\", [\n[\"B\", [\n[\"刓\", \"card/" + library::CardPageName("A\\B\\刓.datum.2.xml") + "\"]]]]",
        "[\"C\", [\n[\"x\", \"card/" + library::CardPageName("C\\x.datum.1.xml") + "\"]]]"})
    EXPECT_NE(script.find(item), std::string::npos) << item << "\n" << script;
  EXPECT_EQ(script.substr(script.size() - 4), "\n];\n");

  EXPECT_NE(Page("A\\B\\刓.datum.2.xml").find("<h1>刓</h1>"), std::string::npos);
  EXPECT_NE(Page("C\\x.datum.1.xml").find("<h1>x</h1>"), std::string::npos);
}

TEST_F(LibraryView, RewritesOnlyThePagesOfNewAndChangedCardsAndRemovesThoseOfGoneCards) {
  WriteCard("lib/A/same.datum.1.xml", "same", "old");
  WriteCard("lib/A/changed.datum.2.xml", "changed", "old");
  WriteCard("lib/gone.datum.3.xml", "gone", "old");
  ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));
  const std::string gonePage = kPages + library::CardPageName("gone.datum.3.xml");
  ASSERT_TRUE(fs::exists(gonePage));

  // Marks on the pages show which ones the next build writes.
  dir.Write(kPages + library::CardPageName("A\\same.datum.1.xml"), "untouched");
  dir.Write(kPages + library::CardPageName("A\\changed.datum.2.xml"), "untouched");
  WriteCard("lib/A/changed.datum.2.xml", "changed", "新的内容");
  Touch("lib/A/changed.datum.2.xml", 2);
  WriteCard("lib/A/new.datum.4.xml", "new", "n");
  fs::remove("lib/gone.datum.3.xml");
  ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));

  EXPECT_EQ(Page("A\\same.datum.1.xml"), "untouched");
  EXPECT_NE(Page("A\\changed.datum.2.xml").find("<p>新的内容</p>"), std::string::npos);
  EXPECT_NE(Page("A\\new.datum.4.xml").find("<h1>new</h1>"), std::string::npos);
  EXPECT_FALSE(fs::exists(gonePage));

  // A card whose time goes back (a copy of an older file put in its place) is written too.
  WriteCard("lib/A/same.datum.1.xml", "same", "restored");
  Touch("lib/A/same.datum.1.xml", -3600);
  ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));
  EXPECT_NE(Page("A\\same.datum.1.xml").find("<p>restored</p>"), std::string::npos);
}

TEST_F(LibraryView, AMissingOrDamagedPageRecordWritesEveryPageAgain) {
  WriteCard("lib/a.datum.1.xml", "a", "a");
  WriteCard("lib/b.datum.2.xml", "b", "b");
  ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));
  for (const std::string& record : {std::string("<missing>"), std::string("12\tb.dat")}) {
    SCOPED_TRACE(record);
    for (const char* card : {"a.datum.1.xml", "b.datum.2.xml"})
      dir.Write(kPages + library::CardPageName(card), "");
    if (record == "<missing>")
      fs::remove(kPages + library::kCardPageRecord);
    else
      dir.Write(kPages + library::kCardPageRecord, record);  // cut short by a crash
    ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));
    EXPECT_NE(Page("a.datum.1.xml").find("<h1>a</h1>"), std::string::npos);
    EXPECT_NE(Page("b.datum.2.xml").find("<h1>b</h1>"), std::string::npos);
  }
}

TEST_F(LibraryView, AViewPageFromBeforeTheScriptIsRenewedFromTheTemplate) {
  dir.Write("set/null.daum/_ _VIEW_ _/ViewDatum.html", "<script src=\"tree.js\"></script> new");
  dir.Write("lib/_ _VIEW_ _/ViewDatum.html", "old page that asks for tree.xml");
  dir.Write("kept/_ _VIEW_ _/ViewDatum.html", "<script src=\"tree.js\"></script> the user's own");
  ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));
  ASSERT_TRUE(library::WriteLibraryView(xml, "kept\\"));
  EXPECT_EQ(dir.Read("lib/_ _VIEW_ _/ViewDatum.html"), "<script src=\"tree.js\"></script> new");
  EXPECT_EQ(dir.Read("kept/_ _VIEW_ _/ViewDatum.html"), "<script src=\"tree.js\"></script> the user's own");
}

TEST_F(LibraryView, OneCardsPageIsWrittenWhenAskedFor) {
  WriteCard("lib/A/c.datum.5.xml", "c", "第一行\r\n\r\na<b&c>d");
  const std::string page = library::WriteCardView(xml, "lib\\", "lib\\A\\c.datum.5.xml");
  EXPECT_EQ(page, "lib\\_ _VIEW_ _\\card\\" + library::CardPageName("A\\c.datum.5.xml"));
  // Lines become paragraphs, an empty one keeps its height, the content escape shows as written.
  EXPECT_NE(Page("A\\c.datum.5.xml").find("<p>第一行</p>\n<p>&#160;</p>\n<p>a≮b￡c≯d</p>"),
            std::string::npos);
  EXPECT_EQ(library::WriteCardView(xml, "nolib\\", "nolib\\c.datum.1.xml"), "");  // no view folder
}

TEST(CardPage, TextsThatAreNotMarkupAndCardsThatCannotBeReadWhole) {
  library::CardView view;
  view.whole = true;
  view.card.title = "a<b>&\"c\"";
  view.card.content = "x";
  view.links = {{"名<", "", "u?a=1&b=\"2\""}};
  const std::string page = library::CardPageHtml(view, "label");
  for (const char* text : {"<title>a&lt;b&gt;&amp;\"c\"</title>", "<h1>a&lt;b&gt;&amp;\"c\"</h1>",
                           "<li><a href=\"u?a=1&amp;b=&quot;2&quot;\">名&lt;</a></li>"})
    EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;

  // A card file cut after its title: the page names it by its file and says it is incomplete.
  TempDir dir;
  dir.Write("cut.datum.1.xml",
            "<?xml version=\"1.0\"?>\r\n\r\n\r\n\r\n\r\n<datum>\r\n\t<title>T</title>\r\n");
  RecordFixture records;
  ASSERT_TRUE(library::WriteCardPage(records.xml, "cut.datum.1.xml", "cut.html"));
  ASSERT_TRUE(library::WriteCardPage(records.xml, "missing.datum.1.xml", "missing.html"));
  for (const char* name : {"cut", "missing"}) {
    const std::string cut = dir.Read(std::string(name) + ".html");
    EXPECT_NE(cut.find("<h1>" + std::string(name) + "</h1>"), std::string::npos) << cut;
    EXPECT_NE(cut.find("不能完整读取"), std::string::npos) << cut;
  }
}

TEST(ViewScript, StringsKeepGbkCharactersAndEscapeTheRest) {
  const struct {
    std::string text, literal;
  } cases[] = {
      {"刓", "\"刓\""},  // its trail byte is a backslash's: kept as it is
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {std::string("t\tn\n", 4), "\"t\\x09n\\x0a\""},
      {"</script>", "\"</script>\""},  // a script file, not a script element: nothing to hide
  };
  for (const auto& c : cases) EXPECT_EQ(library::ScriptString(c.text), c.literal) << c.text;
}

}  // namespace

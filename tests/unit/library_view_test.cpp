// The library's browser view built from real library folders: tree.xml as the format says, the
// same tree as a script for the page, a page per card rewritten only when its card changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "files/files.h"
#include "library/card_page.h"
#include "library/card_pages.h"
#include "library/library_view.h"
#include "library/page_record.h"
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

  // tree.xml is exactly what the tree writer makes of the same library while walking it.
  const std::string tree = dir.Read("lib/_ _VIEW_ _/tree.xml");
  fs::remove("lib/_ _VIEW_ _/tree.xml");
  ASSERT_TRUE(library::WriteViewTreeFile(xml, "lib\\"));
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

// After a build every page is marked; each case then changes the library or the record, and the
// next build shows which pages it wrote and which it removed. A record that is missing, cut short,
// damaged or written by another version is not trusted: every page is written again, and the pages
// of cards that are gone still go.
TEST_F(LibraryView, TheRecordSparesOnlyUnchangedCardsAndIsNeverTrustedWhenDamaged) {
  const std::string record = kPages + library::kCardPageRecord;
  const std::vector<std::string> cards = {"a.datum.1.xml", "b.datum.2.xml", "C\\c.datum.3.xml"};
  const auto hostPath = [](std::string card) {
    std::replace(card.begin(), card.end(), '\\', '/');
    return "lib/" + card;
  };
  const auto removeC = [&] { fs::remove(hostPath(cards[2])); };
  // The end line claims `count` entries, its hash right for the lines before it.
  const auto claimCount = [&](const std::string& count) {
    std::string bytes = dir.Read(record);
    bytes.erase(bytes.rfind("end\t"));
    char hash[32];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(library::PageRecordHash(bytes)));
    dir.Write(record, bytes + "end\t" + count + "\t" + hash + "\r\n");
  };
  const auto cutRecord = [&] {
    const std::string bytes = dir.Read(record);
    dir.Write(record, bytes.substr(0, bytes.size() / 2));
  };
  const struct {
    const char* what;
    std::function<void()> change;
    std::set<std::string> written, gone;
    std::string bShows = "";  // a text the page of card b shows after the build
  } cases[] = {
      {"nothing changed", [] {}, {}, {}},
      {"a card rewritten to another size with its old time",
       [&] {
         const auto time = fs::last_write_time(hostPath(cards[1]));
         WriteCard(hostPath(cards[1]), "b", "a longer content");
         fs::last_write_time(hostPath(cards[1]), time);
       },
       {cards[1]},
       {},
       "<p>a longer content</p>"},
      {"a card removed", removeC, {}, {cards[2]}},
      {"record missing", [&] { fs::remove(record); }, {cards[0], cards[1], cards[2]}, {}},
      {"record cut short", cutRecord, {cards[0], cards[1], cards[2]}, {}},
      {"record cut short and a card removed",
       [&] {
         cutRecord();
         removeC();
       },
       {cards[0], cards[1]},
       {cards[2]}},
      {"a digit of a time changed",
       [&] {
         std::string bytes = dir.Read(record);
         const size_t digit = bytes.find("\r\n") + 2;
         bytes[digit] = bytes[digit] == '1' ? '2' : '1';
         dir.Write(record, bytes);
       },
       {cards[0], cards[1], cards[2]},
       {}},
      // A count read from the record is never room reserved before it is checked.
      {"an end line claiming about 120 TB of entries", [&] { claimCount("3999999999999999"); },
       {cards[0], cards[1], cards[2]}, {}},
      {"an end line claiming one entry more than it holds", [&] { claimCount("4"); },
       {cards[0], cards[1], cards[2]}, {}},
      {"an end line claiming the entries it holds", [&] { claimCount("3"); }, {}, {}},
      {"the version before, with the right times",
       [&] {
         // time TAB path per line, no version line and no end line
         std::string bytes = dir.Read(record), before;
         for (size_t at = bytes.find("\r\n") + 2; bytes.compare(at, 4, "end\t") != 0;) {
           const size_t end = bytes.find("\r\n", at) + 2, time = bytes.find('\t', at);
           const size_t size = bytes.find('\t', time + 1);
           before += bytes.substr(at, time + 1 - at) + bytes.substr(size + 1, end - size - 1);
           at = end;
         }
         dir.Write(record, before);
       },
       {cards[0], cards[1], cards[2]},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("lib");
    for (const std::string& card : cards)
      WriteCard(hostPath(card), card.substr(card.find_last_of('\\') + 1, 1), "x");
    ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));
    for (const std::string& card : cards) dir.Write(kPages + library::CardPageName(card), "untouched");
    c.change();
    ASSERT_TRUE(library::WriteLibraryView(xml, "lib\\"));
    for (const std::string& card : cards) {
      SCOPED_TRACE(card);
      const std::string page = kPages + library::CardPageName(card);
      EXPECT_EQ(fs::exists(page), !c.gone.count(card));
      if (c.gone.count(card)) continue;
      EXPECT_EQ(dir.Read(page) != "untouched", c.written.count(card) == 1);
    }
    EXPECT_NE(Page(cards[1]).find(c.bShows), std::string::npos);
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
  for (const auto& c : cases) {
    std::string literal = "[";  // appended after what is there
    library::AppendScriptString(literal, c.text);
    EXPECT_EQ(literal, "[" + c.literal) << c.text;
  }
}

}  // namespace

// Files as the writers leave them, checked by outside tools: cards validate against the shipped
// card schema, lists and view trees are well-formed, everything decodes as GB2312, the default
// style shows a card, and the view's card pages are what it makes.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "files/files.h"
#include "library/card_page.h"
#include "library/library_layout.h"
#include "library/view_tree.h"
#include "outside_tools.h"
#include "record_fixture.h"
#include "temp_dir.h"

namespace {

const std::string kData = std::string(ORVANE_SOURCE_DIR) + "/data/";

struct WrittenFiles : RecordFixture, ::testing::Test {
  TempDir dir;

  void Write(const std::string& path, const std::function<void(std::string&)>& write) {
    std::string bytes;
    write(bytes);
    ASSERT_TRUE(files::WriteWhole(path, bytes)) << path;
  }

  // Cards that cover the layout's variants, naming the shipped schema by its host path.
  std::vector<std::string> WriteCards() {
    const std::string schema = kData + "xmlstyle/vosk_xml_1.0/02_2003_datum01.dtd";
    const std::string href = kData + "xmlstyle/datumstyle/default.xsl";
    struct Card {
      const char* name;
      std::string title, content;
      std::vector<DatumLink> links;
    };
    const Card cards[] = {
        {"plain.xml", "资料卡1", "第一行\r\n第二行", {}},
        {"escaped.xml", "T", "a<b&c>d\r\n\r\n", {}},
        {"empty.xml", "空", "", {}},
        {"links.xml", "L", "x", {{"名", "alpha", "http://a"}, {"n2", "beta", "b.xml"}}},
    };
    std::vector<std::string> names;
    for (const Card& c : cards) {
      Write(c.name, [&](std::string& f) {
        xml.WriteDatum(f, c.title, "未分类", c.content, href, schema, "", "来源", "关键字", c.links);
      });
      names.push_back(c.name);
    }
    DatumRecord record;
    record.title = "记录";
    record.className = "A\\B";
    record.content = "正文";
    record.styleSheet = href;
    record.schema = schema;
    Write("record.xml", [&](std::string& f) { xml.WriteDatumRecord(f, record); });
    names.push_back("record.xml");
    return names;
  }

  void WriteList(const std::string& name) {
    Write(name, [&](std::string& f) {
      xml.WriteLineIndexHead(f, kEditorIndexTitle, kEditorIndexKeyword);
      xml.WriteLineIndexEntry(
          f, {"资料卡1", "datumlib\\default\\未分类\\资料卡1.datum.1.xml", "未分类", "", "", ""});
      xml.WriteLineIndexEntry(f, {"b", "u", "c", "2003-1-2 3:4", "k", "s"});
      xml.WriteLineIndexTail(f);
    });
  }

  // A library from the shipped template with two classes and three cards, and its view tree.
  std::string WriteLibraryTree() {
    Shell("cp -r " + Quoted(kData + "set/null.daum") + " lib");
    dir.Write("lib/未分类/资料卡1.datum.1.xml", "");
    dir.Write("lib/读书/笔记/书.datum.2.xml", "");
    dir.Write("lib/顶层.datum.3.xml", "");
    EXPECT_TRUE(library::WriteViewTreeFile(xml, "lib\\"));
    return "lib/_ _VIEW_ _/tree.xml";
  }
};

TEST_F(WrittenFiles, CardsValidateAgainstTheShippedSchema) {
  if (!Have("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  for (const auto& card : WriteCards()) Shell("xmllint --valid --noout " + card);
}

TEST_F(WrittenFiles, ListsAndViewTreesAreWellFormedAndValid) {
  if (!Have("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  WriteList("lineindex.list");
  Shell("xmllint --noout lineindex.list");
  Shell("xmllint --noout --dtdvalid " + Quoted(kData + "xmlstyle/vosk_xml_1.0/03_2003_lineindex01.dtd") +
        " lineindex.list");
  Shell("xmllint --noout " + Quoted(kData + "set/null.daum/_ _SETS_ _/lineindex.list"));
  Shell("xmllint --noout " + Quoted(kData + "set/null.daum/_ _SETS_ _/bookmark.list"));
  // The tree names its schema relative to itself, in the template's view folder. (xmllint
  // resolves it only from inside that folder: the blanks in the folder name upset its URIs.)
  WriteLibraryTree();
  Shell("cd 'lib/_ _VIEW_ _' && xmllint --valid --noout tree.xml");
}

TEST_F(WrittenFiles, EverythingWrittenDecodesAsGb2312) {
  if (!Have("iconv")) GTEST_SKIP() << "iconv is not installed";
  std::vector<std::string> written = WriteCards();
  WriteList("lineindex.list");
  written.push_back("lineindex.list");
  written.push_back(WriteLibraryTree());
  Write("n.1.xml", [&](std::string& f) { xml.WriteNote(f, 2, "日记\r\n第二行", ""); });
  ContactRecord contact;
  contact.name = "张三";
  contact.note = "同学\r\n朋友";
  Write("com.1.xml", [&](std::string& f) { xml.WriteContact(f, contact); });
  written.insert(written.end(), {"n.1.xml", "com.1.xml"});
  for (const auto& f : written) Shell("iconv -f GB2312 -t UTF-8 " + Quoted(f));
  // And the shipped files that hold Chinese.
  for (const char* f :
       {"set/datumlib.lst", "xmlstyle/datumstyle/default.xsl", "set/null.daum/_ _VIEW_ _/ViewDatum.html",
        "set/null.daum/_ _SETS_ _/lineindex.list", "set/null.daum/_ _SETS_ _/bookmark.list"})
    Shell("iconv -f GB2312 -t UTF-8 " + Quoted(kData + f));
}

TEST_F(WrittenFiles, DefaultStyleShowsEveryPartOfACard) {
  if (!Have("xsltproc")) GTEST_SKIP() << "xsltproc is not installed";
  WriteCards();
  std::string html;
  ASSERT_EQ(Shell("xsltproc " + Quoted(kData + "xmlstyle/datumstyle/default.xsl") + " escaped.xml", &html), 0)
      << html;
  for (const char* text : {"<title>T</title>", "<h1>T</h1>", "未分类", "来源", "关键字", "2003-5-7 9:4",
                           "<p>a≮b￡c≯d</p>", "<p>&#160;</p>"})
    EXPECT_NE(html.find(text), std::string::npos) << text << "\n" << html;
  ASSERT_EQ(Shell("xsltproc " + Quoted(kData + "xmlstyle/datumstyle/default.xsl") + " links.xml", &html), 0)
      << html;
  EXPECT_NE(html.find("<a href=\"http://a\">名</a> (alpha)"), std::string::npos) << html;
}

// The page the view writes for a card is the page the default style sheet makes of it, but for
// the spaces between tags.
TEST_F(WrittenFiles, CardPagesAreWhatTheDefaultStyleMakes) {
  if (!Have("xsltproc")) GTEST_SKIP() << "xsltproc is not installed";
  const auto normalized = [](const std::string& html) {
    std::string out;
    bool space = false;
    for (char c : html) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        space = true;
        continue;
      }
      if (space && !out.empty() && out.back() != '>' && c != '<') out += ' ';
      space = false;
      out += c;
    }
    return out;
  };
  for (const auto& card : WriteCards()) {
    SCOPED_TRACE(card);
    std::string styled;
    ASSERT_EQ(Shell("xsltproc " + Quoted(kData + "xmlstyle/datumstyle/default.xsl") + " " + card, &styled), 0)
        << styled;
    library::CardView view;
    ASSERT_TRUE(library::ReadCardView(xml, card, view));
    EXPECT_EQ(normalized(library::CardPageHtml(view, "")), normalized(styled));
  }
}

}  // namespace

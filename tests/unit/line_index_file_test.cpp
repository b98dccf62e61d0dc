#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "record_fixture.h"
#include "records/doctype_urls.h"

namespace {

// The three empty fields check that empty tags are written and read back as empty strings, not
// treated as missing.
const LineIndexEntry kFirst = {"资料卡1", "datumlib\\default\\未分类\\资料卡1.datum.1.xml", "未分类", "", "",
                               ""};
// The six values all differ, so two fields swapped in writing or reading would show. The date has
// no leading zeros and must come back as the same text.
const LineIndexEntry kSecond = {"b", "u", "c", "2003-1-2 3:4", "k", "s"};

// Turns an entry into a tuple so that one EXPECT_EQ compares all of it. A field added to
// LineIndexEntry must be added here too, or these comparisons will not notice it.
auto Fields(const LineIndexEntry& e) {
  return std::make_tuple(e.name, e.url, e.className, e.date, e.keyword, e.source);
}

struct LineIndexFile : RecordFixture, ::testing::Test {
  std::string WriteList(const std::vector<LineIndexEntry>& entries) {
    return Written([&](std::string& f) {
      EXPECT_TRUE(xml.WriteLineIndexHead(f, kEditorIndexTitle, kEditorIndexKeyword));
      for (const auto& e : entries) EXPECT_TRUE(xml.WriteLineIndexEntry(f, e));
      EXPECT_TRUE(xml.WriteLineIndexTail(f));
    });
  }
  // Reads head and entries the way the programs do: entries until the first failure.
  std::vector<LineIndexEntry> ReadList(const std::string& bytes, bool headExpected = true) {
    BytesReader r(bytes);
    LineIndexHead head;
    EXPECT_EQ(xml.ReadLineIndexHead(*r, head), headExpected);
    std::vector<LineIndexEntry> entries;
    for (LineIndexEntry e; xml.ReadLineIndexEntry(*r, e);) entries.push_back(e);
    return entries;
  }
  // The same, every entry read line by line through the field reader, as any tool's lines are.
  std::vector<LineIndexEntry> ReadLineByLine(const std::string& bytes) {
    BytesReader r(bytes);
    LineIndexHead head;
    xml.ReadLineIndexHead(*r, head);
    std::vector<LineIndexEntry> entries;
    const auto next = [&](std::string_view& line) { return (*r).ReadLine(line); };
    std::string_view line;
    while (next(line)) {
      if (!records::Contains(line, "<link>")) continue;
      LineIndexEntry e;
      if (!xml.ReadLineIndexFields(next, e)) break;
      entries.push_back(e);
    }
    return entries;
  }
  static std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>>
  AllFields(const std::vector<LineIndexEntry>& entries) {
    std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>> all;
    for (const LineIndexEntry& e : entries) all.push_back(Fields(e));
    return all;
  }
};

TEST_F(LineIndexFile, TwoEntriesMakeTwentyFiveLinesEndingInTheMarker) {
  const std::string bytes = WriteList({kFirst, kSecond});
  EXPECT_EQ(bytes,
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
            "<!DOCTYPE lineindex SYSTEM \"" +
                std::string(kLineIndexDoctypeUrl) +
                "\">\r\n"
                "\r\n"
                "\r\n"
                "<lineindex>\r\n"
                "\t<title>资料卡索引</title>\r\n"
                "\t<keyword>资料</keyword>\r\n"
                "\t<link>\r\n"
                "\t\t<name>资料卡1</name>\r\n"
                "\t\t<url>datumlib\\default\\未分类\\资料卡1.datum.1.xml</url>\r\n"
                "\t\t<class>未分类</class>\r\n"
                "\t\t<date></date>\r\n"
                "\t\t<keyword></keyword>\r\n"
                "\t\t<source></source>\r\n"
                "\t</link>\r\n"
                "\t<link>\r\n"
                "\t\t<name>b</name>\r\n"
                "\t\t<url>u</url>\r\n"
                "\t\t<class>c</class>\r\n"
                "\t\t<date>2003-1-2 3:4</date>\r\n"
                "\t\t<keyword>k</keyword>\r\n"
                "\t\t<source>s</source>\r\n"
                "\t</link>\r\n"
                "</lineindex>\r\n"
                "\t\t\t\t<!-- VOSK.LINEINDEX.WRITE -->");
  // The marker line has no line break after it, so 24 breaks make 25 lines: 7 for the head, 8 for
  // each of the two entries and 2 for the tail.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n') + 1, 25);
  // The closing tag with its CR LF takes 14 bytes, the four tabs 4 and the marker comment 29,
  // together 47.
  EXPECT_EQ(Written([&](std::string& f) { xml.WriteLineIndexTail(f); }).size(), 47u);
  const auto back = ReadList(bytes);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(Fields(back[0]), Fields(kFirst));
  EXPECT_EQ(Fields(back[1]), Fields(kSecond));
  EXPECT_TRUE(fake.prompts.boxes.empty());
}

// With no entries, the first entry read meets the closing tag and returns false without a box.
TEST_F(LineIndexFile, HeadValuesAreReadAndAListWithoutEntriesIsEmpty) {
  const std::string bytes = Written([&](std::string& f) {
    xml.WriteLineIndexHead(f, kManagerListTitle, kManagerListKeyword);
    xml.WriteLineIndexTail(f);
  });
  BytesReader r(bytes);
  LineIndexHead head;
  ASSERT_TRUE(xml.ReadLineIndexHead(*r, head));
  EXPECT_EQ(head.title, "索引;书签");
  EXPECT_EQ(head.keyword, "资料卡");
  LineIndexEntry e;
  EXPECT_FALSE(xml.ReadLineIndexEntry(*r, e));
  EXPECT_TRUE(fake.prompts.boxes.empty());
}

TEST_F(LineIndexFile, AMissingFieldStopsTheListWithItsMessage) {
  // The second entry's values occur nowhere else, so each search below hits that entry. The intact
  // third entry shows that reading stops at the damage and does not skip past it.
  const std::string good = WriteList({kFirst, kSecond, kFirst});
  const struct {
    std::string line, message;
  } cases[] = {
      {"\t\t<name>b</name>", "No name Find!"},         {"\t\t<url>u</url>", "No url Find"},
      {"\t\t<class>c</class>", "No class Find"},       {"\t\t<date>2003-1-2 3:4</date>", "no date find"},
      {"\t\t<keyword>k</keyword>", "no keyword find"}, {"\t\t<source>s</source>", "no source find"},
  };
  for (const auto& c : cases) {
    // The boxes pile up across the cases, so they are cleared to let each case expect exactly one.
    fake.prompts.boxes.clear();
    std::string bytes = good;
    // The line is replaced, not removed, so the fields after it keep their places and only one tag
    // is missing. If the line were not found, replace would throw and the case could not pass
    // unnoticed.
    bytes.replace(bytes.find(c.line), c.line.size(), "\t\t<other/>");
    const auto back = ReadList(bytes);
    ASSERT_EQ(back.size(), 1u) << c.message;  // the entries before it were read, none after
    EXPECT_EQ(Fields(back[0]), Fields(kFirst));
    ASSERT_EQ(fake.prompts.boxes.size(), 1u);
    EXPECT_EQ(fake.prompts.boxes[0].owner, nullptr);
    EXPECT_EQ(fake.prompts.boxes[0].text, c.message);
    EXPECT_EQ(fake.prompts.boxes[0].caption, "XML ERROR");
    EXPECT_EQ(fake.prompts.boxes[0].style, svc::kMbOk);
  }
}

// Neither the XML declaration, the indentation, CR LF nor the end marker is needed for reading,
// and text before or after a tag on its line is ignored.
TEST_F(LineIndexFile, TagsAreFoundAnywhereOnTheirLine) {
  const std::string bytes =
      "<lineindex>\n  <title>t</title> x\n<keyword>k</keyword>\n"
      "<link>\n<name>n</name>\n   <url>u</url>tail\n<class>c</class>\n<date>d</date>\n"
      "<keyword>k</keyword>\n<source>s</source>\n</link>\n</lineindex>";
  const auto back = ReadList(bytes);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(Fields(back[0]), Fields(LineIndexEntry{"n", "u", "c", "d", "k", "s"}));
}

// The entry after the damaged head is complete, yet it is not returned. Unlike a malformed entry,
// a bad head raises no box.
TEST_F(LineIndexFile, AListWhoseHeadLacksItsKeywordLineReadsNoEntries) {
  std::string bytes = WriteList({kFirst});
  const std::string keywordLine = "\t<keyword>资料</keyword>\r\n";
  bytes.erase(bytes.find(keywordLine), keywordLine.size());
  EXPECT_TRUE(ReadList(bytes, false).empty());
  EXPECT_TRUE(ReadList("no head at all", false).empty());
  EXPECT_TRUE(fake.prompts.boxes.empty());
}

TEST_F(LineIndexFile, AnEntryCutOffByTheEndOfTheFileIsMalformed) {
  std::string bytes = WriteList({kFirst});
  // The cut falls just before the date line, so name, url and class are still there. The half-read
  // entry is dropped, and the message is the one for the first field not found.
  bytes.resize(bytes.find("\t\t<date>"));
  EXPECT_TRUE(ReadList(bytes).empty());
  ASSERT_EQ(fake.prompts.boxes.size(), 1u);
  EXPECT_EQ(fake.prompts.boxes[0].text, "no date find");
}

// An entry as the writer writes it is taken whole; one written otherwise by another tool is read
// line by line. Both ways give the same entries and messages, from memory and from a file whose
// buffer edge falls anywhere in the entry.
TEST_F(LineIndexFile, EntriesReadWholeAndLineByLineAlike) {
  std::string asWritten;
  xml.WriteLineIndexEntry(asWritten, kSecond);
  LineIndexEntry whole;
  EXPECT_EQ(XML::ReadWrittenLineIndexEntry(asWritten, whole), asWritten.size());
  EXPECT_EQ(Fields(whole), Fields(kSecond));

  const std::string otherwise[] = {
      "\t<link>\n\t\t<name>b</name>\n\t\t<url>u</url>\n\t\t<class>c</class>\n\t\t<date>d</date>\n"
      "\t\t<keyword>k</keyword>\n\t\t<source>s</source>\n\t</link>\n",  // LF alone
      "\t<link>\r\n\t\t<name>a<b</name>\r\n\t\t<url>u</url>\r\n\t\t<class>c</class>\r\n\t\t<date></date>\r\n"
      "\t\t<keyword>x</keyword> <y></keyword>\r\n\t\t<source>s</source>\r\n\t</link>\r\n",  // '<' in values
      "\t<link>\r\n\t\t<name>n</name>tail\r\n\t\t<url>u</url>\r\n\t\t<class>c</class>\r\n\t\t<date></date>\r\n"
      "\t\t<keyword></keyword>\r\n\t\t<source></source>\r\n</link>\r\n",  // text after a tag, another end line
      "  <link>\r\n<name>n</name>\r\n   <url>u</url>\r\n\t<class>c</class>\r\n\t\t<date></date>\r\n"
      "\t\t<keyword></keyword>\r\n\t\t<source></source>\r\n\t</link>\r\n",  // other indents
      "\t<link>\r\n\r\n\t\t<name>n</name>\r\n\t\t<url>u</url>\r\n\t\t<class>c</class>\r\n\t\t<date></date>\r\n"
      "\t\t<keyword></keyword>\r\n\t\t<source></source>\r\n\t</link>\r\n",  // an empty line: malformed
      "\t<link>\r\n\t\t<name>a\rb</name>\r\n\t\t<url>u</url>\r\n\t\t<class>c</class>\r\n\t\t<date></date>\r\n"
      "\t\t<keyword></keyword>\r\n\t\t<source></source>\r\n\t</link>\r\n",  // a lone CR ends the name's line
      "\t<link>\r\n\t\t<name>n</name>\r\r\n\t\t<url>u</url>\r\n\t\t<class>c</class>\r\n\t\t<date></date>\r\n"
      "\t\t<keyword></keyword>\r\n\t\t<source></source>\r\n\t</link>\r\n",  // CR CR LF
      "\t<link>\r\n\t\t<name>n</name>\r\n\t\t<class>c</class>\r\n\t\t<url>u</url>\r\n\t\t<date></date>\r\n"
      "\t\t<keyword></keyword>\r\n\t\t<source></source>\r\n\t</link>\r\n",  // fields out of order
  };
  for (const std::string& entry : otherwise) {
    LineIndexEntry untouched = kFirst;
    EXPECT_EQ(XML::ReadWrittenLineIndexEntry(entry, untouched), 0u) << entry;
    EXPECT_EQ(Fields(untouched), Fields(kFirst));
  }

  std::vector<std::string> lists;
  for (const std::string& entry : otherwise) {
    std::string bytes = WriteList({kFirst});
    bytes.insert(bytes.find("</lineindex>"), entry + asWritten);
    lists.push_back(bytes);
  }
  std::string cut = WriteList({kFirst, kSecond});
  cut.resize(cut.size() - 60);  // the file ends inside the last entry's source line
  lists.push_back(cut);

  for (const std::string& bytes : lists) {
    fake.prompts.boxes.clear();
    const std::vector<LineIndexEntry> expected = ReadLineByLine(bytes);
    const std::vector<std::string> expectedBoxes = BoxTexts();
    fake.prompts.boxes.clear();
    EXPECT_EQ(AllFields(ReadList(bytes)), AllFields(expected)) << bytes;
    EXPECT_EQ(BoxTexts(), expectedBoxes) << bytes;
    // From a file, with the reader's buffer edge at every place of the entries.
    for (size_t lead = 0; lead < 400; lead += 7) {
      const std::string shifted = std::string(LineReader::kBufferSize - 200 + lead, '\n') + bytes;
      TempDir dir;
      dir.Write("list", shifted);
      const files::File file = files::OpenForRead("list");
      ASSERT_TRUE(file);
      LineReader reader(file.get());
      LineIndexHead head;
      xml.ReadLineIndexHead(reader, head);
      std::vector<LineIndexEntry> fromFile;
      for (LineIndexEntry e; xml.ReadLineIndexEntry(reader, e);) fromFile.push_back(e);
      ASSERT_EQ(AllFields(fromFile), AllFields(expected)) << "lead " << lead << ": " << bytes;
    }
  }
}

// Branches are opened and closed by separate calls, so the caller has to balance them. Indentation
// does not follow depth: B sits inside A with the same single tab. An empty target leaves the
// attribute out, as for x, while y gets target="_blank". Nothing follows the closing Tree tag, not
// even a line break.
TEST_F(LineIndexFile, ViewTreeLayout) {
  const std::string bytes = Written([&](std::string& f) {
    EXPECT_TRUE(xml.WriteTreeHead(f, "html/04_2003_treeindex01.dtd"));
    EXPECT_TRUE(xml.WriteBranchOpen(f, "A"));
    EXPECT_TRUE(xml.WriteBranchOpen(f, "B"));
    EXPECT_TRUE(xml.WriteLeaf(f, "x", "..\\..\\..\\lib\\A\\B\\x.datum.1.xml", ""));
    EXPECT_TRUE(xml.WriteBranchClose(f));
    EXPECT_TRUE(xml.WriteBranchClose(f));
    EXPECT_TRUE(xml.WriteLeaf(f, "y", "u", "_blank"));
    EXPECT_TRUE(xml.WriteTreeTail(f));
  });
  EXPECT_EQ(bytes,
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
            "<!DOCTYPE Tree SYSTEM \"html/04_2003_treeindex01.dtd\">\r\n"
            "<Tree>\r\n"
            "\t<branch name=\"A\">\r\n"
            "\t<branch name=\"B\">\r\n"
            "\t\t<leaf>\r\n"
            "\t\t\t<title>x</title>\r\n"
            "\t\t\t<url>..\\..\\..\\lib\\A\\B\\x.datum.1.xml</url>\r\n"
            "\t\t</leaf>\r\n"
            "\t</branch>\r\n"
            "\t</branch>\r\n"
            "\t\t<leaf target=\"_blank\">\r\n"
            "\t\t\t<title>y</title>\r\n"
            "\t\t\t<url>u</url>\r\n"
            "\t\t</leaf>\r\n"
            "</Tree>");
}

}  // namespace

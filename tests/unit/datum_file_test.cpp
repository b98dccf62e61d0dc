#include <gtest/gtest.h>

#include "record_fixture.h"
#include "records/doctype_urls.h"

namespace {

const std::string kSchema = "C:\\Orvane\\xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd";
const std::string kHref = "C:\\Orvane\\xmlstyle\\datumstyle\\default.xsl";

struct DatumFile : RecordFixture, ::testing::Test {
  std::string Write(const std::string& content, const std::string& foundDate = "",
                    const std::vector<DatumLink>& links = {}) {
    return Written([&](std::string& f) {
      EXPECT_TRUE(xml.WriteDatum(f, "T", "未分类", content, kHref, kSchema, foundDate, "S", "K", links));
    });
  }
  // Reads a whole card; the record starts with marks so that untouched fields show.
  DatumRecord Read(const std::string& bytes, bool expected = true) {
    BytesReader r(bytes);
    DatumRecord card;
    card.title = card.className = card.content = card.styleSheet = "old";
    EXPECT_EQ(xml.ReadDatum(*r, card), expected);
    return card;
  }
};

TEST_F(DatumFile, WritesTheFixedLayoutWithTheContentEscaped) {
  EXPECT_EQ(Write("a<b&c>d"),
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
            "<!DOCTYPE datum SYSTEM \"" +
                kSchema +
                "\">\r\n"
                "\t\t\t\t\t\t\t<!-- copy from " +
                kCardDoctypeUrl +
                " -->\r\n"
                "<?xml-stylesheet type=\"text/xsl\" href=\"" +
                kHref +
                "\"?>\r\n"
                "\r\n"
                "<datum>\r\n"
                "\t<title>T</title>\r\n"
                "\t<class>未分类</class>\r\n"
                "\t<founddate>2003-5-7 9:4</founddate>\r\n"
                "\t<modifieddate>2003-5-7 9:4</modifieddate>\r\n"
                "\t<source>S</source>\r\n"
                "\t<keyword>K</keyword>\r\n"
                "\t<content>\r\n"
                "\t\t<part>a\xA1\xDA"
                "b\xA1\xEA"
                "c\xA1\xDB"
                "d</part>\r\n"
                "\t</content>\r\n"
                "\t<correlativelink>\r\n"
                "\t</correlativelink>\r\n"
                "</datum>");
  const std::string url = kCardDoctypeUrl, path = "/subject/doc/vosk_xml_1.0/02_2003_datum01.dtd";
  EXPECT_EQ(url.find(path), url.size() - path.size());
}

TEST_F(DatumFile, EscapeIsOneWay) {
  EXPECT_EQ(EscapeDatumContent("<>&x"), "≮≯￡x");
  EXPECT_EQ(EscapeDatumContent("≮≯￡"), "≮≯￡");
  EXPECT_EQ(Read(Write("a<b&c>d")).content, "a≮b￡c≯d");
}

TEST_F(DatumFile, OneContentLineIsOnePartLine) {
  const struct {
    std::string content, parts, readBack;
  } cases[] = {
      {"x\r\ny", "\t\t<part>x</part>\r\n\t\t<part>y</part>\r\n", "x\r\ny"},
      {"x\r\n", "\t\t<part>x</part>\r\n\t\t<part></part>\r\n", "x\r\n"},
      {"", "\t\t<part></part>\r\n", ""},
      {"\r\n\r\n", "\t\t<part></part>\r\n\t\t<part></part>\r\n\t\t<part></part>\r\n", "\r\n\r\n"},
      {"资料\r\n卡", "\t\t<part>资料</part>\r\n\t\t<part>卡</part>\r\n", "资料\r\n卡"},
  };
  for (const auto& c : cases) {
    const std::string bytes = Write(c.content);
    EXPECT_NE(bytes.find("\t<content>\r\n" + c.parts + "\t</content>\r\n"), std::string::npos) << c.content;
    EXPECT_EQ(Read(bytes).content, c.readBack);
  }
}

TEST_F(DatumFile, FoundDateIsKeptWhenGivenAndModifiedDateIsAlwaysTheSaveTime) {
  const DatumRecord card = Read(Write("c", "2003-1-2 3:4"));
  EXPECT_EQ(card.foundDate, "2003-1-2 3:4");
  EXPECT_EQ(card.modifiedDate, kSaveStamp);
  EXPECT_EQ(card.title, "T");
  EXPECT_EQ(card.className, "未分类");
  EXPECT_EQ(card.source, "S");
  EXPECT_EQ(card.keyword, "K");
  EXPECT_EQ(card.styleSheet, kHref);
  EXPECT_EQ(card.schema, "");  // the document type is never read back
}

TEST_F(DatumFile, LinksAreFourLineBlocksInOrder) {
  const std::string bytes = Write("c", "", {{"n1", "alpha", "u1"}, {"n2", "beta", "u2"}});
  EXPECT_NE(bytes.find("\t<correlativelink>\r\n"
                       "\t\t<link type=\"alpha\">\r\n\t\t\t<name>n1</name>\r\n\t\t\t<url>u1</url>\r\n"
                       "\t\t</link>\r\n"
                       "\t\t<link type=\"beta\">\r\n\t\t\t<name>n2</name>\r\n\t\t\t<url>u2</url>\r\n"
                       "\t\t</link>\r\n"
                       "\t</correlativelink>\r\n</datum>"),
            std::string::npos);
}

TEST_F(DatumFile, RecordFormWritesTheSameBytesWithoutLinks) {
  DatumRecord card;
  card.title = "T";
  card.className = "未分类";
  card.content = "a<b\r\nc";
  card.styleSheet = kHref;
  card.schema = kSchema;
  card.foundDate = "2003-1-2 3:4";
  card.modifiedDate = "1999-1-1 1:1";  // never written
  card.source = "S";
  card.keyword = "K";
  const std::string recordForm = Written([&](std::string& f) { EXPECT_TRUE(xml.WriteDatumRecord(f, card)); });
  EXPECT_EQ(recordForm, Write("a<b\r\nc", "2003-1-2 3:4"));
  card.foundDate.clear();
  EXPECT_EQ(Written([&](std::string& f) { xml.WriteDatumRecord(f, card); }), Write("a<b\r\nc"));
}

// Replaces the first `from` in a written card.
std::string Damage(std::string bytes, const std::string& from, const std::string& to) {
  bytes.replace(bytes.find(from), from.size(), to);
  return bytes;
}

TEST_F(DatumFile, DamagedHeads) {
  const std::string card = Write("x");
  {  // a style sheet line without its href reads empty, everything else intact
    const DatumRecord r = Read(Damage(card, "href=\"", "ref=\""));
    EXPECT_EQ(r.styleSheet, "");
    EXPECT_EQ(r.keyword, "K");
    EXPECT_EQ(r.content, "x");
  }
  {
    const DatumRecord r = Read(Damage(card, "default.xsl\"?>", "default.xsl?>"));
    EXPECT_EQ(r.styleSheet, "");
    EXPECT_EQ(r.content, "x");
  }
  {  // a class line without its opening tag fails the head with the title already set
    BytesReader reader(Damage(card, "\t<class>", "\t"));
    DatumRecord r;
    EXPECT_FALSE(xml.ReadDatumHead(*reader, r));
    EXPECT_EQ(r.title, "T");
    EXPECT_EQ(r.className, "");
  }
  // A title holding its closing tag is cut there; a less-than sign is stored as it is.
  EXPECT_EQ(Read(Damage(card, "<title>T<", "<title>a<b</title>c<")).title, "a<b");
  // Values off their fixed lines fail the head: here a blank line pushes them down by one.
  Read(Damage(card, "<datum>\r\n", "<datum>\r\n\r\n"), false);
  // Fewer than twelve lines.
  Read(card.substr(0, card.find("\t<keyword>")), false);
  // No content start line.
  Read(Damage(card, "\t<content>\r\n", ""), false);
  EXPECT_TRUE(fake.prompts.boxes.empty());
}

TEST_F(DatumFile, ContentEndsAtTheFirstLineThatIsNotAPart) {
  const std::string card = Write("x\r\ny");
  const struct {
    std::string from, to, content;
  } cases[] = {
      {"\t\t<part>x</part>\r\n\t\t<part>y</part>\r\n", "", ""},  // no part line at all
      {"\t\t<part>y</part>", "\t\tjunk", "x"},
      {"\t\t<part>y</part>", "\t\t<part>y", "x"},  // unclosed, ended by CR LF
      {"\t\t<part>x</part>", "<part>x</part>tail", "x\r\ny"},
      {"\t</content>\r\n\t<correlativelink>\r\n\t</correlativelink>\r\n</datum>", "", "x\r\ny"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(Damage(card, c.from, c.to)).content, c.content) << c.to;
}

TEST_F(DatumFile, PartLinesBrokenByALoneCrOrLfKeepTheirBytes) {
  const std::string card = Write("x\r\ny");
  const struct {
    std::string part, content;
  } cases[] = {
      {"\t\t<part>a\nb</part>", "a\nb\r\ny"},
      {"\t\t<part>a\rb\rc</part>", "a\rb\rc\r\ny"},
      {"\t\t<part>a\r</part>", "a\r\r\ny"},  // the byte the CR eats is the tag's '<'
      {"\t\t<part>a\n\nb\r\r\nc</part>", "a\n\nb\r\r\nc\r\ny"},
      // Unclosed: the value runs on while lines end at a lone break, up to the next closing tag.
      {"\t\t<part>a\n\t\t<part>y</part>\r\nz", "a\n\t\t<part>y"},
      {"\t\t<part>a\n", ""},  // until a CR LF ends a line: then it is not a part line
  };
  for (const auto& c : cases)
    EXPECT_EQ(Read(Damage(card, "\t\t<part>x</part>", c.part)).content, c.content) << c.part;
}

TEST_F(DatumFile, ReadFromAFileWhereverItsBufferEdgesFall) {
  // Short part lines broken by lone CRs and LFs, shifted byte by byte over more than one period
  // of their pattern, so that every byte of it comes to lie on each buffer edge; and one part
  // line longer than the buffer. Read from a file, they come back as they were written.
  std::string pattern;
  for (int i = 0; i < 250; ++i) pattern += "x\ry\nz\r\r\nw<part>\nb\r\n";
  for (size_t shift = 0; shift < 64; ++shift) {
    const std::string content =
        std::string(shift, 'a') + "\r\n" + pattern + std::string(LineReader::kBufferSize + 1, 'c');
    FileBytesReader r(Write(content));
    DatumRecord card;
    ASSERT_TRUE(xml.ReadDatum(*r, card)) << shift;
    ASSERT_EQ(card.content, EscapeDatumContent(content)) << shift;
  }
}

TEST_F(DatumFile, ReadDatumPartConsumesOneLineAndReplacesTheContent) {
  BytesReader r("\t\t<part>one</part>\r\nnot a part\r\n\t\t<part>two</part>");
  DatumRecord card;
  EXPECT_TRUE(xml.ReadDatumPart(*r, card));
  EXPECT_EQ(card.content, "one");
  EXPECT_FALSE(xml.ReadDatumPart(*r, card));
  EXPECT_EQ(card.content, "one");
  EXPECT_TRUE(xml.ReadDatumPart(*r, card));
  EXPECT_EQ(card.content, "two");
  EXPECT_FALSE(xml.ReadDatumPart(*r, card));
}

TEST_F(DatumFile, TimestampComponentsTheClockCannotGiveAreMinusOne) {
  fake.clock.now.month = 13;
  EXPECT_NE(Write("x").find("\t<founddate>-1--1--1 -1:-1</founddate>"), std::string::npos);
}

}  // namespace

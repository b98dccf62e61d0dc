/*
 * Checks how notes are written to and read from their text layout, on in-memory bytes and with the
 * clock fixed at 7 May 2003, 9:04. Written notes are compared with the exact bytes, then read back
 * through a line reader, first the type and then the rest from where that stopped. Malformed texts
 * show which failures raise a message box and which just return false.
 */
#include <gtest/gtest.h>

#include "record_fixture.h"

namespace {

struct NoteFile : RecordFixture, ::testing::Test {
  std::string Write(int type, const std::string& content, const std::string& buildTime) {
    // A failed write is reported, yet the bytes produced so far still go back to the caller for
    // comparison.
    return Written([&](std::string& f) { EXPECT_TRUE(xml.WriteNote(f, type, content, buildTime)); });
  }
};

TEST_F(NoteFile, WritesTheFixedLayout) {
  // The build time is copied as given, while the modify time comes from the clock, without leading
  // zeros or seconds. No line break follows the last tag.
  EXPECT_EQ(Write(3, "abc", "2001-2-3 4:5"),
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
            "\r\n"
            "<note>\r\n"
            "\t<type>3</type>\r\n"
            "\t<buildtime>2001-2-3 4:5</buildtime>\r\n"
            "\t<modifytime>2003-5-7 9:4</modifytime>\r\n"
            "\t<content>abc</content>\r\n"
            "</note>");
  // Without a build time the save time stands in both places; -1 is no type chosen.
  EXPECT_EQ(Write(-1, "", ""),
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>-1</type>\r\n"
            "\t<buildtime>2003-5-7 9:4</buildtime>\r\n\t<modifytime>2003-5-7 9:4</modifytime>\r\n"
            "\t<content></content>\r\n</note>");
}

TEST_F(NoteFile, ContentReadsBackAsWrittenUpToAClosingTag) {
  const struct {
    std::string content, readBack;
  } cases[] = {
      {"abc", "abc"},
      {"a\r\nb", "a\r\nb"},
      {"abc\r\n", "abc\r\n"},  // the closing tag then starts its own line
      {"", ""},
      {"a<b>&c 日记", "a<b>&c 日记"},  // nothing is escaped
      {"x</content>y\r\nz", "x"},
  };
  for (const auto& c : cases) {
    BytesReader r(Write(2, c.content, "2001-2-3 4:5"));
    // Both calls share one reader, so their order counts: this one stops after the type line, and
    // ReadNote goes on from there to the build time.
    EXPECT_EQ(xml.ReadNoteType(*r), 2);
    NoteRecord note;
    EXPECT_TRUE(xml.ReadNote(*r, note)) << c.content;
    EXPECT_EQ(note.content, c.readBack);
    EXPECT_EQ(note.buildtime, "2001-2-3 4:5");
  }
  EXPECT_TRUE(fake.prompts.boxes.empty());
}

TEST_F(NoteFile, ReadNoteAloneFromTheStartAndLineBreaksRebuiltAsCrLf) {
  BytesReader r(
      "<note>\n\t<type>1</type>\n\t<buildtime>b</buildtime>\n\t<modifytime>m</modifytime>\n"
      "\t<content>one\ntwo\rXthree</content>\n</note>");
  NoteRecord note;
  // No ReadNoteType came before, so ReadNote itself passes over the lines ahead of the build time.
  ASSERT_TRUE(xml.ReadNote(*r, note));
  EXPECT_EQ(note.buildtime, "b");
  EXPECT_EQ(note.content, "one\r\ntwo\r\nthree");  // a lone CR takes the byte after it along
}

TEST_F(NoteFile, TypeIsMinusOneUnlessALineHoldsANumberBetweenTheTags) {
  const struct {
    std::string file;
    int type;
  } cases[] = {
      {"<note>\r\n\t<type>4</type>\r\n", 4},
      {"\t<type> 5</type>", 5},
      {"\t<type>12x</type>", 12},
      {"<note>\r\n</note>", -1},     // no type line
      {"\t<type>4\r\n</type>", -1},  // closing tag not on the same line
      {"\t</type>4<type>", -1},      // closing tag only before the opening one
      {"\t<type>four</type>", -1},   // not a number
      {"\t<type></type>", -1},
  };
  for (const auto& c : cases) {
    BytesReader r(c.file);
    // A missing type line and one without a number both give -1, so a caller cannot tell them
    // apart. Reading stops at the first character that is no digit, hence 12 for "12x".
    EXPECT_EQ(xml.ReadNoteType(*r), c.type) << c.file;
  }
}

TEST_F(NoteFile, MalformedFilesFailAndOnlyAMissingContentLineSaysSo) {
  const std::string head = "<?xml?>\r\n\r\n<note>\r\n\t<type>1</type>\r\n";
  const struct {
    std::string file;
    bool box;
  } cases[] = {
      {head, false},                         // no build time line
      {head + "\t<buildtime>b\r\n", false},  // build time not closed
      {head + "\t<buildtime>b</buildtime>\r\nm\r\n\tabc</content>\r\n", true},
      {head + "\t<buildtime>b</buildtime>\r\n", true},  // the file ends before line 7
  };
  for (const auto& c : cases) {
    // The rows share one fixture, so a box left from an earlier row would be counted again.
    fake.prompts.boxes.clear();
    BytesReader r(c.file);
    NoteRecord note;
    EXPECT_FALSE(xml.ReadNote(*r, note)) << c.file;
    if (c.box) {
      ASSERT_EQ(fake.prompts.boxes.size(), 1u);
      const auto& b = fake.prompts.boxes[0];
      // Reading a note knows no window, so its box has no owner.
      EXPECT_EQ(b.owner, nullptr);
      EXPECT_EQ(b.text, "not content find!");
      EXPECT_EQ(b.caption, "XML ERROR");
      EXPECT_EQ(b.style, svc::kMbOk);
    } else {
      EXPECT_TRUE(fake.prompts.boxes.empty());
    }
  }
}

TEST_F(NoteFile, FileEndingInsideTheContentKeepsWhatWasThere) {
  BytesReader r("\t<buildtime>b</buildtime>\r\nm\r\n\t<content>first\r\nsecond");
  NoteRecord note;
  EXPECT_TRUE(xml.ReadNote(*r, note));
  // Each line taken in gets "\r\n" after it, even the last one, which had no line end in the file.
  EXPECT_EQ(note.content, "first\r\nsecond\r\n");
  std::string rest;
  // The reader is used up: the unclosed content ran to the end of the bytes.
  EXPECT_FALSE((*r).ReadLine(rest));
}

}  // namespace

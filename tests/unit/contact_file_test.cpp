/*
 * Tests how a contact record is written to its text file and read back. Write() turns a
 * ContactRecord into the file's bytes, a BytesReader feeds those bytes to ReadContact, and the
 * result is compared with what went in. The tests of damaged or cut-off input start from a
 * correctly written card and replace or drop part of its bytes, so they depend on the exact layout
 * that the first test pins down. Message boxes raised while reading collect in fake.prompts.boxes.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "record_fixture.h"

namespace {

// The text values all differ, so two swapped fields show up in a comparison. The one-digit month
// and two-digit day exercise the padding, and the note carries a line break and markup characters.
ContactRecord FullCard() {
  ContactRecord c;
  c.name = "张三";
  c.classIndex = 4;
  c.male = 0;
  c.birthYear = "1975";
  c.birthMonth = 3;
  c.birthDay = 10;
  c.officePhone = "010-1";
  c.homePhone = "010-2";
  c.mobilePhone = "139";
  c.pager = "191";
  c.email = "a@b";
  c.email2 = "c@d";
  c.companyWeb = "http://c";
  c.homePage = "http://h";
  c.oicq = "10000";
  c.icq = "20000";
  c.address = "北京";
  c.postalCode = "100000";
  c.note = "第一行\r\n<第二行>&";
  return c;
}

// Every field of the record, for whole-record comparisons.
auto Fields(const ContactRecord& c) {
  // make_tuple copies the values, so the result outlives a temporary record. A field added to
  // ContactRecord must be added here too, or the whole-record comparison passes over it.
  return std::make_tuple(c.name, c.classIndex, c.male, c.birthYear, c.birthMonth, c.birthDay, c.officePhone,
                         c.homePhone, c.mobilePhone, c.pager, c.email, c.email2, c.companyWeb, c.homePage,
                         c.oicq, c.icq, c.address, c.postalCode, c.note);
}

struct ContactFile : RecordFixture, ::testing::Test {
  std::string Write(const ContactRecord& c) {
    return Written([&](std::string& f) { EXPECT_TRUE(xml.WriteContact(f, c)); });
  }
};

TEST_F(ContactFile, WritesTheFixedLayoutWithTheBirthdayPaddedToTwoPlaces) {
  // The note goes out unescaped, line break included, and the last line has no CR LF. Both
  // addresses use the same email tag, so only their order tells them apart.
  EXPECT_EQ(Write(FullCard()),
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
            "\r\n"
            "<comu>\r\n"
            "\t<name>张三</name>\r\n"
            "\t<class>4</class>\r\n"
            "\t<sex>female</sex>\r\n"
            "\t<birthday>1975- 3-10</birthday>\r\n"
            "\t<Tel class=\"Office\">010-1</Tel>\r\n"
            "\t<Tel class=\"home\">010-2</Tel>\r\n"
            "\t<Tel class=\"handset\">139</Tel>\r\n"
            "\t<Tel class=\"BP\">191</Tel>\r\n"
            "\t<email>a@b</email>\r\n"
            "\t<email>c@d</email>\r\n"
            "\t<companyweb>http://c</companyweb>\r\n"
            "\t<homepage>http://h</homepage>\r\n"
            "\t<oicq>10000</oicq>\r\n"
            "\t<icq>20000</icq>\r\n"
            "\t<address>北京</address>\r\n"
            "\t<postnumber>100000</postnumber>\r\n"
            "\t<note>第一行\r\n<第二行>&</note>\r\n"
            "</comu>");
}

TEST_F(ContactFile, BirthdayLineForEachSelection) {
  // Month and day each take at least two places after a hyphen, so -1 fills its field exactly:
  // "1975" with -1 and -1 gives "1975--1--1". In "19-75- 3-10" the first hyphen belongs to the
  // year; the last six characters, "- 3-10", are the month and day.
  const struct {
    std::string year;
    int month, day;
    std::string line;
  } cases[] = {
      {"1975", 3, 10, "\t<birthday>1975- 3-10</birthday>"},
      {"1975", 0, 0, "\t<birthday>1975- 0- 0</birthday>"},
      {"1975", 11, 30, "\t<birthday>1975-11-30</birthday>"},
      // Nothing chosen is -1, and reads back as nothing chosen, not as January or the 2nd.
      {"1975", -1, -1, "\t<birthday>1975--1--1</birthday>"},
      {"", -1, -1, "\t<birthday>--1--1</birthday>"},
      {"1975", -1, 10, "\t<birthday>1975--1-10</birthday>"},
      {"1975", 3, -1, "\t<birthday>1975- 3--1</birthday>"},
      {"19-75", 3, 10, "\t<birthday>19-75- 3-10</birthday>"},  // the year is any text
  };
  for (const auto& c : cases) {
    ContactRecord card;
    card.birthYear = c.year;
    card.birthMonth = c.month;
    card.birthDay = c.day;
    const std::string bytes = Write(card);
    // The CR LF on both sides makes this match a whole line, not part of one.
    EXPECT_NE(bytes.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.line;
    BytesReader r(bytes);
    ContactRecord back;
    ASSERT_TRUE(xml.ReadContact(*r, back));
    EXPECT_EQ(back.birthYear, c.year) << c.line;
    EXPECT_EQ(back.birthMonth, c.month) << c.line;
    EXPECT_EQ(back.birthDay, c.day) << c.line;
  }
}

TEST_F(ContactFile, BirthdayLinesNotInTheWritersFormReadFromTheFirstHyphens) {
  // These lines lack a padded, numeric month. In "1975-x3-10" the month does not scan and keeps
  // the 0 of the fresh record, while the day is still read as 10.
  const struct {
    std::string line;
    std::string year;
    int month, day;
  } cases[] = {
      {"\t<birthday>1975-3-10</birthday>", "1975", 3, 10},
      {"\t<birthday>1975-x3-10</birthday>", "1975", 0, 10},
      {"\t<birthday>-x-</birthday>", "", 0, 0},  // nothing scans: the fields stay as they were
  };
  for (const auto& c : cases) {
    std::string bytes = Write(FullCard());
    const size_t at = bytes.find("\t<birthday>");
    // The length runs up to the next CR LF, which stays in place, so the lines after the birthday
    // keep their positions.
    bytes.replace(at, bytes.find("\r\n", at) - at, c.line);
    BytesReader r(bytes);
    ContactRecord back;
    ASSERT_TRUE(xml.ReadContact(*r, back)) << c.line;
    EXPECT_EQ(back.birthYear, c.year) << c.line;
    EXPECT_EQ(back.birthMonth, c.month) << c.line;
    EXPECT_EQ(back.birthDay, c.day) << c.line;
  }
}

TEST_F(ContactFile, AFullCardReadsBackAsTheSameRecord) {
  BytesReader r(Write(FullCard()));
  ContactRecord back;
  // Starts from the opposite of the card's 0, so the comparison fails if reading leaves the field
  // alone.
  back.male = 1;
  ASSERT_TRUE(xml.ReadContact(*r, back));
  EXPECT_EQ(Fields(back), Fields(FullCard()));
  EXPECT_TRUE(fake.prompts.boxes.empty());
}

TEST_F(ContactFile, NothingSelectedStoresMinusOne) {
  ContactRecord c;
  c.classIndex = -1;
  c.birthMonth = -1;
  c.birthDay = -1;
  BytesReader r(Write(c));
  ContactRecord back;
  ASSERT_TRUE(xml.ReadContact(*r, back));
  EXPECT_EQ(back.classIndex, -1);
  EXPECT_EQ(back.birthMonth, -1);
  EXPECT_EQ(back.birthDay, -1);
}

TEST_F(ContactFile, ASexLeftOpenIsAnEmptySexLineAndReadsBackOpen) {
  ContactRecord c;
  c.male = kSexUnknown;
  const std::string bytes = Write(c);
  EXPECT_NE(bytes.find("\r\n\t<sex></sex>\r\n"), std::string::npos);
  BytesReader r(bytes);
  ContactRecord back;
  ASSERT_TRUE(xml.ReadContact(*r, back));
  EXPECT_EQ(back.male, kSexUnknown);
}

TEST_F(ContactFile, SexIsMaleOnlyForTheExactLine) {
  // The leading tab, the case and the end of the line all count for male. Only a completely empty
  // element reads as unknown; a single space inside it already gives 0.
  const struct {
    std::string line;
    int male;
  } cases[] = {
      {"\t<sex>male</sex>", 1}, {"\t<sex>male</sex> ", 0},  {"\t<sex>Male</sex>", 0},
      {"<sex>male</sex>", 0},   {"\t<sex>female</sex>", 0}, {"\t<sex></sex>", kSexUnknown},
      {"\t<sex> </sex>", 0},
  };
  for (const auto& c : cases) {
    std::string bytes = Write(FullCard());
    // 18 is the length of the replaced text with its tab: 1 + 5 + 6 + 6.
    bytes.replace(bytes.find("\t<sex>female</sex>"), 18, c.line);
    BytesReader r(bytes);
    ContactRecord back;
    ASSERT_TRUE(xml.ReadContact(*r, back)) << c.line;
    EXPECT_EQ(back.male, c.male) << c.line;
  }
}

// Keeps the first `lines` lines of `bytes`, each with its CR LF.
std::string FirstLines(const std::string& bytes, int lines) {
  size_t pos = 0;
  // The + 2 steps past the CR LF. The text must hold at least that many line ends, since npos + 2
  // wraps round to 1 and the search would start over.
  for (int i = 0; i < lines; ++i) pos = bytes.find("\r\n", pos) + 2;
  return bytes.substr(0, pos);
}

TEST_F(ContactFile, CutOffCardsKeepWhatWasReadAndOnlyAMissingNoteLineSaysSo) {
  const std::string bytes = Write(FullCard());
  {
    BytesReader r(FirstLines(bytes, 10));
    ContactRecord back;
    EXPECT_FALSE(xml.ReadContact(*r, back));
    EXPECT_EQ(back.name, "张三");
    EXPECT_EQ(back.classIndex, 4);
    EXPECT_EQ(back.male, 0);
    EXPECT_EQ(back.birthDay, 10);
    EXPECT_EQ(back.mobilePhone, "139");
    EXPECT_EQ(back.pager, "");
    EXPECT_TRUE(fake.prompts.boxes.empty());
  }
  {
    BytesReader r(FirstLines(bytes, 19));
    ContactRecord back;
    EXPECT_FALSE(xml.ReadContact(*r, back));
    EXPECT_EQ(back.postalCode, "100000");
    ASSERT_EQ(fake.prompts.boxes.size(), 1u);
    EXPECT_EQ(fake.prompts.boxes[0].owner, nullptr);
    EXPECT_EQ(fake.prompts.boxes[0].text, "not note find!");
    EXPECT_EQ(fake.prompts.boxes[0].caption, "XML ERROR");
    EXPECT_EQ(fake.prompts.boxes[0].style, svc::kMbOk);
  }
}

TEST_F(ContactFile, DamagedLines) {
  // Each row swaps one piece of a full card and checks the single field named by the member
  // pointer. A failed read keeps the fields before the damage: without the closing class tag, the
  // name is still there. In the last row the value ends in CR LF although the bytes do not,
  // because reading adds one after each note line.
  const struct {
    std::string from, to;
    bool ok;
    std::string ContactRecord::*field;
    std::string value;
  } cases[] = {
      {"\t<name>张三</name>", "\t<name>张</name>三</name>", true, &ContactRecord::name, "张"},
      {"\t<name>张三</name>", "\t<name>张三", false, &ContactRecord::name, ""},
      {"\t<class>4</class>", "\t<class>4", false, &ContactRecord::name, "张三"},
      {"\t<birthday>1975- 3-10</birthday>", "\t<birthday>1975</birthday>", false, &ContactRecord::birthYear,
       ""},
      {"\t<birthday>1975- 3-10</birthday>", "\t<birthday>1975- 3</birthday>", false,
       &ContactRecord::birthYear, "1975"},
      {"\t<birthday>1975- 3-10</birthday>", "\t<birthday>1975- 3-10", false, &ContactRecord::birthYear,
       "1975"},
      {"\t<email>c@d</email>", "\t<email>c@d", false, &ContactRecord::email, "a@b"},
      // The closing tag without the opening one gives an empty field and reading goes on.
      {"\t<oicq>10000</oicq>", "\t10000</oicq>", true, &ContactRecord::oicq, ""},
      {"\t<oicq>10000</oicq>", "\t</oicq>10000<oicq>", false, &ContactRecord::oicq, "old"},
      // A note that the file ends in keeps its lines.
      {"</note>\r\n</comu>", "", true, &ContactRecord::note, "第一行\r\n<第二行>&\r\n"},
  };
  for (const auto& c : cases) {
    std::string bytes = Write(FullCard());
    bytes.replace(bytes.find(c.from), c.from.size(), c.to);
    BytesReader r(bytes);
    ContactRecord back;
    // Tells a field set to empty from one left untouched: a missing opening tag clears oicq, while
    // tags in the wrong order leave "old".
    back.oicq = "old";
    EXPECT_EQ(xml.ReadContact(*r, back), c.ok) << c.to;
    EXPECT_EQ(back.*c.field, c.value) << c.to;
  }
  // Covers all the rows at once: even the failing reads raise no message box.
  EXPECT_TRUE(fake.prompts.boxes.empty());
}

}  // namespace

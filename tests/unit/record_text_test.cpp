#include "records/record_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(RecordText, FindAgreesWithAPlainSearch) {
  const struct {
    std::string_view line, tag;
  } cases[] = {
      {"\t\t<name>n</name>", "<name>"},
      {"\t\t<name>n</name>", "</name>"},
      {"<<name>", "<name>"},
      {"<nam<name>", "<name>"},  // a false start before the tag
      {"x</name", "</name>"},
      {"</name>", "</name>"},  // cut at the end; the whole line
      {"", "<a>"},
      {"<a", "<a>"},  // shorter than the tag
      {"abc", ""},
      {"", ""},
      {"\xb0<a>\xa1</a>", "</a>"},
      {"aaaa", "aa"},
  };
  for (const auto& c : cases)
    for (size_t from = 0; from <= c.line.size() + 1; ++from)
      EXPECT_EQ(records::Find(c.line, c.tag, from), c.line.find(c.tag, from))
          << "'" << c.line << "' '" << c.tag << "' from " << from;
}

// Lines of up to three blocks of sixteen places, so that the tag, a start of it that breaks off
// or a second copy falls on every place of a block, across the edge of one and into the last,
// overlapping block; tags of every length the comparison takes apart (bytes, words, long words).
TEST(RecordText, FindAgreesWithAPlainSearchWhereverTheTagStands) {
  for (const std::string_view tag : {"</keyword>", "</name>", "<a>", "ab"})
    for (size_t length = 0; length <= 50; ++length)
      for (size_t piece = 1; piece <= tag.size(); ++piece)
        for (size_t at = 0; at + piece <= length; ++at) {
          std::string line(length, '\xb0');
          if (length >= tag.size()) line.replace(length - tag.size(), tag.size(), tag);
          line.replace(at, piece, tag.substr(0, piece));
          for (size_t from = 0; from <= length + 1; ++from)
            ASSERT_EQ(records::Find(line, tag, from), line.find(tag, from))
                << "'" << line << "' '" << tag << "' from " << from;
        }
}

TEST(RecordText, BetweenTakesTheFirstOpeningTagAndTheFirstClosingTagAfterIt) {
  const struct {
    std::string_view line;
    bool found;
    std::string value;
  } cases[] = {
      {"\t<a>v</a>", true, "v"},   {"<a></a>", true, ""},    {"<a>x<a>y</a>z</a>", true, "x<a>y"},
      {"</a><a>v", false, "kept"},  // the closing tag only before the opening one
      {"<a>v", false, "kept"},     {"v</a>", false, "kept"},
      // Lines as the writers make them, and the same shapes with a second tag inside.
      {"\t\t<a>v</a>", true, "v"},   {"\t\t<a>x</a>y</a>", true, "x"}, {"\t<a>x<b>y</a>", true, "x<b>y"},
      {"\t\tz<a>v</a>", true, "v"},  {"\t\t<a>", false, "kept"},      {"\t\t<a></a", false, "kept"},
      {"\t\t</a><a>v</a>", true, "v"},
  };
  for (const auto& c : cases) {
    std::string value = "kept";
    EXPECT_EQ(records::Between(c.line, "<a>", "</a>", value), c.found) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
}

}  // namespace

/*
 * Feeds command lines to Args and checks the table of one-letter options it builds: how many there
 * are, which letters are found and what value each has. The cases go from ordinary lines to failed
 * lookups and lines beyond the size limits.
 */
#include "args/args.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Entry {
  char letter;
  std::string value;
};

TEST(Args, ParsesOptionsAndValues) {
  // Text before the first dash is skipped, a value ends at a blank, and a dash inside a value, as
  // in a-b, starts no new option.
  const struct {
    std::string line;
    std::vector<Entry> entries;
  } cases[] = {
      {"-C tools\\jotline\\orvane.jotline.conf", {{'C', "tools\\jotline\\orvane.jotline.conf"}}},
      {"-S -C x.conf", {{'S', ""}, {'C', "x.conf"}}},
      {"-Cx.conf", {{'C', "x.conf"}}},
      {"-h 1234 -k", {{'h', "1234"}, {'k', ""}}},
      {"-C \t  a b", {{'C', "a"}}},
      {"-S -s", {{'S', ""}, {'s', ""}}},
      {"word-x", {{'x', ""}}},
      {"-f a-b \"q\"", {{'f', "a-b"}}},
  };
  for (const auto& c : cases) {
    Args a;
    EXPECT_TRUE(a.Parse(c.line));
    EXPECT_EQ(a.Count(), static_cast<int>(c.entries.size())) << c.line;
    for (const Entry& e : c.entries) {
      EXPECT_TRUE(a.HasArg(e.letter)) << c.line;
      EXPECT_EQ(a.GetArg(e.letter), e.value) << c.line;
    }
  }
}

TEST(Args, MissingLettersRepeatsAndEmptyLine) {
  Args a;
  a.Parse("");
  EXPECT_EQ(a.Count(), 0);
  EXPECT_FALSE(a.HasArg('C'));
  EXPECT_EQ(a.GetArg('C'), "no such arg.");

  Args r;
  r.Parse("-f first -f second -s");
  // The repeat takes an entry of its own, but lookup gives the first.
  EXPECT_EQ(r.Count(), 3);
  EXPECT_EQ(r.GetArg('f'), "first");
  EXPECT_FALSE(r.HasArg('S')) << "letters are case sensitive";

  Args end;
  end.Parse("-s -");
  EXPECT_EQ(end.Count(), 2);
  EXPECT_TRUE(end.HasArg('\0'));
}

TEST(Args, OverlongLinesAndTooManyOptionsKeepWhatFits) {
  Args many;
  std::string line;
  for (int i = 0; i < 100; ++i) line += "-a ";
  line += "-z";
  many.Parse(line);
  EXPECT_EQ(many.Count(), Args::kMaxEntries);
  EXPECT_FALSE(many.HasArg('z'));

  Args longLine;
  const std::string value(600, 'v');
  longLine.Parse("-f " + value + " -z");
  // The three characters of "-f " count towards kMaxLine, and -z lies behind the cut.
  EXPECT_EQ(longLine.GetArg('f'), std::string(Args::kMaxLine - 3, 'v'));
  EXPECT_FALSE(longLine.HasArg('z'));
}

}  // namespace

/*
 * Checks how a quick launch list passes between its text file and a vector of RunItem. Most tests
 * put raw file text into a TempDir, read it with ReadLaunchList and, where saving matters, hand
 * the items to WriteLaunchList and compare the bytes or read them back. The list functions get a
 * relative path, so the TempDir has to be made before they run. The last test reads the source
 * tree instead and holds the shipped lists against LaunchListText of no items.
 */
#include "orvane/launch/launch_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/files.h"
#include "temp_dir.h"

namespace {

// The same file in two spellings: kPath is what the list functions are given, kFile is what
// TempDir is given.
const char kPath[] = "set\\fastrun_coll.lst";
const char kFile[] = "set/fastrun_coll.lst";

// Gives the keys in the order the writer uses, because the round trip compares whole files; a key
// moved here would fail it.
std::string Section(int i, const std::string& name, const std::string& info = "", const std::string& hotkey = "0",
                    const std::string& iconint = "0") {
  return "[run" + std::to_string(i) + "]\r\nname=" + name + "\r\npath=C:\\p\\" + name + ".exe\r\nicon=C:\\p\\" + name +
         ".exe\r\niconint=" + iconint + "\r\nworkdir=C:\\w\\\r\ninfo=" + info + "\r\nkeydes=\r\nhotkey=" + hotkey +
         "\r\n";
}

// The count is text and separate from the number of sections, so a test can make the two disagree
// or make the count unreadable.
std::string WithCount(const std::string& count, int sections) {
  std::string text = "[MAIN]\r\ncount=" + count + "\r\n";
  for (int i = 1; i <= sections; ++i) text += Section(i, "p" + std::to_string(i));
  return text;
}

TEST(LaunchList, InfoLinesRoundTripThroughTheEscapeByteForByte) {
  TempDir dir;
  // The mark `@` stands for one line break, so a`@`b`@``@`c reads as a, b, an empty line and c.
  // Two sections under count=1 leave the second outside the list, yet saving must not drop it.
  const std::string file = "# launch list\r\n[MAIN]\r\ncount=1\r\n" + Section(1, "编辑器", "a`@`b`@``@`c", "583", "2") +
                           Section(2, "old", "x`@`y");
  dir.Write(kFile, file);
  std::vector<RunItem> items;
  ASSERT_TRUE(ReadLaunchList(kPath, items));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].info, "a\r\nb\r\n\r\nc");
  EXPECT_EQ(items[0].name, "编辑器");
  EXPECT_EQ(items[0].hotkey, 583);
  EXPECT_EQ(items[0].iconint, 2);
  ASSERT_TRUE(WriteLaunchList(kPath, items));
  EXPECT_EQ(dir.Read(kFile), file);  // comment, order and the section beyond the count all kept
}

TEST(LaunchList, CountIsReadUpToFifty) {
  const struct {
    const char* count;
    size_t items;
  } cases[] = {{"0", 0}, {"-3", 0}, {"2", 2}, {"60", 50}, {"abc", 0}};
  for (const auto& c : cases) {
    TempDir dir;
    // There are 60 sections in each case, so the 50 items read for count=60 come from the limit
    // and not from a lack of sections.
    dir.Write(kFile, WithCount(c.count, 60));
    std::vector<RunItem> items;
    ASSERT_TRUE(ReadLaunchList(kPath, items));
    EXPECT_EQ(items.size(), c.items) << "count=" << c.count;
  }
}

TEST(LaunchList, MissingOrUnreadableNumbersReadAsZero) {
  TempDir dir;
  // Covers three ways to have no number: text that is not one (x12), an empty value, and in run2
  // no key at all.
  dir.Write(kFile, "[MAIN]\r\ncount=2\r\n[run1]\r\nname=a\r\nhotkey=x12\r\niconint=\r\n[run2]\r\nname=b\r\n");
  std::vector<RunItem> items;
  ASSERT_TRUE(ReadLaunchList(kPath, items));
  ASSERT_EQ(items.size(), 2u);
  for (const RunItem& item : items) {
    EXPECT_EQ(item.hotkey, 0);
    EXPECT_EQ(item.iconint, 0);
  }
  EXPECT_EQ(items[1].path, "\x02");  // a missing text key reads as the missing-key marker
}

TEST(LaunchList, MissingFileIsNotReadAndSavingCreatesItWhole) {
  TempDir dir;
  // An unrelated file makes the set folder exist while the list itself is missing; without the
  // folder the save below would fail.
  dir.Write("set/other", "");
  std::vector<RunItem> items;
  EXPECT_FALSE(ReadLaunchList(kPath, items));
  RunItem item;
  item.name = "n";
  item.path = item.icon = "C:\\n.exe";
  item.info = "1\r\n2";
  ASSERT_TRUE(WriteLaunchList(kPath, {item}));
  const std::string written = dir.Read(kFile);
  const std::string head =
      "[MAIN]\r\ncount=1\r\n[run1]\r\nname=n\r\npath=C:\\n.exe\r\nicon=C:\\n.exe\r\niconint=0\r\nworkdir=\r\n"
      "info=1`@`2\r\nkeydes=\r\nhotkey=0\r\n[run2]\r\n";
  EXPECT_EQ(written.substr(0, head.size()), head);
  // A saved list has all 50 sections even for one item; the unused ones hold empty texts and zero
  // numbers.
  EXPECT_NE(written.find("[run50]\r\nname=\r\npath=\r\nicon=\r\niconint=0\r\nworkdir=\r\ninfo=\r\nkeydes=\r\nhotkey=0\r\n"),
            std::string::npos);
  ASSERT_TRUE(ReadLaunchList(kPath, items));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].info, "1\r\n2");
}

TEST(LaunchList, SavingCompletesAFileThatLacksSectionsAndKeepsWhatItHeld) {
  TempDir dir;
  // Two sections and a third without its path key; the item added as the fourth has no section.
  dir.Write(kFile, "[MAIN]\r\ncount=2\r\n" + Section(1, "a") + Section(2, "b") + "[run3]\r\nname=c\r\n" +
                       Section(5, "kept", "k`@`l"));
  std::vector<RunItem> items;
  ASSERT_TRUE(ReadLaunchList(kPath, items));
  for (const char* name : {"c", "d"}) {
    RunItem added;
    added.name = name;
    added.path = std::string("C:\\") + name + ".exe";
    items.push_back(added);
  }
  // Four items go into a file with two full sections: the third section lacks most of its keys and
  // the fourth does not exist. Saving has to add both, and leave section 5, beyond the new count,
  // as it was.
  ASSERT_TRUE(WriteLaunchList(kPath, items));
  std::vector<RunItem> back;
  ASSERT_TRUE(ReadLaunchList(kPath, back));
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[2].path, "C:\\c.exe");
  EXPECT_EQ(back[3].name, "d");
  EXPECT_EQ(back[3].path, "C:\\d.exe");
  EXPECT_NE(dir.Read(kFile).find(Section(5, "kept", "k`@`l")), std::string::npos);
}

TEST(LaunchList, AFileThatCannotBeWrittenIsReported) {
  TempDir dir;  // no set folder
  RunItem item;
  EXPECT_FALSE(WriteLaunchList(kPath, {item}));
}

TEST(LaunchList, ShippedFilesHoldEverySectionAndKeyAndNoItem) {
  for (int c = 0; c < kLaunchCategories; ++c) {
    std::string path = std::string(ORVANE_SOURCE_DIR) + "/data/" + LaunchListPath(c);
    // The list path holds one backslash, which is turned so that the path also opens where only a
    // slash separates folders. With no backslash in it, replace would throw.
    path.replace(path.find('\\'), 1, "/");
    std::string shipped;
    ASSERT_TRUE(files::ReadWhole(path, shipped)) << path;
    EXPECT_EQ(shipped, LaunchListText({})) << path;
  }
}

}  // namespace

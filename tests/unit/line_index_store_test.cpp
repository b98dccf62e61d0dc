#include "library/line_index_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "record_fixture.h"

namespace {

using library::LineIndexStore;

LineIndexEntry Entry(const std::string& name, const std::string& keyword = "") {
  return {name, "lib\\c\\" + name + ".datum.1.xml", "c", "", keyword, ""};
}

struct StoreFixture : RecordFixture {
  TempDir dir;
  const LineIndexHead head{kEditorIndexTitle, kEditorIndexKeyword};

  // The list file as the writers make it, with `middle` (raw lines) after the entries.
  std::string ListBytes(const std::vector<LineIndexEntry>& entries, const std::string& middle = "") {
    std::string bytes;
    xml.WriteLineIndexHead(bytes, head.title, head.keyword);
    for (const LineIndexEntry& e : entries) xml.WriteLineIndexEntry(bytes, e);
    bytes += middle;
    xml.WriteLineIndexTail(bytes);
    return bytes;
  }
  std::vector<std::string> NamesOnDisk() {
    LineIndexStore reader(xml, "list", head);
    std::vector<LineIndexEntry> entries;
    reader.Load(entries);
    std::vector<std::string> names;
    for (const LineIndexEntry& e : entries)
      names.push_back(e.name + (e.keyword.empty() ? "" : "/" + e.keyword));
    return names;
  }
};

TEST(LineIndexStore, WritesWhatTheWritersWriteAndReadsItBack) {
  StoreFixture f;
  LineIndexStore store(f.xml, "list", f.head);
  std::vector<LineIndexEntry> entries{Entry("stale")};
  EXPECT_FALSE(store.Load(entries));
  EXPECT_TRUE(entries.empty());
  entries = {Entry("a"), Entry("b")};
  ASSERT_TRUE(store.Save(entries));
  EXPECT_EQ(f.dir.Read("list"), f.ListBytes({Entry("a"), Entry("b")}));
  EXPECT_EQ(f.NamesOnDisk(), (std::vector<std::string>{"a", "b"}));
}

// The file is changed by another program between our read and our write.
TEST(LineIndexStore, SaveKeepsWhatAnotherProgramChangedOnDisk) {
  struct Case {
    const char* what;
    std::vector<LineIndexEntry> theirs;  // the file when we save; it held a, b, c when we read
    std::vector<LineIndexEntry> mine;    // our list when we save
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"both added",
       {Entry("a"), Entry("b"), Entry("c"), Entry("d")},
       {Entry("a"), Entry("b"), Entry("c"), Entry("e")},
       {"a", "b", "c", "d", "e"}},
      {"they edited a field, we another",
       {Entry("a"), Entry("b", "K"), Entry("c")},
       {Entry("a"), {"b2", Entry("b").url, "c", "", "", ""}, Entry("c")},
       {"a", "b2/K", "c"}},
      {"they removed c", {Entry("a"), Entry("b")}, {Entry("a"), Entry("b"), Entry("c")}, {"a", "b"}},
      {"they removed c, we edited it",
       {Entry("a"), Entry("b")},
       {Entry("a"), Entry("b"), Entry("c", "mine")},
       {"a", "b", "c/mine"}},
      {"we removed a", {Entry("a"), Entry("b"), Entry("c")}, {Entry("b"), Entry("c")}, {"b", "c"}},
      {"we removed a, they edited it",
       {Entry("a", "K"), Entry("b"), Entry("c")},
       {Entry("b"), Entry("c")},
       {"a/K", "b", "c"}},
      {"they reordered",
       {Entry("c"), Entry("a"), Entry("b")},
       {Entry("a"), Entry("b"), Entry("c"), Entry("e")},
       {"c", "a", "b", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreFixture f;
    f.dir.Write("list", f.ListBytes({Entry("a"), Entry("b"), Entry("c")}));
    LineIndexStore store(f.xml, "list", f.head);
    std::vector<LineIndexEntry> entries;
    ASSERT_TRUE(store.Load(entries));
    f.dir.Write("list", f.ListBytes(c.theirs));
    entries = c.mine;
    ASSERT_TRUE(store.Save(entries));
    EXPECT_EQ(f.NamesOnDisk(), c.expected);
    // We now hold what the file holds: saving again changes nothing.
    const std::string written = f.dir.Read("list");
    ASSERT_TRUE(store.Save(entries));
    EXPECT_EQ(f.dir.Read("list"), written);
  }
}

// Another program changes one letter deep in a long list: the change is seen and kept.
TEST(LineIndexStore, ALongListNoticesAOneLetterChangeOnDisk) {
  StoreFixture f;
  std::vector<LineIndexEntry> list;
  for (int i = 0; i < 200; ++i) list.push_back(Entry("n" + std::to_string(i), "k"));
  f.dir.Write("list", f.ListBytes(list));
  LineIndexStore store(f.xml, "list", f.head);
  std::vector<LineIndexEntry> entries;
  ASSERT_TRUE(store.Load(entries));
  ASSERT_EQ(entries.size(), 200u);
  list[150].keyword = "j";
  f.dir.Write("list", f.ListBytes(list));
  entries.push_back(Entry("mine"));
  ASSERT_TRUE(store.Save(entries));
  const std::vector<std::string> names = f.NamesOnDisk();
  ASSERT_EQ(names.size(), 201u);
  EXPECT_EQ(names[150], "n150/j");
  EXPECT_EQ(names.back(), "mine");
}

// A list longer than a read block, some entries in another tool's layout: the store reads the
// entries the list reader reads.
TEST(LineIndexStore, ReadsAListAcrossItsBlocksAsTheListReaderDoes) {
  StoreFixture f;
  std::string middle;
  for (int i = 0; i < 1000; ++i) {
    std::string entry;
    f.xml.WriteLineIndexEntry(entry, Entry("n" + std::to_string(i), i % 3 ? "" : "k"));
    if (i % 97 == 0) entry.erase(std::remove(entry.begin(), entry.end(), '\r'), entry.end());
    middle += entry;
  }
  const std::string bytes = f.ListBytes({}, middle);
  ASSERT_GT(bytes.size(), 64u * 1024);
  f.dir.Write("list", bytes);

  BytesReader r(bytes);
  LineIndexHead head;
  ASSERT_TRUE(f.xml.ReadLineIndexHead(*r, head));
  std::vector<std::string> expected;
  for (LineIndexEntry e; f.xml.ReadLineIndexEntry(*r, e);)
    expected.push_back(e.name + (e.keyword.empty() ? "" : "/" + e.keyword));
  ASSERT_EQ(expected.size(), 1000u);
  EXPECT_EQ(f.NamesOnDisk(), expected);
  EXPECT_TRUE(f.BoxTexts().empty());
}

// The list's end line comes inside an entry: the entry's lines before it are kept, the end is not
// written twice.
TEST(LineIndexStore, AnEntryCutShortByTheListsEndKeepsItsLines) {
  StoreFixture f;
  const std::string cut = "\t<link>\r\n\t\t<name>cut</name>\r\n";
  f.dir.Write("list", f.ListBytes({Entry("a")}, cut));
  LineIndexStore store(f.xml, "list", f.head);
  std::vector<LineIndexEntry> entries;
  ASSERT_TRUE(store.Load(entries));
  EXPECT_FALSE(store.ReadWhole());
  EXPECT_EQ(f.BoxTexts(), (std::vector<std::string>{"No url Find"}));
  entries.push_back(Entry("new"));
  ASSERT_TRUE(store.Save(entries));
  EXPECT_EQ(f.dir.Read("list"), f.ListBytes({Entry("a"), Entry("new")}, cut));
}

TEST(LineIndexStore, AListReadInPartIsNeverWrittenShorter) {
  StoreFixture f;
  const std::string malformed =
      "\t<link>\r\n\t\t<name>bad</name>\r\n\t\t<url>u</url>\r\n\t\t<class>c</class>\r\n\t\t<keyword></"
      "keyword>\r\n"
      "\t\t<source></source>\r\n\t</link>\r\n";
  std::string later;
  f.xml.WriteLineIndexEntry(later, Entry("later"));
  f.dir.Write("list", f.ListBytes({Entry("a")}, malformed + later));
  LineIndexStore store(f.xml, "list", f.head);
  std::vector<LineIndexEntry> entries;
  ASSERT_TRUE(store.Load(entries));
  EXPECT_FALSE(store.ReadWhole());
  EXPECT_EQ(f.BoxTexts(), (std::vector<std::string>{"no date find"}));
  ASSERT_EQ(entries.size(), 1u);

  entries.push_back(Entry("new"));
  ASSERT_TRUE(store.Save(entries));
  // Our entries first, then the unread lines as they were.
  EXPECT_EQ(f.dir.Read("list"), f.ListBytes({Entry("a"), Entry("new")}, malformed + later));

  // Another program's change merges the same way; the unread part is the file's own.
  f.dir.Write("list", f.ListBytes({Entry("a"), Entry("new"), Entry("theirs")}, malformed + later));
  entries.push_back(Entry("mine"));
  ASSERT_TRUE(store.Save(entries));
  EXPECT_EQ(f.dir.Read("list"),
            f.ListBytes({Entry("a"), Entry("new"), Entry("theirs"), Entry("mine")}, malformed + later));
  EXPECT_EQ(f.BoxTexts().size(), 1u) << "the second read says nothing";
}

}  // namespace

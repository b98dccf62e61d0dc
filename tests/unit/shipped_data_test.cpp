// The files shipped in the program folder: the registry and the library template must hold every
// key the programs read or write, and the template's lists must be what the writers produce.
#include <gtest/gtest.h>

#include <vector>

#include "config/config_file.h"
#include "files/files.h"
#include "library/list_keys.h"
#include "orvane/sets_keys.h"
#include "record_fixture.h"

namespace {

// These tests read the source tree itself, not a temporary copy, and must leave it unchanged.
const std::string kData = std::string(ORVANE_SOURCE_DIR) + "/data/";
const std::string kSets = kData + "set/null.daum/_ _SETS_ _/";

std::string Bytes(const std::string& path) {
  std::string data;
  // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT; the test
  // goes on with what was read.
  EXPECT_TRUE(files::ReadWhole(path, data)) << path;
  return data;
}

// The file's lines, each of which must end with CR LF.
std::vector<std::string> CrLfLines(const std::string& path) {
  const std::string data = Bytes(path);
  std::vector<std::string> lines;
  size_t pos = 0;
  for (size_t end; (end = data.find("\r\n", pos)) != std::string::npos; pos = end + 2)
    lines.push_back(data.substr(pos, end - pos));
  // The position stands just past the last CR LF, so it equals the size only if nothing follows:
  // "a\r\nb" stops at 3 of 4. An empty file passes with no lines.
  EXPECT_EQ(pos, data.size()) << path << ": the last line lacks its CR LF";
  // A lone CR or LF does not split a line above and so shows up inside one here.
  for (const auto& l : lines) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << path;
  return lines;
}

std::vector<std::string> Keys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  // A line without '=' is kept whole, so a stray line makes the comparison with the expected keys
  // fail.
  for (const auto& l : lines) keys.push_back(l.substr(0, l.find('=')));
  return keys;
}

// count, then name%d (and path%d) for every slot.
std::vector<std::string> ListKeys(const char* first, const char* second, int slots, bool paths) {
  // The order matters, as callers compare whole lists: count, use, name0, path0, name1 and so on
  // for the registry. An extra, absent or misplaced line fails.
  std::vector<std::string> keys = {first};
  if (second) keys.push_back(second);
  for (int i = 0; i < slots; ++i) {
    keys.push_back(library::NameKey(i));
    if (paths) keys.push_back(library::PathKey(i));
  }
  return keys;
}

TEST(ShippedData, RegistryHoldsEveryKeyAndTheDefaultLibrary) {
  const auto lines = CrLfLines(kData + "set/datumlib.lst");
  EXPECT_EQ(Keys(lines), ListKeys("count", "use", library::kMaxLibraries, true));
  CConfigFile reg;
  ASSERT_EQ(reg.Open(kData + "set/datumlib.lst"), 1);
  EXPECT_EQ(reg.Get("count"), "1");
  EXPECT_EQ(reg.Get("use"), "0");
  EXPECT_EQ(reg.Get("name0"), "默认资料库");
  EXPECT_EQ(reg.Get("path0"), "datumlib\\default");
  // The unused slots must be there with empty values; the comparison of keys above has shown that
  // their lines exist.
  for (int i = 1; i < library::kMaxLibraries; ++i) {
    EXPECT_EQ(reg.Get(library::NameKey(i)), "");
    EXPECT_EQ(reg.Get(library::PathKey(i)), "");
  }
}

TEST(ShippedData, SettingsFileHoldsEveryKeyTheMainProgramReadsOrWrites) {
  CConfigFile config;
  ASSERT_EQ(config.Open(kData + "set/sets.conf"), 1);
  for (const SetsKey& k : kAllSetsKeys)
    EXPECT_TRUE(IsConfigValue(config.Get(k.section, k.key))) << "[" << k.section << "] " << k.key;
  // The loop finds absent keys; the line count catches added ones.
  EXPECT_EQ(CrLfLines(kData + "set/sets.conf").size(), 10u);
}

TEST(ShippedData, TemplateListsHoldEveryKeyAndNoEntries) {
  // Classes have a name and a path for each slot, sources only a name, and neither list has a
  // second key after count.
  EXPECT_EQ(Keys(CrLfLines(kSets + "class.list")), ListKeys("count", nullptr, library::kMaxClasses, true));
  EXPECT_EQ(Keys(CrLfLines(kSets + "source.list")), ListKeys("count", nullptr, library::kMaxSources, false));
  EXPECT_EQ(CrLfLines(kSets + "datum.conf"), (std::vector<std::string>{"id=1", "last=0"}));
  for (const char* list : {"class.list", "source.list"}) {
    CConfigFile f;
    ASSERT_EQ(f.Open(kSets + list), 1);
    EXPECT_EQ(f.Get("count"), "0");
  }
}

TEST(ShippedData, TemplateIndexAndBookmarkListsAreWhatTheWritersProduce) {
  RecordFixture records;
  const auto emptyList = [&](const char* title, const char* keyword) {
    // Head and tail with no entry between them form an empty list. Comparing bytes with the real
    // writer means that a change to its output needs the template files changed as well.
    return records.Written([&](std::string& f) {
      records.xml.WriteLineIndexHead(f, title, keyword);
      records.xml.WriteLineIndexTail(f);
    });
  };
  EXPECT_EQ(Bytes(kSets + "lineindex.list"), emptyList(kEditorIndexTitle, kEditorIndexKeyword));
  EXPECT_EQ(Bytes(kSets + "bookmark.list"), emptyList(kManagerListTitle, kManagerListKeyword));
}

TEST(ShippedData, TemplateAndStylesArePresent) {
  // Only presence is checked: Bytes reports a file that cannot be read, and the test one that is
  // empty.
  for (const char* f :
       {"set/null.daum/_ _VIEW_ _/ViewDatum.html", "set/null.daum/_ _VIEW_ _/html/04_2003_treeindex01.dtd",
        "xmlstyle/datumstyle/default.xsl", "xmlstyle/vosk_xml_1.0/02_2003_datum01.dtd",
        "xmlstyle/vosk_xml_1.0/03_2003_lineindex01.dtd"})
    EXPECT_FALSE(Bytes(kData + f).empty()) << f;
}

}  // namespace

// The search over a small program folder: notes, contacts and the cards of two libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/fold.h"
#include "search/searcher.h"
#include "services/quiet_services.h"
#include "records/xml.h"
#include "temp_dir.h"

namespace {

using search::RecordKind;

const std::vector<RecordKind> kEverything = {RecordKind::kCard, RecordKind::kNote, RecordKind::kContact};

struct SearchFolder : ::testing::Test {
  TempDir dir;
  QuietPrompts prompts;
  FixedClock clock;
  XML xml{clock, prompts};
  search::Searcher searcher;

  void Note(int id, int type, const std::string& content) {
    std::string bytes;
    xml.WriteNote(bytes, type, content, "2003-5-7 9:4");
    dir.Write("note/n." + std::to_string(id) + ".xml", bytes);
  }
  void Contact(int id, const std::string& name, const std::string& address) {
    ContactRecord c;
    c.name = name;
    c.address = address;
    std::string bytes;
    xml.WriteContact(bytes, c);
    dir.Write("communication/com." + std::to_string(id) + ".xml", bytes);
  }
  // A library folder with the cards given as title and content, all of class "杂项".
  void Library(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& cards) {
    std::string index;
    xml.WriteLineIndexHead(index, kEditorIndexTitle, kEditorIndexKeyword);
    int number = 0;
    for (const auto& [title, content] : cards) {
      const std::string name = title + ".datum." + std::to_string(number++) + ".xml";
      std::string bytes;
      xml.WriteDatum(bytes, title, "杂项", content, "s.xsl", "s.dtd", "2001-1-1 1:1", "", "", {});
      if (content != "<missing>") dir.Write(folder + "/杂项/" + name, bytes);
      xml.WriteLineIndexEntry(index, {title, folder + "\\杂项\\" + name, "杂项", "", "", ""});
    }
    xml.WriteLineIndexTail(index);
    dir.Write(folder + "/_ _SETS_ _/lineindex.list", index);
  }
  void Registry(const std::vector<std::string>& folders) {
    std::string list = "count=" + std::to_string(folders.size()) + "\r\nuse=0\r\n";
    for (size_t i = 0; i < folders.size(); ++i)
      list += "name" + std::to_string(i) + "=库" + std::to_string(i) + "\r\npath" + std::to_string(i) + "=" +
              folders[i] + "\r\n";
    dir.Write("set/datumlib.lst", list);
  }
  std::vector<std::string> Titles(const std::string& typed) {
    std::vector<std::string> titles;
    for (const search::Hit& hit : searcher.Find(typed)) titles.push_back(hit.record->title);
    return titles;
  }
  void TheCorpus() {
    Registry({"lib\\a", "lib\\b"});
    Library("lib/a", {{"目的前提", "只有目的前提"}, {"重庆火锅", "麻辣"}, {"Hello World", "ＡＢＣ １２３"}});
    Library("lib/b", {{"银行", "去银行取钱"}, {"吕布", "三国"}, {"丢失的卡", "<missing>"}});
    Note(1, 3, "行走在路上\r\n重要的事");
    Note(2, 1, "abc 123 乤丂");
    dir.Write("note/n.3.xml", "not a note");
    Contact(0, "张三", "北京市海淀区");
    Contact(4, "李四", "上海");
  }
};

TEST_F(SearchFolder, QueriesFindTheirRecordsByCharactersCaseWidthAndPinyin) {
  TheCorpus();
  searcher.Open(kEverything);
  const struct {
    const char* typed;
    std::vector<std::string> titles;
  } cases[] = {
      // Double-byte characters: 那 is the trail byte of 的 and the lead byte of 前 in 目的前提.
      {"那", {}},
      {"的前", {"目的前提"}},
      {"@", {}},   // the trail byte of 丂
      {"A", {"Hello World", "abc 123 乤丂"}},  // not the trail byte of 乤, but the letters
      {"乤丂", {"abc 123 乤丂"}},
      // ASCII case and full-width forms, both ways.
      {"hello", {"Hello World"}},
      {"WORLD", {"Hello World"}},
      {"abc", {"Hello World", "abc 123 乤丂"}},
      {"ＡＢＣ", {"Hello World", "abc 123 乤丂"}},
      {"１２", {"Hello World", "abc 123 乤丂"}},
      {"23", {"Hello World", "abc 123 乤丂"}},
      // Pinyin: initials, syllables with and without spaces, a syllable being typed.
      {"zs", {"张三"}},
      {"ZS", {"张三"}},
      {"ｚｓ", {"张三"}},
      {"zhangsan", {"张三"}},
      {"zhang san", {"张三"}},
      {"zhangs", {"张三"}},
      {"sz", {}},
      {"bjs", {"张三"}},  // 北京市 in the address
      {"shanghai", {"李四"}},
      // Characters with several readings match by each of them.
      {"yinhang", {"银行"}},
      {"xingzou", {"行走在路上"}},
      {"cq", {"重庆火锅"}},
      {"zhongyao", {"行走在路上"}},
      {"lvbu", {"吕布"}},
      {"lubu", {"吕布"}},
      // Plain characters, and the type of a note, the class of a card.
      {"银行", {"银行"}},
      {"随感", {"行走在路上"}},
      {"杂项", {"目的前提", "重庆火锅", "Hello World", "银行", "吕布"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    search::Searcher fresh;
    fresh.Open(kEverything);
    std::vector<std::string> titles;
    for (const search::Hit& hit : fresh.Find(c.typed)) titles.push_back(hit.record->title);
    EXPECT_EQ(titles, c.titles) << c.typed;
  }
  // One broken note and one card that the index names but that is not on disk.
  EXPECT_EQ(searcher.Unreadable(), 2);
}

// Typing on narrows the last results; deleting and typing something else searches everything, and
// so does a letter after spaces alone (they match no pinyin).
TEST_F(SearchFolder, EachKeyStrokeGivesWhatAFreshSearchGives) {
  TheCorpus();
  searcher.Open(kEverything);
  const char* const keys[] = {"z", "zh", "zhang", "zhang ", "zhang s", "zhang", "l", "lv", "lvb", "a", "ab", " ", " z", " zs"};
  // Each hit as its title and where its match is.
  const auto listed = [](search::Searcher& s, const char* typed) {
    std::vector<std::string> rows;
    for (const search::Hit& hit : s.Find(typed)) {
      const search::Match& m = hit.match;
      rows.push_back(hit.record->title + " " + std::to_string(m.at) + "+" + std::to_string(m.length));
    }
    return rows;
  };
  for (const char* typed : keys) {
    search::Searcher fresh;
    fresh.Open(kEverything);
    EXPECT_EQ(listed(searcher, typed), listed(fresh, typed)) << typed;
  }
}

TEST_F(SearchFolder, ScopeKeepsToItsKindsAndOpeningAgainReadsWhatChanged) {
  TheCorpus();
  searcher.Open({RecordKind::kContact});
  EXPECT_EQ(Titles("s"), (std::vector<std::string>{"张三", "李四"}));
  EXPECT_EQ(searcher.Unreadable(), 0);
  Contact(4, "王五", "上海");
  dir.Write("communication/com.0.xml", "");  // now unreadable
  searcher.Open({RecordKind::kContact, RecordKind::kNote});
  EXPECT_EQ(Titles("w"), (std::vector<std::string>{"王五"}));
  EXPECT_EQ(Titles("zs"), std::vector<std::string>{});
  EXPECT_EQ(Titles("xz"), (std::vector<std::string>{"行走在路上"}));
  EXPECT_EQ(searcher.Unreadable(), 2);
}

TEST_F(SearchFolder, FindsTheRecordFilesThePanelsOpenAndNoOthers) {
  std::string bytes;
  xml.WriteNote(bytes, 1, "大写的文件名", "2003-5-7 9:4");
  dir.Write("note/N.8.XML", bytes);  // the panel's record 8 on a disk that ignores letter case
  // Nor the temporary files of saves killed midway.
  for (const char* other : {"note/n.08.xml", "note/n.2147483648.xml", "note/n.8.xml.tmp", "note/n..xml",
                            "note/~1a2b-3.saving", "note/.n.8.xml.saving"})
    dir.Write(other, bytes);
  searcher.Open({RecordKind::kNote});
  const std::vector<search::Hit> hits = searcher.Find("dx");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].record->id, 8);
  EXPECT_EQ(searcher.Unreadable(), 0);
}

TEST_F(SearchFolder, TheMatchingLineShowsTheMatchAsWritten) {
  TheCorpus();
  Note(5, 1, "第一行\r\n" + std::string(40, '-') + "前面ＡＢＣ后面" + std::string(80, '=') + "\r\n末行");
  searcher.Open({RecordKind::kNote});
  const struct {
    const char* typed;
    std::string line;
  } cases[] = {
      {"abc", "…" + std::string(26, '-') + "前面【ＡＢＣ】后面" + std::string(56, '=') + "…"},
      {"zy", "【重要】的事"},
      {"dyh", "【第一行】"},
      {"mo", "【末】行"},
  };
  for (const auto& c : cases) {
    const std::vector<search::Hit>& hits = searcher.Find(c.typed);
    ASSERT_FALSE(hits.empty()) << c.typed;
    EXPECT_EQ(search::MatchingLine(*hits.back().record, hits.back().match), c.line) << c.typed;
  }
}

// Where a pinyin match lies: the earliest character it can start at, through as many characters as
// the query spells, in text long enough that a query can spell more characters than fit in a word.
// A pasted page of letters is searched as text, not spelt character by character: spelling
// recurses once a character, and a hundred thousand letters over text that spells them would
// overflow the stack.
TEST(SearchQuery, LettersFarBeyondAnyPinyinAreSearchedAsTextOnly) {
  std::string ahs;
  for (int i = 0; i < 100000; ++i) ahs += "啊";
  search::Match match;
  EXPECT_FALSE(search::Query(std::string(100000, 'a')).FindIn(ahs, match));
  EXPECT_TRUE(search::Query(std::string(100000, 'a')).FindIn(std::string(100001, 'a'), match));
  EXPECT_TRUE(search::Query(std::string(1000, 'a')).FindIn(ahs, match));
}

TEST(SearchQuery, PinyinMatchesStartAtTheEarliestCharacterThatSpellsTheQuery) {
  std::string pairs;  // 张三 forty times
  for (int i = 0; i < 40; ++i) pairs += "张三";
  std::string zs;  // zs, 32 times: 64 letters
  for (int i = 0; i < 32; ++i) zs += "zs";
  // 都 reads dou and du: every character spells "d" twice over, and each way meets the same rest.
  std::string dous, ds(70, 'd');
  for (int i = 0; i < 100; ++i) dous += "都";
  const struct {
    std::string text, typed;
    bool found;
    size_t at, length;
  } cases[] = {
      {"关于张三和", "zs", true, 4, 4},
      {"张张张三", "zs", true, 4, 4},
      {"张张张三", "zzzs", true, 0, 8},
      {"长张三", "zhangs", true, 2, 4},  // 长 reads zhang too, but 张 does not spell "s"
      {"长张三", "zz", true, 0, 4},
      {"万里长城", "changcheng", true, 4, 4},  // 长 reads chang as well as zhang
      {"万里长城", "wlcc", true, 0, 8},
      {"张a三", "zs", false, 0, 0},
      {"三张◎三张三", "zs", true, 8, 4},  // a symbol has no reading and breaks the spelling
      {"重要重庆", "zhongyao", true, 0, 4},
      {"重要重庆", "chongq", true, 4, 4},
      {"x" + pairs, zs.substr(0, 63), true, 1, 126},
      {"x" + pairs, zs, true, 1, 128},
      {"x" + pairs, "s" + zs, true, 3, 130},
      {pairs, "zhangsanzhangsanzhangsanzhangsanzhangsanzhangsanzhangsan", true, 0, 28},
      {pairs, "zhangsanzhangsanzhangsanzhangsanzhangsanzhangsanzhangsanzhangsan", true, 0, 32},
      {pairs.substr(0, 60), zs + zs, false, 0, 0},
      // Found, or not, without trying every way of spelling each character again for each start.
      {dous, ds, true, 0, 140},
      {dous, ds + "x", false, 0, 0},
      {dous, ds.substr(0, 40) + "x", false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string folded = search::Fold(c.text);
    // The same with the summary a record keeps of its text: it rules out no match.
    for (const search::PinyinSummary& summary : {search::PinyinSummary(), search::PinyinSummary(folded)}) {
      search::Match match;
      EXPECT_EQ(search::Query(c.typed).FindIn(folded, summary, match), c.found) << c.typed;
      if (!c.found) continue;
      EXPECT_EQ(match.at, c.at) << c.typed;
      EXPECT_EQ(match.length, c.length) << c.typed;
    }
  }
}

// A record's summary rules out the pinyin its characters cannot spell, so that its text is not
// scanned for it; letters as written are still looked for.
TEST(SearchQuery, ASummaryRulesOutOnlyWhatTheTextCannotSpell) {
  const struct {
    const char *text, *summarised, *typed;
    bool found;
  } cases[] = {
      {"张三", "张三", "zs", true},
      {"张三", "张三四", "zhangsan", true},  // the summary of a longer text holding it
      {"张三", "三张", "zs", false},
      {"张三", "张a三", "zs", false},
      {"张三", "张◎三", "zs", false},
      {"张三", "zhangsan", "zs", false},
      {"重", "重", "chong", true},
      {"重", "重", "zhong", true},
      {"吕", "吕", "lu", true},
      {"吕", "吕", "lv", true},
      {"张三 zs", "三张", "zs", true},  // the letters as written
  };
  for (const auto& c : cases) {
    search::Match match;
    EXPECT_EQ(search::Query(c.typed).FindIn(search::Fold(c.text), search::PinyinSummary(search::Fold(c.summarised)),
                                            match),
              c.found)
        << c.text << " " << c.summarised << " " << c.typed;
  }
}

}  // namespace

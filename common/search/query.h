#pragma once
// What the user typed into the search window, ready to be found in folded text (search/fold.h).
// A query matches where its folded characters stand in the text, starting at a character of the
// text (never at the trail byte of a double-byte character). A query of letters (spaces between
// them ignored) also matches Chinese characters by their pinyin: each character takes the start
// of one of its readings, at least its first letter, so "zs", "zhangsan", "zhang san" and
// "zhangs" all find 张三, and a character with several readings matches by any of them; a 'u' of
// the query stands for the 'v' of a reading (lv, lu: 吕).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "search/pinyin_summary.h"

namespace search {

struct Match {
  size_t at = 0, length = 0;  // bytes of the folded text
};

class Query {
 public:
  explicit Query(std::string_view typed);

  bool Empty() const { return plain_.empty(); }
  // The first match in `folded`, the earliest of the plain and the pinyin one; false when none.
  bool FindIn(std::string_view folded, Match& match) const { return FindIn(folded, PinyinSummary(), match); }
  // The same in a text that `summary` (made of the text or of a longer one holding it) stands for.
  bool FindIn(std::string_view folded, const PinyinSummary& summary, Match& match) const;
  // Whether every text this query matches is matched by `earlier` too (it was typed on from it):
  // the search may then look only among the earlier results.
  bool Narrows(const Query& earlier) const;

 private:
  bool FindPlain(std::string_view folded, Match& match) const;
  bool FindPinyin(std::string_view folded, Match& match) const;
  // Whether the characters that `summary` stands for could spell the pinyin: false rules it out.
  bool MaySpell(const PinyinSummary& summary) const;
  // The first character from `from` up to `to` from which the pinyin is spelt (see SpeltFrom).
  bool FirstSpelt(std::string_view folded, size_t from, size_t to, Match& match) const;
  // Whether the pinyin `rest` is spelt by the characters from `pos` on; `end` is past the last one.
  // `unspelt` holds the (pos, rest) already found not to be spelt, by Unspelt(): a character whose
  // readings start alike meets the same rest more than once, and each start of a scan meets the
  // rests of the starts before it.
  bool SpeltFrom(std::string_view folded, size_t pos, std::string_view rest, size_t& end,
                 std::unordered_set<std::uint64_t>& unspelt) const;
  std::uint64_t Unspelt(size_t pos, std::string_view rest) const;

  std::string plain_;   // folded
  std::string pinyin_;  // the letters, when the query is letters and spaces only; else empty
  // For each reading set and each count i of the pinyin's letters spelt so far, bit i + n for every
  // n such that the first n letters of one of the set's readings spell the next n letters. Empty
  // when the pinyin is too long for the bits.
  std::vector<std::uint64_t> onward_;
  const std::uint16_t* setByCode_;
  // The ways one character can spell letters `from` up to `to` of the pinyin: a syllable that
  // starts with them, and what the summary must hold of it (the next letter, or kRead at the end).
  struct Piece {
    size_t from, to;
    int next;
    std::vector<int> syllables;
  };
  std::vector<Piece> pieces_;  // by `from`
};

}  // namespace search

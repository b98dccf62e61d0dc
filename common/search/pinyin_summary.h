#pragma once
// What pinyin a record's text can spell, in brief, made once when the record is read: which
// syllables its Chinese characters read, and for each of them the first letters of the readings of
// the character right after. A query of letters that no chain of those can spell has no pinyin
// match in the record, which is then not scanned for one: typing on from "zhang" to "zhangs" would
// otherwise scan every record that holds "zhang" from that match to its end.
#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

class PinyinSummary {
 public:
  // Stands for any text: it rules no query out.
  PinyinSummary() = default;
  // Of the folded text `folded` (search/fold.h).
  explicit PinyinSummary(std::string_view folded);

  // What `Holds` asks for the last character of a spelling: only that the syllable is read.
  static constexpr int kRead = 26;
  // Whether a character of the text reads `syllable` (search/pinyin.h) and, unless `next` is kRead,
  // the character right after it has a reading that starts with letter 'a' + `next`.
  bool Holds(int syllable, int next) const {
    const size_t bit = static_cast<size_t>(syllable) * 27 + static_cast<size_t>(next);
    return bits_.empty() || (bits_[bit / 64] >> (bit % 64) & 1);
  }

 private:
  std::vector<std::uint64_t> bits_;  // 27 per syllable: one per letter that can follow, then kRead
};

}  // namespace search

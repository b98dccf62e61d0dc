#include "search/pinyin_summary.h"

#include "search/pinyin.h"
#include "text/gbk.h"

namespace search {

PinyinSummary::PinyinSummary(std::string_view folded) {
  const std::vector<std::vector<std::uint16_t>>& syllablesOf = ReadingSetSyllables();
  const std::vector<std::string_view>& syllables = Syllables();
  const std::uint16_t* setByCode = ReadingSetsByCode();
  bits_.assign((syllables.size() * 27 + 63) / 64, 0);
  const auto set = [&](size_t syllable, int next) {
    const size_t bit = syllable * 27 + static_cast<size_t>(next);
    bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  };
  // The characters are walked as the pinyin match walks them: a single byte breaks a spelling.
  std::uint16_t before = 0;  // the reading set of the character before; 0 for none
  for (size_t pos = 0; pos + 1 < folded.size();) {
    const auto lead = static_cast<unsigned char>(folded[pos]);
    if (!gbk::IsLeadByte(lead)) {
      before = 0;
      ++pos;
      continue;
    }
    const std::uint16_t here = setByCode[lead * 256 + static_cast<unsigned char>(folded[pos + 1])];
    for (std::uint16_t syllable : syllablesOf[here]) {
      set(syllable, kRead);
      for (std::uint16_t previous : syllablesOf[before]) set(previous, syllables[syllable][0] - 'a');
    }
    before = here;
    pos += 2;
  }
}

}  // namespace search

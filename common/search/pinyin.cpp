/*
 * Answers reading lookups for double-byte characters from one table, unpacked from two packed
 * strings on first use. The constructor splits the syllable list, decodes the readings cell by
 * cell, then numbers the distinct reading lists. The lookups by character go through CellOf, while
 * ReadingSetsByCode is indexed by the code itself.
 */
#include "search/pinyin.h"

#include <cstring>
#include <map>

namespace search {
namespace {

#include "search/pinyin_table.inc"

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
constexpr int kFirstTrail = 0x40, kTrails = 0xFF - 0x40 - 1;  // 0x7F is no trail byte

// Each lead byte owns a row of 190 cells. Trails above 0x7F move down one to close its gap: after
// lead 0x81, trail 0x7E is cell 62 and 0x80 is cell 63.
int CellOf(unsigned char lead, unsigned char trail) {
  if (lead < 0x81 || lead > 0xFE || trail < kFirstTrail || trail == 0x7F || trail > 0xFE) return -1;
  return (lead - 0x81) * kTrails + (trail - kFirstTrail) - (trail > 0x7F ? 1 : 0);
}

struct Table {
  std::vector<std::vector<std::string_view>> readings;
  std::vector<std::uint32_t> initials;
  std::vector<std::vector<std::string_view>> sets = std::vector<std::vector<std::string_view>>(1);  // 0: none
  std::vector<std::uint16_t> setByCode = std::vector<std::uint16_t>(65536, 0);

  Table() {
    std::vector<std::string_view> syllables;
    const std::string_view all(kSyllables);
    for (size_t from = 0; from < all.size();) {
      size_t to = all.find(' ', from);
      if (to == std::string_view::npos) to = all.size();
      syllables.push_back(all.substr(from, to - from));
      from = to + 1;
    }
    readings.resize(126 * kTrails);
    initials.resize(readings.size());
    size_t cell = 0;
    // A '.' ends the current cell; otherwise two digits in base 64 name one more reading for it,
    // so "BA" is syllable 1 * 64 + 0 = 64. The extra step at the end skips the second digit.
    for (const char* p = kCells; *p && cell < readings.size(); ++p) {
      if (*p == '.') {
        ++cell;
        continue;
      }
      const auto digit = [](char c) { return static_cast<int>(std::strchr(kDigits, c) - kDigits); };
      const std::string_view syllable = syllables[digit(p[0]) * 64 + digit(p[1])];
      readings[cell].push_back(syllable);
      // Needs a syllable that starts with a small letter: 'c' sets bit 2.
      initials[cell] |= 1u << (syllable[0] - 'a');
      ++p;
    }
    std::map<std::vector<std::string_view>, std::uint16_t> setNumbers;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
      for (int trail = kFirstTrail; trail <= 0xFE; ++trail) {
        const int at = CellOf(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
        if (at < 0 || readings[at].empty()) continue;
        // The proposed number is the index the list would get in `sets`; a list seen before keeps
        // its first number.
        const auto [set, added] = setNumbers.emplace(readings[at], static_cast<std::uint16_t>(sets.size()));
        if (added) sets.push_back(readings[at]);
        setByCode[lead * 256 + trail] = set->second;
      }
  }
};

// Built once, on the first call, and kept until the program ends, so references into it stay
// valid.
const Table& TheTable() {
  static const Table table;
  return table;
}

}  // namespace

const std::vector<std::string_view>& ReadingsOf(unsigned char lead, unsigned char trail) {
  static const std::vector<std::string_view> kNone;
  const int cell = CellOf(lead, trail);
  return cell < 0 ? kNone : TheTable().readings[cell];
}

std::uint32_t InitialsOf(unsigned char lead, unsigned char trail) {
  const int cell = CellOf(lead, trail);
  return cell < 0 ? 0 : TheTable().initials[cell];
}

const std::vector<std::vector<std::string_view>>& ReadingSets() { return TheTable().sets; }

const std::uint16_t* ReadingSetsByCode() { return TheTable().setByCode.data(); }

}  // namespace search

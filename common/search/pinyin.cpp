#include "search/pinyin.h"

#include <cstring>

namespace search {
namespace {

#include "search/pinyin_table.inc"

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
constexpr int kFirstTrail = 0x40, kTrails = 0xFF - 0x40 - 1;  // 0x7F is no trail byte

int CellOf(unsigned char lead, unsigned char trail) {
  if (lead < 0x81 || lead > 0xFE || trail < kFirstTrail || trail == 0x7F || trail > 0xFE) return -1;
  return (lead - 0x81) * kTrails + (trail - kFirstTrail) - (trail > 0x7F ? 1 : 0);
}

struct Table {
  std::vector<std::string_view> syllables;
  std::vector<std::vector<std::string_view>> readings;
  std::vector<std::uint32_t> initials;
  // The readings' numbers of all cells one after the other; cell n's are from firstNumber[n] on.
  std::vector<std::uint16_t> numbers;
  std::vector<std::uint32_t> firstNumber;

  Table() {
    const std::string_view all(kSyllables);
    for (size_t from = 0; from < all.size();) {
      size_t to = all.find(' ', from);
      if (to == std::string_view::npos) to = all.size();
      syllables.push_back(all.substr(from, to - from));
      from = to + 1;
    }
    readings.resize(126 * kTrails);
    initials.resize(readings.size());
    firstNumber.assign(readings.size() + 1, 0);
    size_t cell = 0;
    for (const char* p = kCells; *p && cell < readings.size(); ++p) {
      if (*p == '.') {
        firstNumber[++cell] = static_cast<std::uint32_t>(numbers.size());
        continue;
      }
      const auto digit = [](char c) { return static_cast<int>(std::strchr(kDigits, c) - kDigits); };
      const int number = digit(p[0]) * 64 + digit(p[1]);
      const std::string_view syllable = syllables[number];
      readings[cell].push_back(syllable);
      numbers.push_back(static_cast<std::uint16_t>(number));
      initials[cell] |= 1u << (syllable[0] - 'a');
      ++p;
    }
    while (cell < readings.size()) firstNumber[++cell] = static_cast<std::uint32_t>(numbers.size());
  }
};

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

const std::vector<std::string_view>& Syllables() { return TheTable().syllables; }

ReadingNumbers ReadingNumbersOf(unsigned char lead, unsigned char trail) {
  const int cell = CellOf(lead, trail);
  if (cell < 0) return {nullptr, nullptr};
  const Table& table = TheTable();
  const std::uint16_t* numbers = table.numbers.data();
  return {numbers + table.firstNumber[cell], numbers + table.firstNumber[cell + 1]};
}

}  // namespace search

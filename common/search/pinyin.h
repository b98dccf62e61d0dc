#pragma once
// The Mandarin readings of GBK's Chinese characters, without tones, in lower-case ASCII ('v' for
// u with diaeresis); a character with several readings has them all, the most common first.
#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// The readings of the double-byte character `lead`, `trail`; empty for one without any (symbols,
// letters, codes GBK leaves free).
const std::vector<std::string_view>& ReadingsOf(unsigned char lead, unsigned char trail);

// The first letters of the character's readings as a set: bit n for letter 'a' + n.
std::uint32_t InitialsOf(unsigned char lead, unsigned char trail);

// Every syllable that is a reading of some character, numbered from 0.
const std::vector<std::string_view>& Syllables();

// The character's readings as numbers of Syllables(), in the order of ReadingsOf: what a search
// looks up per character once it has worked out per syllable what it needs.
struct ReadingNumbers {
  const std::uint16_t* first;
  const std::uint16_t* last;
  const std::uint16_t* begin() const { return first; }
  const std::uint16_t* end() const { return last; }
};
ReadingNumbers ReadingNumbersOf(unsigned char lead, unsigned char trail);

}  // namespace search

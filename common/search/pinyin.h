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

// Characters with the same readings share a reading set: a search works out per set what it needs
// once, then looks each character's set up by its code. Set 0 has no readings.
const std::vector<std::vector<std::string_view>>& ReadingSets();
// The reading set of each code lead * 256 + trail (65,536 of them).
const std::uint16_t* ReadingSetsByCode();

}  // namespace search

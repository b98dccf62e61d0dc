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

}  // namespace search

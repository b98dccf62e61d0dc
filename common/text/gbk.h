#pragma once
// GBK (code page 936) byte strings are the programs' one text form. A GBK character is a lead
// byte 0x81..0xFE and a trail byte; the trail byte may be 0x5C, the byte of '\\', so code that
// looks for single-byte characters in text steps over double-byte characters with these helpers.
#include <cstddef>
#include <string_view>

namespace gbk {

inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Length in bytes of the character that starts at `pos` (1 or 2).
inline size_t CharLength(std::string_view s, size_t pos) {
  return IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

}  // namespace gbk

#pragma once
// GBK (code page 936) byte strings are the programs' one text form. A GBK character is a lead
// byte 0x81..0xFE and a trail byte; the trail byte may be 0x5C, the byte of '\\', so code that
// looks for single-byte characters in text steps over double-byte characters with these helpers.
#include <cstddef>
#include <string>

namespace gbk {

inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Length in bytes of the character that starts at `pos` (1 or 2).
inline size_t CharLength(const std::string& s, size_t pos) {
  return IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

// Position of the first single-byte character `c` at or after `from`, or npos.
size_t Find(const std::string& s, char c, size_t from = 0);
// Position of the last single-byte character `c`, or npos.
size_t FindLast(const std::string& s, char c);

}  // namespace gbk

/*
 * Both searches walk forward from a character's first byte; a backward scan could take a trail
 * byte for a single-byte character.
 */
#include "text/gbk.h"

namespace gbk {

size_t Find(const std::string& s, char c, size_t from) {
  for (size_t i = from; i < s.size(); i += CharLength(s, i))
    if (s[i] == c) return i;
  return std::string::npos;
}

size_t FindLast(const std::string& s, char c) {
  size_t found = std::string::npos;
  for (size_t i = 0; i < s.size(); i += CharLength(s, i))
    if (s[i] == c) found = i;
  return found;
}

}  // namespace gbk

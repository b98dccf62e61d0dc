#pragma once
// Line helpers shared by the record readers and writers. Tags are matched as plain byte strings,
// case-sensitive, anywhere on a line; GBK text never hides a '<' in a trail byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace records {

namespace word {
template <typename Word>
Word Load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
}  // namespace word

// Whether `tag` stands at `p`, which holds at least as many bytes, compared a word at a time: the
// records' tags are a few bytes long. The words may overlap; none reaches past the tag's last byte.
inline __attribute__((always_inline)) bool TagAt(const char* p, std::string_view tag) {
  using word::Load;
  const char* const t = tag.data();
  const size_t n = tag.size();
  if (n < 4) {
    for (size_t i = 0; i < n; ++i)
      if (p[i] != t[i]) return false;
    return true;
  }
  if (n <= 8)
    return Load<uint32_t>(p) == Load<uint32_t>(t) && Load<uint32_t>(p + n - 4) == Load<uint32_t>(t + n - 4);
  for (size_t i = 0; i + 8 < n; i += 8)
    if (Load<uint64_t>(p + i) != Load<uint64_t>(t + i)) return false;
  return Load<uint64_t>(p + n - 8) == Load<uint64_t>(t + n - 8);
}

// Where `tag` first occurs in `line` at or after `from`; npos when it does not. Faster than a
// general search for the short tags of the records on their short lines: the places holding the
// tag's first two bytes are found sixteen at a time and only those are compared in full.
size_t Find(std::string_view line, std::string_view tag, size_t from = 0);

// The text between the end of the first `open` and the first `close` after it; false when
// either is missing. With "<name>" and "</name>" this finds the value of an element on a line.
// `line` must not show the bytes of `value`.
bool Between(std::string_view line, std::string_view open, std::string_view close, std::string& value);

inline bool Contains(std::string_view line, std::string_view text) {
  return Find(line, text) != std::string_view::npos;
}

// Appends the bytes of `text` as they are.
inline void Put(std::string& out, const std::string& text) { out += text; }

}  // namespace records

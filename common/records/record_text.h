#pragma once
// Line helpers shared by the record readers and writers. Tags are matched as plain byte strings,
// case-sensitive, anywhere on a line; GBK text never hides a '<' in a trail byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace records {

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

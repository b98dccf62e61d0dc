#pragma once
// Line helpers shared by the record readers and writers. Tags are matched as plain byte strings,
// case-sensitive, anywhere on a line; GBK text never hides a '<' in a trail byte.
#include <string>
#include <string_view>

namespace records {

// The text between the end of the first `open` and the first `close` after it; false when
// either is missing. With "<name>" and "</name>" this finds the value of an element on a line.
bool Between(std::string_view line, std::string_view open, std::string_view close,
             std::string& value);

inline bool Contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

// Appends the bytes of `text` as they are.
inline void Put(std::string& out, const std::string& text) { out += text; }

}  // namespace records

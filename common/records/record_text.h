#pragma once
// Line helpers shared by the record readers and writers. Tags are matched as plain byte strings,
// case-sensitive, anywhere on a line; GBK text never hides a '<' in a trail byte.
#include <cstdio>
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

// Writes the bytes of `text` as they are; the file's own errors stay with the caller.
void Put(std::FILE* file, const std::string& text);

}  // namespace records

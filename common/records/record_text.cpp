#include "records/record_text.h"

#include <cstring>

namespace records {

size_t Find(std::string_view line, std::string_view tag, size_t from) {
  if (tag.empty()) return from <= line.size() ? from : std::string_view::npos;
  if (from > line.size() || line.size() - from < tag.size()) return std::string_view::npos;
  const char* const begin = line.data();
  const char* const last = begin + (line.size() - tag.size());  // the last place a tag can start
  for (const char* p = begin + from; p <= last; ++p) {
    p = static_cast<const char*>(std::memchr(p, tag[0], static_cast<size_t>(last - p) + 1));
    if (!p) break;
    size_t i = 1;
    while (i < tag.size() && p[i] == tag[i]) ++i;
    if (i == tag.size()) return static_cast<size_t>(p - begin);
  }
  return std::string_view::npos;
}

bool Between(std::string_view line, std::string_view open, std::string_view close, std::string& value) {
  const size_t start = Find(line, open);
  if (start == std::string_view::npos) return false;
  const size_t from = start + open.size();
  const size_t end = Find(line, close, from);
  if (end == std::string_view::npos) return false;
  value.assign(line.data() + from, end - from);
  return true;
}

}  // namespace records

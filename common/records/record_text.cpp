#include "records/record_text.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace records {

namespace {

// Sixteen places at a time: a place is a candidate when it holds the tag's first two bytes (the
// '<' of a closing tag is no candidate for an opening one), and only candidates are compared in
// full. Every build targets x86-64, where SSE2 is always there. A block is loaded only where all
// its sixteen bytes, and the one after them, lie inside the line.
inline size_t FindTag(std::string_view line, std::string_view tag, size_t from) {
  if (tag.empty()) return from <= line.size() ? from : std::string_view::npos;
  if (from > line.size() || line.size() - from < tag.size()) return std::string_view::npos;
  const char* const begin = line.data();
  const char* const last = begin + (line.size() - tag.size());  // the last place a tag can start
  const char* p = begin + from;
  if (tag.size() >= 2) {
    const __m128i first = _mm_set1_epi8(tag[0]), second = _mm_set1_epi8(tag[1]);
    const auto candidates = [&](const char* at) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
      return static_cast<unsigned>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
    };
    const auto firstMatch = [&](const char* at, unsigned places) -> const char* {
      for (; places; places &= places - 1) {
        const char* q = at + __builtin_ctz(places);  // bit i is place i
        if (TagAt(q, tag)) return q;
      }
      return nullptr;
    };
    for (; last - p >= 15; p += 16)
      if (const char* q = firstMatch(p, candidates(p))) return static_cast<size_t>(q - begin);
    if (p > last) return std::string_view::npos;
    // Fewer than sixteen places are left: the block that ends at the last place, without the
    // places before `p` that it covers again.
    if (last - begin >= 15) {
      const char* at = last - 15;
      const char* q = firstMatch(at, candidates(at) >> (p - at) << (p - at));
      return q ? static_cast<size_t>(q - begin) : std::string_view::npos;
    }
  }
  for (; p <= last; ++p)
    if (p[0] == tag[0] && TagAt(p, tag)) return static_cast<size_t>(p - begin);
  return std::string_view::npos;
}

}  // namespace

size_t Find(std::string_view line, std::string_view tag, size_t from) { return FindTag(line, tag, from); }

namespace {

// Where the writers put a value's tags: `open` right after the line's leading tabs, `close` at
// the line's end with no byte like its first one between them. When `open` and `close` stand
// there they are the first occurrences that a search would find; npos otherwise.
size_t WrittenStart(std::string_view line, std::string_view open) {
  size_t lead = 0;
  while (lead < line.size() && line[lead] == '\t') ++lead;
  if (open.empty() || open[0] == '\t' || line.size() - lead < open.size() || !TagAt(line.data() + lead, open))
    return std::string_view::npos;
  return lead;  // no earlier place holds `open`: it does not begin with a tab
}
size_t WrittenEnd(std::string_view line, std::string_view close, size_t from) {
  if (close.empty() || line.size() < from + close.size()) return std::string_view::npos;
  const size_t end = line.size() - close.size();
  if (!TagAt(line.data() + end, close) || std::memchr(line.data() + from, close[0], end - from))
    return std::string_view::npos;
  return end;
}

}  // namespace

bool Between(std::string_view line, std::string_view open, std::string_view close, std::string& value) {
  size_t start = WrittenStart(line, open);
  if (start == std::string_view::npos) start = FindTag(line, open, 0);
  if (start == std::string_view::npos) return false;
  const size_t from = start + open.size();
  size_t end = WrittenEnd(line, close, from);
  if (end == std::string_view::npos) end = FindTag(line, close, from);
  if (end == std::string_view::npos) return false;
  // Not assign(): its general case costs more than the value's copy. `line` never shows `value`.
  value.clear();
  value.append(line.data() + from, end - from);
  return true;
}

}  // namespace records

// Line index and bookmark lists: a head, eight lines per card, a tail with the writer's marker.
#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "records/doctype_urls.h"
#include "records/record_text.h"
#include "records/xml.h"

using records::Between;
using records::Contains;

namespace {

constexpr std::string_view kFieldIndent = "\t\t", kLineEnd = "\r\n";
constexpr std::string_view kLinkLine = "\t<link>\r\n", kLinkEndLine = "\t</link>\r\n";

// The '<', CR and LF bytes of the sixteen bytes at `p`, bit i for byte i. Every build targets
// x86-64, where SSE2 is always there.
unsigned Stops16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i lt = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('<'));
  const __m128i cr = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'));
  const __m128i lf = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(lt, _mm_or_si128(cr, lf))));
}

// The first '<', CR or LF in [p, end), or end: a value as written ends at the '<' of its closing
// tag, and never holds a line end.
inline __attribute__((always_inline)) const char* ValueEnd(const char* p, const char* end) {
  for (; end - p >= 16; p += 16)
    if (const unsigned stops = Stops16(p)) return p + __builtin_ctz(stops);
  for (; p < end; ++p)
    if (*p == '<' || *p == '\r' || *p == '\n') return p;
  return end;
}

// Takes `text` at `p` when it stands there, whole before `end`.
inline __attribute__((always_inline)) bool Take(const char*& p, const char* end, std::string_view text) {
  if (static_cast<size_t>(end - p) < text.size() || !records::TagAt(p, text)) return false;
  p += text.size();
  return true;
}

// The line of field `F` as written, from `p` on, its value into `value`. One function per field,
// so that each tag is compared as the constant it is.
template <size_t F>
bool TakeWrittenField(const char*& p, const char* end, std::string_view& value) {
  constexpr LineIndexField field = kLineIndexFields[F];
  if (!Take(p, end, kFieldIndent) || !Take(p, end, field.open)) return false;
  const char* const start = p;
  p = ValueEnd(p, end);
  value = std::string_view(start, static_cast<size_t>(p - start));
  return Take(p, end, field.close) && Take(p, end, kLineEnd);
}

template <size_t... F>
bool TakeWrittenFields(const char*& p, const char* end, std::string_view* values, std::index_sequence<F...>) {
  return (TakeWrittenField<F>(p, end, values[F]) && ...);
}

// Copies `text` to `p` and moves `p` past it.
inline __attribute__((always_inline)) void Put(char*& p, std::string_view text) {
  std::memcpy(p, text.data(), text.size());
  p += text.size();
}

// The lines of an entry as written, to `p`, which has room for them. One step per field, so that
// each tag is copied as the constant it is.
template <size_t... F>
void PutWrittenEntry(char*& p, const LineIndexEntry& e, std::index_sequence<F...>) {
  Put(p, kLinkLine);
  ((Put(p, kFieldIndent), Put(p, kLineIndexFields[F].open), Put(p, e.*kLineIndexFields[F].value),
    Put(p, kLineIndexFields[F].close), Put(p, kLineEnd)),
   ...);
  Put(p, kLinkEndLine);
}

}  // namespace

// Each line as the writer writes it is the line the general reader reads, and its value the one
// Between finds: the open tag stands right after the indent, so no earlier place holds it; the
// value holds no '<', so the first close tag after it is the one right behind it; and every line
// ends with CR LF, which the line reader takes as one terminator.
size_t XML::ReadWrittenLineIndexEntry(std::string_view bytes, LineIndexEntry& entry) {
  constexpr size_t kCount = std::size(kLineIndexFields);
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  std::string_view values[kCount];
  if (!Take(p, end, kLinkLine) || !TakeWrittenFields(p, end, values, std::make_index_sequence<kCount>()) ||
      !Take(p, end, kLinkEndLine))
    return 0;
  for (size_t f = 0; f < kCount; ++f) {
    std::string& value = entry.*kLineIndexFields[f].value;
    value.clear();  // not assign(): its general case costs more than the copy
    value.append(values[f]);
  }
  return static_cast<size_t>(p - bytes.data());
}

bool XML::WriteLineIndexHead(std::string& out, const std::string& title, const std::string& keyword) {
  std::string text = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<!DOCTYPE lineindex SYSTEM \"";
  text += kLineIndexDoctypeUrl;
  text += "\">\r\n";
  // The keyword gets its own line right after the title, because ReadLineIndexHead looks for it
  // there.
  text += "\r\n\r\n<lineindex>\r\n\t<title>" + title + "</title>\r\n\t<keyword>" + keyword + "</keyword>\r\n";
  records::Put(out, text);
  return true;
}

// Straight into `out`, without a temporary and without growing `out` piece by piece: a list of
// 100,000 entries is written whole at every change.
bool XML::WriteLineIndexEntry(std::string& out, const LineIndexEntry& e) {
  size_t size = kLinkLine.size() + kLinkEndLine.size();
  for (const LineIndexField& f : kLineIndexFields)
    size += kFieldIndent.size() + f.open.size() + (e.*f.value).size() + f.close.size() + kLineEnd.size();
  const size_t at = out.size();
  out.resize(at + size);
  char* p = &out[at];
  PutWrittenEntry(p, e, std::make_index_sequence<std::size(kLineIndexFields)>());
  return true;
}

bool XML::WriteLineIndexTail(std::string& out) {
  records::Put(out, "</lineindex>\r\n\t\t\t\t<!-- VOSK.LINEINDEX.WRITE -->");
  return true;
}

bool XML::ReadLineIndexEntry(LineReader& reader, LineIndexEntry& entry) {
  if (const size_t size = ReadWrittenLineIndexEntry(reader.Ahead(), entry)) {
    reader.SkipCrLfLines(size);
    return true;
  }
  std::string_view line;
  do {
    if (!reader.ReadLine(line)) return false;
  } while (!Contains(line, "<link>"));
  return ReadLineIndexFields([&](std::string_view& next) { return reader.ReadLine(next); }, entry);
}

#include "search/fold.h"

#include "text/gbk.h"

namespace search {
namespace {

char LowerAscii(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// The folded character of the double-byte character `lead`, `trail`; 0 when it folds to itself.
char FoldedDoubleByte(unsigned char lead, unsigned char trail) {
  if (lead == 0xA1 && trail == 0xA1) return ' ';
  // A3 A4 is the yuan sign and A3 FE the overline: neither is a wide '$' or '~'.
  if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFD && trail != 0xA4) return LowerAscii(trail - 0x80);
  return 0;
}

size_t FoldedLength(std::string_view text, size_t pos, size_t& length) {
  length = gbk::IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
  if (length == 1) return 1;
  return FoldedDoubleByte(static_cast<unsigned char>(text[pos]), static_cast<unsigned char>(text[pos + 1]))
             ? 1
             : 2;
}

}  // namespace

void FoldInto(std::string& out, std::string_view text) {
  out.reserve(out.size() + text.size());
  for (size_t pos = 0; pos < text.size();) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (!gbk::IsLeadByte(c) || pos + 1 == text.size()) {
      out += LowerAscii(c);
      ++pos;
      continue;
    }
    const auto trail = static_cast<unsigned char>(text[pos + 1]);
    if (const char folded = FoldedDoubleByte(c, trail))
      out += folded;
    else
      out.append(text.data() + pos, 2);
    pos += 2;
  }
}

size_t OffsetBeforeFolding(std::string_view text, size_t foldedOffset) {
  size_t pos = 0, folded = 0;
  while (pos < text.size() && folded < foldedOffset) {
    size_t length;
    folded += FoldedLength(text, pos, length);
    pos += length;
  }
  return pos;
}

}  // namespace search

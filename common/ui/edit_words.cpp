#include "ui/edit_words.h"

#include <algorithm>

namespace ui {
namespace {

enum class Kind { kBlank, kWide, kOther };

Kind KindOf(wchar_t c) {
  if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000) return Kind::kBlank;
  // From the CJK radicals to the end of the Hangul syllables, the surrogates (characters beyond
  // the first plane), and the full-width forms.
  if ((c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0xFF00 && c <= 0xFFEF))
    return Kind::kWide;
  return Kind::kOther;
}

}  // namespace

size_t WordBefore(const std::wstring& text, size_t pos) {
  pos = std::min(pos, text.size());
  while (pos > 0 && KindOf(text[pos - 1]) == Kind::kBlank) --pos;
  if (pos == 0) return 0;
  const Kind kind = KindOf(text[pos - 1]);
  while (pos > 0 && KindOf(text[pos - 1]) == kind) --pos;
  return pos;
}

size_t WordAfter(const std::wstring& text, size_t pos) {
  pos = std::min(pos, text.size());
  if (pos < text.size() && KindOf(text[pos]) != Kind::kBlank) {
    const Kind kind = KindOf(text[pos]);
    while (pos < text.size() && KindOf(text[pos]) == kind) ++pos;
  }
  while (pos < text.size() && KindOf(text[pos]) == Kind::kBlank) ++pos;
  return pos;
}

void WordAround(const std::wstring& text, size_t pos, size_t& from, size_t& to) {
  pos = std::min(pos, text.size());
  from = to = pos;
  // The word under the pointer, or else the one that ends at it.
  const size_t at = pos < text.size() && KindOf(text[pos]) != Kind::kBlank ? pos
                    : pos > 0 && KindOf(text[pos - 1]) != Kind::kBlank  ? pos - 1
                                                                         : text.size();
  if (at == text.size()) return;
  const Kind kind = KindOf(text[at]);
  from = at;
  to = at + 1;
  while (from > 0 && KindOf(text[from - 1]) == kind) --from;
  while (to < text.size() && KindOf(text[to]) == kind) ++to;
}

}  // namespace ui

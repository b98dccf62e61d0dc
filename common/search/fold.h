#pragma once
// The form in which the search compares GBK text: ASCII capitals become small letters, the
// full-width forms of ASCII (GBK A3 A1 .. A3 FD, the yuan sign A3 A4 aside) their half-width
// characters, the ideographic space a space. Each character folds to exactly one character, so
// the n-th character of the folded text stands for the n-th character of the text.
#include <string>
#include <string_view>

namespace search {

// Appends the folded form of `text` to `out`.
void FoldInto(std::string& out, std::string_view text);

inline std::string Fold(std::string_view text) {
  std::string out;
  FoldInto(out, text);
  return out;
}

// The byte offset in `text` of the character that stands at `foldedOffset` in its folded form.
size_t OffsetBeforeFolding(std::string_view text, size_t foldedOffset);

}  // namespace search

// A search query (the input up to its first NUL) looked for in a text (the rest), as the search
// window does: folded, with the pinyin summary of the text. A match must lie within the text, the
// summary must never rule out a match the text holds, and a query typed on from another must find
// nothing the other does not.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "search/fold.h"
#include "search/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [typed, text] = TwoInputs(data, size);
  const search::Query query(typed);
  const std::string folded = search::Fold(text);
  search::Match match;
  const bool found = !query.Empty() && query.FindIn(folded, search::PinyinSummary(folded), match);
  Reached(!query.Empty());
  search::Match unsummarised;
  if (!query.Empty() && found != query.FindIn(folded, unsummarised)) std::abort();
  if (found && (match.at > folded.size() || match.length > folded.size() - match.at)) std::abort();
  if (typed.size() > 1) {
    const search::Query shorter(typed.substr(0, typed.size() - 1));
    search::Match earlier;
    if (found && query.Narrows(shorter) && !shorter.FindIn(folded, search::PinyinSummary(folded), earlier))
      std::abort();
  }
  return 0;
}

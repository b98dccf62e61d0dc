#include "search/searcher.h"

#include "search/fold.h"
#include "text/gbk.h"

namespace search {
namespace {

constexpr size_t kBytesBefore = 30, kBytesAfter = 60;

}  // namespace

void Searcher::Open(const std::vector<RecordKind>& scope) {
  scope_ = scope;
  for (RecordKind kind : scope_) store_.Refresh(kind);
  last_ = Query("");
  hits_.clear();
}

const std::vector<Hit>& Searcher::Find(std::string_view typed) {
  Query query(typed);
  if (query.Narrows(last_)) {
    std::vector<Hit> narrowed;
    // Where the query typed on matches, the last one did too: no match starts before the last one.
    for (const Hit& hit : hits_)
      if (Match m; query.FindIn(std::string_view(hit.record->folded).substr(hit.match.at), m))
        narrowed.push_back({hit.record, {hit.match.at + m.at, m.length}});
    hits_ = std::move(narrowed);
  } else {
    hits_.clear();
    if (!query.Empty())
      for (RecordKind kind : scope_)
        for (const SearchRecord& record : store_.Records(kind))
          if (Match m; query.FindIn(record.folded, m)) hits_.push_back({&record, m});
  }
  last_ = std::move(query);
  return hits_;
}

int Searcher::Unreadable() const {
  int count = 0;
  for (RecordKind kind : scope_) count += store_.Unreadable(kind);
  return count;
}

std::string MatchingLine(const SearchRecord& record, const Match& match) {
  const std::string& text = record.text;
  const size_t at = OffsetBeforeFolding(text, match.at);
  const size_t end = OffsetBeforeFolding(text, match.at + match.length);
  size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
  lineStart = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
  // Characters are walked from the line's start: only there is a character known to begin.
  size_t from = lineStart;
  while (at - from > kBytesBefore) from += gbk::CharLength(text, from);
  size_t to = end;
  while (to < text.size() && text[to] != '\r' && text[to] != '\n' && to - end < kBytesAfter)
    to += gbk::CharLength(text, to);
  return (from > lineStart ? "…" : "") + text.substr(from, at - from) + "【" + text.substr(at, end - at) + "】" +
         text.substr(end, to - end) + (to < text.size() && text[to] != '\r' && text[to] != '\n' ? "…" : "");
}

}  // namespace search

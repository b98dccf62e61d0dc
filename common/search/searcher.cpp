#include "search/searcher.h"

#include <algorithm>
#include <thread>

#include "search/fold.h"
#include "text/gbk.h"
#include "texts/core_texts.h"

namespace search {
namespace {

constexpr size_t kBytesBefore = 30, kBytesAfter = 60;
// Below this many records one core answers a key faster than starting threads would.
constexpr size_t kRecordsPerThread = 2000;

// A record to look in, from where in its folded text.
struct Candidate {
  const SearchRecord* record;
  size_t from;
};

// The candidates that `query` matches, in their order. A key stroke must answer at once however
// many records there are, so the candidates are shared out among the machine's cores.
std::vector<Hit> Matching(const Query& query, const std::vector<Candidate>& candidates) {
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t parts = std::clamp<size_t>(candidates.size() / kRecordsPerThread, 1, std::min<size_t>(cores, 8));
  std::vector<std::vector<Hit>> found(parts);
  const auto matchPart = [&](size_t part) {
    const size_t end = candidates.size() * (part + 1) / parts;
    for (size_t i = candidates.size() * part / parts; i < end; ++i) {
      const SearchRecord& r = *candidates[i].record;
      const size_t from = candidates[i].from;
      if (Match m; query.FindIn(std::string_view(r.folded).substr(from), r.summary, m))
        found[part].push_back({&r, {from + m.at, m.length}});
    }
  };
  std::vector<std::thread> helpers;
  for (size_t part = 1; part < parts; ++part) helpers.emplace_back(matchPart, part);
  matchPart(0);
  for (std::thread& t : helpers) t.join();
  std::vector<Hit> hits = std::move(found[0]);
  for (size_t part = 1; part < parts; ++part) hits.insert(hits.end(), found[part].begin(), found[part].end());
  return hits;
}

}  // namespace

void Searcher::Open(const std::vector<RecordKind>& scope) {
  scope_ = scope;
  for (RecordKind kind : scope_) store_.Refresh(kind);
  last_ = Query("");
  hits_.clear();
}

const std::vector<Hit>& Searcher::Find(std::string_view typed) {
  Query query(typed);
  std::vector<Candidate> candidates;
  if (query.Narrows(last_)) {
    // Where the query typed on matches, the last one did too: no match starts before the last one.
    for (const Hit& hit : hits_) candidates.push_back({hit.record, hit.match.at});
  } else if (!query.Empty()) {
    for (RecordKind kind : scope_)
      for (const SearchRecord& record : store_.Records(kind)) candidates.push_back({&record, 0});
  }
  hits_ = Matching(query, candidates);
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
  const bool cutAtStart = from > lineStart;
  const bool cutAtEnd = to < text.size() && text[to] != '\r' && text[to] != '\n';
  return (cutAtStart ? core_texts::kLineCut : "") + text.substr(from, at - from) + core_texts::kMatchOpen +
         text.substr(at, end - at) + core_texts::kMatchClose + text.substr(end, to - end) +
         (cutAtEnd ? core_texts::kLineCut : "");
}

}  // namespace search

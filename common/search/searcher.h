#pragma once
// The search as the window runs it: the records of its scope read once when it opens (and only
// changed files at the next opening), then every key stroke's query run over them in memory. A
// query typed on from the last one looks only among the last results.
#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "search/record_store.h"

namespace search {

struct Hit {
  const SearchRecord* record;
  Match match;  // in the record's folded text
};

class Searcher {
 public:
  // Brings the records of `scope` up to date with the disk; the last results are forgotten.
  void Open(const std::vector<RecordKind>& scope);
  // The records of the scope that match `typed`, in the order of the scope and of each kind's
  // records, each with its first match. None for an empty query.
  const std::vector<Hit>& Find(std::string_view typed);
  // Files of the scope that could not be read.
  int Unreadable() const;

 private:
  RecordStore store_;
  std::vector<RecordKind> scope_;
  Query last_{""};
  std::vector<Hit> hits_;
};

// The line of the record's text that holds the match, cut to a few dozen characters around it,
// with the match set off by 【 and 】.
std::string MatchingLine(const SearchRecord& record, const Match& match);

}  // namespace search

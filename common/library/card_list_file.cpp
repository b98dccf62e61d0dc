#include "library/card_list_file.h"

#include <string_view>

#include "config/line_reader.h"
#include "files/files.h"
#include "records/record_text.h"
#include "services/quiet_services.h"

namespace library {

ListState ReadCardList(const std::string& path, CardList& list, std::string* kept) {
  list = CardList();
  std::string read;
  std::string& bytes = kept ? *kept : read;
  if (!files::ReadWhole(path, bytes))
    return files::Exists(path) ? ListState::kUnreadable : ListState::kMissing;
  QuietPrompts silent;  // the store tells the user itself, after the lock is let go
  FixedClock noClock;
  XML xml(noClock, silent);
  LineReader reader{std::string_view(bytes)};
  if (!xml.ReadLineIndexHead(reader, list.head)) return ListState::kUnreadable;
  const auto next = [&](std::string_view& line) { return reader.ReadLine(line); };
  for (std::string_view line; reader.ReadLine(line);) {
    if (records::Contains(line, "</lineindex>")) return ListState::kRead;
    if (!records::Contains(line, "<link>")) continue;
    if (!xml.ReadLineIndexFields(next, list.entries.emplace_back())) return ListState::kUnreadable;
  }
  return ListState::kUnreadable;  // no end line: cut short
}

std::string CardListBytes(XML& xml, const CardList& list) {
  size_t size = 512 + list.head.title.size() + list.head.keyword.size();
  for (const LineIndexEntry& e : list.entries)
    size += 140 + e.name.size() + e.url.size() + e.className.size() + e.date.size() + e.keyword.size() +
            e.source.size();
  std::string bytes;
  bytes.reserve(size);
  xml.WriteLineIndexHead(bytes, list.head.title, list.head.keyword);
  for (const LineIndexEntry& e : list.entries) xml.WriteLineIndexEntry(bytes, e);
  xml.WriteLineIndexTail(bytes);
  return bytes;
}

}  // namespace library

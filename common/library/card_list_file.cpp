#include "library/card_list_file.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "config/line_reader.h"
#include "files/files.h"
#include "library/block_lines.h"
#include "records/record_text.h"
#include "services/quiet_services.h"

namespace library {

namespace {

// The entries whose size tells how much room the list takes, and the room given beyond that.
constexpr size_t kSampledEntries = 64;
constexpr double kRoomBeyondSample = 1.25;

// Whether nothing but blank lines and comments (the writer's own mark) follows the list's end
// line: anything else there (another list glued on, a file written over the end of a longer one)
// would be lost when the list is written back, so such a list does not count as read.
template <class Lines>
ListState NothingAfterTheEnd(Lines& reader) {
  for (std::string_view line; reader.ReadLine(line);) {
    const size_t first = line.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) continue;
    const size_t last = line.find_last_not_of(" \t\r\n");
    const std::string_view text = line.substr(first, last - first + 1);
    const bool comment = text.size() >= 7 && text.substr(0, 4) == "<!--" && text.substr(text.size() - 3) == "-->";
    if (!comment) return ListState::kUnreadable;
  }
  return ListState::kRead;
}

// The head, the entries and the end line from `reader` (a LineReader or BlockLines over a file of
// `fileSize` bytes). An entry as the writer writes it is taken whole from the bytes the reader
// holds; any other line by line.
template <class Lines>
ListState ReadEntries(Lines& reader, size_t fileSize, CardList& list) {
  QuietPrompts silent;  // the store tells the user itself, after the lock is let go
  FixedClock noClock;
  XML xml(noClock, silent);
  if (!XML::ReadLineIndexHead(reader, list.head)) return ListState::kUnreadable;
  size_t entryBytes = 0;  // from the first entry on
  const auto next = [&](std::string_view& line) {
    if (!reader.ReadLine(line)) return false;
    entryBytes += line.size() + reader.Terminator().size();
    return true;
  };
  for (std::string_view line;;) {
    if (const size_t taken = XML::ReadWrittenLineIndexEntry(reader.Ahead(), list.entries.emplace_back())) {
      reader.SkipCrLfLines(taken);
      entryBytes += taken;
      MakeRoomOnceSampled(list.entries, entryBytes, fileSize);
      continue;
    }
    list.entries.pop_back();
    if (!next(line)) return ListState::kUnreadable;  // no end line: cut short
    if (records::Contains(line, "</lineindex>")) return NothingAfterTheEnd(reader);
    if (!records::Contains(line, "<link>")) continue;
    if (!xml.ReadLineIndexFields(next, list.entries.emplace_back())) return ListState::kUnreadable;
    MakeRoomOnceSampled(list.entries, entryBytes, fileSize);
  }
}

}  // namespace

void MakeRoomOnceSampled(std::vector<LineIndexEntry>& entries, size_t entryBytes, size_t fileSize) {
  if (entries.size() != kSampledEntries) return;
  const double perEntry = static_cast<double>(entryBytes) / kSampledEntries;
  entries.reserve(
      std::min(static_cast<size_t>(fileSize / perEntry * kRoomBeyondSample), fileSize / kShortestEntry));
}

ListState ReadCardListBytes(std::string_view bytes, CardList& list) {
  list = CardList();
  LineReader reader(bytes);
  return ReadEntries(reader, bytes.size(), list);
}

ListState ReadCardList(const std::string& path, CardList& list, std::string* kept) {
  list = CardList();
  const auto missing = [&] { return files::Exists(path) ? ListState::kUnreadable : ListState::kMissing; };
  if (kept) return files::ReadWhole(path, *kept) ? ReadCardListBytes(*kept, list) : missing();
  // Read in blocks: the bytes of a long list are never held whole beside its entries.
  const files::File file = files::OpenForRead(path);
  if (!file) return missing();
  const size_t size = SizeFromStart(file.get());
  BlockLines reader(file.get());
  const ListState state = ReadEntries(reader, size, list);
  return std::ferror(file.get()) ? ListState::kUnreadable : state;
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

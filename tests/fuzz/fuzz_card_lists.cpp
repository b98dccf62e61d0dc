// Libroset's rewrite of a line index or bookmark list after a card was saved under a new name:
// the list is read, the entries naming the card follow it and the list is written back. A list
// it writes must read back whole, every entry that did not name the card as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/files.h"
#include "fuzz_input.h"
#include "libroset/card_lists.h"

namespace {

// The entries of the list at `path`; `head` false when it has none (or cannot be read).
std::vector<LineIndexEntry> EntriesOf(XML& xml, const std::string& path, bool& head) {
  std::string bytes;
  head = files::ReadWhole(path, bytes);
  LineReader reader{std::string_view(bytes)};
  LineIndexHead h;
  head = head && xml.ReadLineIndexHead(reader, h);
  std::vector<LineIndexEntry> entries;
  for (LineIndexEntry entry; head && xml.ReadLineIndexEntry(reader, entry);) entries.push_back(entry);
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  const std::string path = WriteInputFile("bookmark.list", Input(data, size));
  bool head = false;
  const std::vector<LineIndexEntry> old = EntriesOf(fuzz.xml, path, head);
  Reached(head);
  // The card that moves: the url of the list's first entry when it has one.
  const lib::RenamedCard card{old.empty() ? "lib\\a.datum.1.xml" : old[0].url, "lib\\b.datum.1.xml", "新", "类"};
  if (lib::FollowRename(fuzz.xml, path, card) != lib::FollowResult::kUpdated) return 0;
  bool headAfter = false;
  const std::vector<LineIndexEntry> now = EntriesOf(fuzz.xml, path, headAfter);
  if (!headAfter || now.size() != old.size()) std::abort();
  for (size_t i = 0; i < old.size(); ++i)
    if (now[i].date != old[i].date || now[i].keyword != old[i].keyword || now[i].source != old[i].source ||
        (now[i].url != card.newUrl &&
         (now[i].url != old[i].url || now[i].name != old[i].name || now[i].className != old[i].className)))
      std::abort();
  return 0;
}

// The library store over a line index from anywhere: one card is listed, renamed and renamed
// back. A list the store cannot read whole stays byte for byte as it was after every change; one
// it reads is written back whole, every entry of another card kept as it was and in its place.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/files.h"
#include "fuzz_input.h"
#include "library/card_list_file.h"
#include "library/folder_paths.h"
#include "library/library_store.h"

namespace {

const std::string kIndex = "lib\\_ _SETS_ _\\lineindex.list";
const std::string kCard = "lib\\a.datum.1.xml", kRenamed = "lib\\b.datum.1.xml";

bool SameEntry(const LineIndexEntry& a, const LineIndexEntry& b) {
  return a.name == b.name && a.url == b.url && a.className == b.className && a.date == b.date &&
         a.keyword == b.keyword && a.source == b.source;
}

// The entries of the list now, which must read whole.
std::vector<LineIndexEntry> ReadBack() {
  library::CardList list;
  if (library::ReadCardList(kIndex, list) != library::ListState::kRead) std::abort();
  return list.entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  static const bool made = (WorkFolder(), ::mkdir("lib", 0700) == 0 && ::mkdir("lib/_ _SETS_ _", 0700) == 0);
  if (!made) std::abort();
  files::RemoveFile(kRenamed);
  WriteInputFile("lib\\a.datum.1.xml", "<card/>");
  const std::string input(Input(data, size));
  WriteInputFile(kIndex, input);
  library::LibraryStore store(fuzz.xml, "lib\\", files::CurrentDirectory(), {"t", "k"});

  library::CardList before;
  const bool readable = library::ReadCardList(kIndex, before) == library::ListState::kRead;
  Reached(readable);
  const library::Result listed = store.ListCard({"a", kCard, "", "", "", ""});
  const library::Result renamed = store.RenameCard(kCard, kRenamed, "<card/>", "b", "");
  const library::Result back = store.RenameCard(kRenamed, kCard, "<card/>", "a", "");
  if (!readable) {
    std::string after;
    if (listed.outcome != library::Outcome::kUnreadable || renamed.outcome != library::Outcome::kUnreadable ||
        !files::ReadWhole(kIndex, after) || after != input || !files::Exists(kCard))
      std::abort();
    return 0;
  }
  if (!listed || !renamed || !back) std::abort();
  // Every entry that named another card is as it was, in its order; the card is listed under
  // its name. (An entry of a card at the new name whose file is gone is dropped by the rename.)
  const std::string here = files::CurrentDirectory();
  const auto others = [&](const std::vector<LineIndexEntry>& entries) {
    std::vector<LineIndexEntry> rest;
    for (const LineIndexEntry& e : entries)
      if (!library::SamePath(e.url, kCard, here) && !library::SamePath(e.url, kRenamed, here))
        rest.push_back(e);
    return rest;
  };
  const std::vector<LineIndexEntry> after = ReadBack(), kept = others(before.entries), now = others(after);
  if (kept.size() != now.size() || now.size() == after.size()) std::abort();
  for (size_t i = 0; i < kept.size(); ++i)
    if (!SameEntry(kept[i], now[i])) std::abort();
  for (const LineIndexEntry& e : after)
    if (library::SamePath(e.url, kCard, here) && e.url != kCard) std::abort();
  return 0;
}

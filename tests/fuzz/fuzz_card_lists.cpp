// A card moved through the library store while the bookmark list holds anything at all (the
// input): a list that does not read whole is never written over, and one that follows the card
// reads back whole, every entry that did not name the card as it was.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/files.h"
#include "fuzz_input.h"
#include "library/card_list_file.h"
#include "library/folder_paths.h"
#include "library/library_store.h"

namespace {

const char kOld[] = "lib\\a.datum.1.xml";
const char kNew[] = "lib\\b.datum.1.xml";

bool Same(const LineIndexEntry& a, const LineIndexEntry& b) {
  return a.name == b.name && a.url == b.url && a.className == b.className && a.date == b.date &&
         a.keyword == b.keyword && a.source == b.source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  static const std::string program = [] {
    const std::string folder = WorkFolder();
    std::filesystem::create_directories("lib/_ _SETS_ _");
    return folder;
  }();
  std::error_code ignored;
  std::filesystem::remove("lib/b.datum.1.xml", ignored);
  std::filesystem::remove("lib/_ _SETS_ _/lineindex.list", ignored);
  WriteInputFile(kOld, "a card");
  const std::string path = WriteInputFile("lib\\_ _SETS_ _\\bookmark.list", Input(data, size));
  library::CardList before;
  const library::ListState state = library::ReadCardList(path, before);
  Reached(state == library::ListState::kRead);

  library::LibraryStore store(fuzz.xml, "lib\\", program, LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword});
  const library::Result moved = store.RenameCard(kOld, kNew, "the card again", "新", "类");
  std::string bytes;
  files::ReadWhole(path, bytes);
  if (state != library::ListState::kRead) {
    // Never written over, and the card did not move without its bookmarks.
    if (moved || bytes != std::string(Input(data, size)) || !files::Exists(kOld)) std::abort();
    return 0;
  }
  if (!moved) return 0;
  library::CardList after;
  if (library::ReadCardList(path, after) != library::ListState::kRead || after.entries.size() != before.entries.size())
    std::abort();
  for (size_t i = 0; i < before.entries.size(); ++i) {
    if (library::LowerCase(after.entries[i].url) == library::LowerCase(kOld)) std::abort();
    if (after.entries[i].url != kNew && !Same(after.entries[i], before.entries[i])) std::abort();
  }
  return 0;
}

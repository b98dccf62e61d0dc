// The line index kept while another program changes it: the input up to its first NUL is the
// list as loaded, the rest the list another program wrote meanwhile. Edited here (an entry
// dropped, one changed, one added) and saved, the store merges both; the list it then says the
// file holds must be what a fresh load of the file reads.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "library/line_index_store.h"

namespace {

bool Same(const LineIndexEntry& a, const LineIndexEntry& b) {
  return a.name == b.name && a.url == b.url && a.className == b.className && a.date == b.date &&
         a.keyword == b.keyword && a.source == b.source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  const auto [loaded, theirs] = TwoInputs(data, size);
  const std::string path = WriteInputFile("lineindex.list", loaded);
  library::LineIndexStore store(fuzz.xml, path, LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword});
  std::vector<LineIndexEntry> entries;
  Reached(store.Load(entries));
  if (!entries.empty()) entries.erase(entries.begin());
  if (!entries.empty()) entries.back().name += "x";
  entries.push_back(LineIndexEntry{"new", "lib\\new.datum.1.xml", "class", "2020-01-01", "", ""});
  WriteInputFile("lineindex.list", theirs);
  if (!store.Save(entries)) return 0;
  library::LineIndexStore fresh(fuzz.xml, path, LineIndexHead{});
  std::vector<LineIndexEntry> reread;
  if (!fresh.Load(reread) || reread.size() != entries.size()) std::abort();
  for (size_t i = 0; i < entries.size(); ++i)
    if (!Same(reread[i], entries[i])) std::abort();
  return 0;
}

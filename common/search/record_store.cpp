/*
 * Rebuilds one kind's records per refresh while reusing what has not changed. Refresh moves the
 * kind's old records into previous_, keyed by file, and then lists what is on disk now. A record
 * whose write time still matches is moved back, and any other is read through the record file
 * readers. Notes and contacts are found by listing one folder, cards by following each registered
 * library's line index. previous_ is filled only while a refresh runs, so the helpers that look in
 * it must be called from Refresh.
 */
#include "search/record_store.h"

#include <algorithm>

#include "config/config_file.h"
#include "files/files.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/card_list_file.h"
#include "library/list_keys.h"
#include "search/record_files.h"
#include "text/gbk.h"

namespace search {
namespace {

// Where the folder part of `path` ends (after its last backslash); 0 when it has none.
size_t NameStart(const std::string& path) {
  size_t start = 0;
  // Steps by whole characters, because the trail byte of a GBK character can equal a backslash.
  // For "a\b.xml" the result is 2.
  for (size_t pos = 0; pos < path.size(); pos += gbk::CharLength(path, pos))
    if (path[pos] == '\\') start = pos + 1;
  return start;
}

struct Library {
  std::string name, folder;
};

std::vector<Library> RegisteredLibraries() {
  std::vector<Library> libraries;
  CConfigFile registry;
  // Without a readable registry the list is empty, and a card refresh then ends with no card
  // records.
  if (registry.Open(library::kRegistryFile) != 1) return libraries;
  const int count = library::ReadCount(registry, library::kMaxLibraries);
  for (int i = 0; i < count; ++i) {
    const std::string path = registry.GetText(library::PathKey(i), "");
    if (!path.empty()) libraries.push_back({registry.GetText(library::NameKey(i), ""), library::FolderInUse(path)});
  }
  return libraries;
}

}  // namespace

bool RecordStore::TakeNumbered(RecordKind kind, const std::string& file, std::uint64_t lastWrite, SearchRecord& record) {
  const auto old = previous_.find(file);
  // A write time of 0 never counts as unchanged, so such a file is read again at each refresh.
  if (old != previous_.end() && old->second.lastWrite == lastWrite && lastWrite != 0) {
    record = std::move(old->second);
    return true;
  }
  record = SearchRecord();
  record.lastWrite = lastWrite;
  return kind == RecordKind::kNote ? ReadNoteFile(file, record) : ReadContactFile(file, record);
}

void RecordStore::Refresh(RecordKind kind) {
  previous_.clear();
  for (SearchRecord& r : records_[Slot(kind)]) previous_[r.file] = std::move(r);
  records_[Slot(kind)].clear();
  unreadable_[Slot(kind)] = 0;
  if (kind == RecordKind::kNote)
    RefreshNumbered(kind, kNoteFiles);
  else if (kind == RecordKind::kContact)
    RefreshNumbered(kind, kContactFiles);
  else
    RefreshCards();
  // What is left here belongs to files that are gone, were read anew or failed, and is dropped.
  previous_.clear();
}

void RecordStore::RefreshNumbered(RecordKind kind, const RecordFileNames& names) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(names.folder, entries, files::ListTimes::kYes);
  std::vector<SearchRecord>& records = records_[Slot(kind)];
  for (const files::FolderEntry& e : entries) {
    // The record files as the panels name them: "N.5.XML" is the panel's record 5, "n.05.xml" none.
    const long long id = RecordIdOf(e.name, names);
    if (id < 0 || (e.attributes & files::kAttributeDirectory)) continue;
    SearchRecord record;
    if (!TakeNumbered(kind, names.folder + e.name, e.lastWrite, record)) {
      ++unreadable_[Slot(kind)];
      continue;
    }
    record.id = id;
    records.push_back(std::move(record));
  }
  // Puts the records in ascending id order, whatever order the folder listing gave.
  std::sort(records.begin(), records.end(), [](const SearchRecord& a, const SearchRecord& b) { return a.id < b.id; });
}

// Cards are not sorted: they stay in registry order by library, and within a library in the order
// of its index.
void RecordStore::RefreshCards() {
  std::vector<SearchRecord>& records = records_[Slot(RecordKind::kCard)];
  for (const Library& lib : RegisteredLibraries()) {
    // A list damaged part of the way still gives the cards before the damage.
    library::CardList list;
    library::ReadCardList(library::SettingsFolder(lib.folder) + library::kLineIndexList, list);
    const std::vector<LineIndexEntry>& cards = list.entries;
    // Each class folder is listed once, for the write times of its cards; names in any letter case.
    std::map<std::string, std::map<std::string, std::uint64_t>> times;
    for (const LineIndexEntry& card : cards) {
      const size_t nameStart = NameStart(card.url);
      const std::string folder = card.url.substr(0, nameStart);
      auto listed = times.find(folder);
      if (listed == times.end()) {
        listed = times.emplace(folder, std::map<std::string, std::uint64_t>()).first;
        std::vector<files::FolderEntry> entries;
        // A url without a folder part is looked up in the current directory, though its times stay
        // filed under the empty folder name.
        files::ListFolder(folder.empty() ? ".\\" : folder, entries, files::ListTimes::kYes);
        for (const files::FolderEntry& e : entries) listed->second[library::LowerCase(e.name)] = e.lastWrite;
      }
      const auto time = listed->second.find(library::LowerCase(card.url.substr(nameStart)));
      SearchRecord record;
      const auto old = previous_.find(card.url);
      if (time == listed->second.end()) {
        ++unreadable_[Slot(RecordKind::kCard)];  // the index names a card that is not there
        continue;
      }
      // The library must match too, since a card is read with its library's name: one now listed
      // by another library is read again.
      if (old != previous_.end() && old->second.lastWrite == time->second && time->second != 0 &&
          old->second.library == lib.folder) {
        record = std::move(old->second);
        // The moved-from record must leave the map, or a second index entry with the same url
        // would take an emptied record instead of reading the file.
        previous_.erase(old);
      } else if (ReadCardFile(card.url, lib.name, record)) {
        record.lastWrite = time->second;
        record.library = lib.folder;
      } else {
        ++unreadable_[Slot(RecordKind::kCard)];
        continue;
      }
      records.push_back(std::move(record));
    }
  }
}

}  // namespace search

#include "libroset/managers/card_list_store.h"

#include "files/files.h"
#include "library/card_list_file.h"
#include "library/folder_paths.h"
#include "library/list_merge.h"
#include "libroset/managers/manager_texts.h"

namespace managers {

bool ReadCardList(XML&, const std::string& path, LineIndexHead& head, std::vector<LineIndexEntry>& entries,
                  std::string& error) {
  library::CardList list;
  const library::ListState state = library::ReadCardList(path, list);
  head = list.head;
  entries = state == library::ListState::kRead ? std::move(list.entries) : std::vector<LineIndexEntry>();
  if (state == library::ListState::kMissing) error = texts::kCannotOpen + path;
  if (state == library::ListState::kUnreadable) error = texts::kBadHead;
  return state == library::ListState::kRead;
}

bool WriteCardList(XML& xml, const std::string& path, const std::vector<LineIndexEntry>& read,
                   std::vector<LineIndexEntry>& entries, std::string& error) {
  library::CardList onDisk;
  switch (library::ReadCardList(path, onDisk)) {
    case library::ListState::kRead:
      entries = library::MergeChanges(read, entries, onDisk.entries,
                                      [](const LineIndexEntry& e) { return library::LowerCase(e.url); });
      break;
    case library::ListState::kMissing:
      break;
    case library::ListState::kUnreadable:
      // Another program left a list that cannot be read: it stays as it is.
      error = texts::kBadHead;
      return false;
  }
  if (!files::WriteWhole(path,
                         library::CardListBytes(xml, {{kManagerListTitle, kManagerListKeyword}, entries}))) {
    error = texts::kCannotOpen + path + texts::kForWriting;
    return false;
  }
  return true;
}

}  // namespace managers

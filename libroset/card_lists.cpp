/*
 * Reads a card list, points the entries of a renamed card at its new path, title and class, and
 * writes the whole list back only if an entry matched.
 */
#include "libroset/card_lists.h"

#include "files/files.h"
#include "library/card_list_file.h"
#include "libroset/lib_paths.h"

namespace lib {

FollowResult FollowRename(XML& xml, const std::string& listFile, const RenamedCard& card) {
  library::CardList list;
  switch (library::ReadCardList(listFile, list)) {
    case library::ListState::kRead:
      break;
    case library::ListState::kMissing:
      return FollowResult::kUnchanged;
    case library::ListState::kUnreadable:
      return FollowResult::kNotWritten;  // its unread entries would be lost
  }
  bool changed = false;
  for (LineIndexEntry& e : list.entries) {
    // The loop does not stop at the first match, so a card listed twice is changed in both places.
    if (!SameFile(e.url, card.oldUrl)) continue;
    e.url = card.newUrl;
    e.name = card.title;
    e.className = card.className;
    changed = true;
  }
  if (!changed) return FollowResult::kUnchanged;
  return files::WriteWhole(listFile, library::CardListBytes(xml, list)) ? FollowResult::kUpdated
                                                                        : FollowResult::kNotWritten;
}

}  // namespace lib

#pragma once
// One walk of a library for its browser view: the classes and cards in the order the folders
// list them, each card with its last write time and size. Every file of the view is written from it, so
// that building the view lists each folder once. A library holds thousands of cards: an item owns
// no string (its name lies in the walk's one buffer of names), so the walk grows without moving
// a string per card.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/files.h"

namespace library {

struct ViewItem {
  enum class Kind : std::uint8_t { kClassOpen, kClassClose, kCard };
  Kind kind;
  std::uint32_t folder = 0;     // a card's folder, an index into LibraryWalk::folders
  std::uint32_t nameStart = 0;  // the class folder's or the card file's name in LibraryWalk::names;
  std::uint32_t nameSize = 0;   // empty for kClassClose
  std::uint64_t lastWrite = 0;  // a card's last write time, when the walk listed times
  std::uint64_t size = 0;       // and its size
};

struct LibraryWalk {
  std::string library;               // the library folder in use, ending with a backslash
  std::vector<std::string> folders;  // the folders cards were found in, the library's own included
  std::string names;                 // the items' names, one after another
  std::vector<ViewItem> items;       // classes open and close around their content

  std::string_view Name(const ViewItem& item) const {
    return std::string_view(names).substr(item.nameStart, item.nameSize);
  }
  // A card's folder below the library folder, ending with a backslash (empty at the top).
  std::string_view RelativeFolder(const ViewItem& card) const {
    return std::string_view(folders[card.folder]).substr(library.size());
  }
  // A card's path as the programs open it, and the same below the library folder.
  std::string CardPath(const ViewItem& card) const { return folders[card.folder] + std::string(Name(card)); }
  std::string RelativePath(const ViewItem& card) const {
    return std::string(RelativeFolder(card)).append(Name(card));
  }
};

// Walks the library folder `folderInUse` by the rules of every library scan. False when a folder
// cannot be listed: `failedFolder` names it, and `walk` holds what came before, every class closed.
bool WalkLibrary(const std::string& folderInUse, files::ListTimes times, LibraryWalk& walk,
                 std::string& failedFolder);

}  // namespace library

#pragma once
// One walk of a library for its browser view: the classes and cards in the order the folders
// list them, each card with its last write time and size. Every file of the view is written from it, so
// that building the view lists each folder once.
#include <cstdint>
#include <string>
#include <vector>

#include "files/files.h"

namespace library {

struct ViewItem {
  enum class Kind { kClassOpen, kClassClose, kCard };
  Kind kind;
  std::string name;             // the class folder's or the card file's name; empty for kClassClose
  size_t folder = 0;            // a card's folder, an index into LibraryWalk::folders
  std::uint64_t lastWrite = 0;  // a card's last write time, when the walk listed times
  std::uint64_t size = 0;       // and its size
};

struct LibraryWalk {
  std::string library;               // the library folder in use, ending with a backslash
  std::vector<std::string> folders;  // the folders cards were found in, the library's own included
  std::vector<ViewItem> items;       // classes open and close around their content

  // A card's path as the programs open it, and the same below the library folder.
  std::string CardPath(const ViewItem& card) const { return folders[card.folder] + card.name; }
  std::string RelativePath(const ViewItem& card) const {
    return folders[card.folder].substr(library.size()) + card.name;
  }
};

// Walks the library folder `folderInUse` by the rules of every library scan. False when a folder
// cannot be listed: `failedFolder` names it, and `walk` holds what came before, every class closed.
bool WalkLibrary(const std::string& folderInUse, files::ListTimes times, LibraryWalk& walk,
                 std::string& failedFolder);

}  // namespace library

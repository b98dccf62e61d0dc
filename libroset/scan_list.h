#pragma once
// The card list of the main window: every class folder and card of a library in tree order (depth
// first, as the folders list them), ended by one end marker. Entries are kept in that order in one
// array; neighbours in the array are the previous and next entries.
//
// The tree holds items only for what can be seen: the library folder's own entries, and the
// entries of every class folder unfolded so far. A folder's entries get their items when it is
// first unfolded (a library of 10,000 cards would otherwise spend seconds inserting items nobody
// looks at); until then a folder with entries shows the + that unfolds it.
#include <cstddef>
#include <string>
#include <vector>

#include "libroset/librarian_port.h"

namespace lib {

struct ScanEntry {
  static constexpr size_t kTop = static_cast<size_t>(-1);  // the parent of the library's own entries

  std::string path;       // "d" for a class folder, the card file's path, "?" in the end marker
  std::string foundDate;  // the card's found date as read when it was last opened
  std::string label;      // folder name or card label
  TreeItem item = nullptr;  // none while the entry's folder was never unfolded
  size_t parent = kTop;     // the index of the class folder holding the entry
  std::string folder;       // a class folder's own path, ending with a backslash
  size_t end = 0;           // a class folder's: the index after its last entry
  bool unfolded = false;    // a class folder's: its entries have their tree items

  bool IsFolder() const { return path == kFolderPath; }
  bool IsEndMarker() const { return path == kEndPath; }
  static constexpr const char* kFolderPath = "d";
  static constexpr const char* kEndPath = "?";
};

// What one walk of a library folder found, gathered without the tree (on any thread).
struct ScanWalk {
  std::vector<ScanEntry> entries;  // in tree order, without items and without the end marker
  bool scanned = false;            // false when a folder could not be listed
  std::string failedFolder;        // that folder
};
// `expectedEntries`: about how many it will find (the last scan's count), 0 when not known.
ScanWalk WalkLibraryFolder(const std::string& folder, size_t expectedEntries = 0);

class ScanList {
 public:
  ScanList() : entries_(1, EndMarker()) {}

  // Takes the walk of the library folder in use into the list and brings the tree in line with
  // it. Items of entries that are still there stay, with the folders unfolded so far; the others go
  // and new ones are inserted where the walk puts them. False with `error` set when a folder could
  // not be listed (the entries found before it stay).
  bool Take(ScanWalk walk, LibrarianPort& tree, std::string& error);
  // Gives the entries of class folder `index` their tree items, once.
  void Unfold(size_t index, LibrarianPort& tree);
  // Unfolds every folder above entry `index`, so that it has its tree item.
  void Reveal(size_t index, LibrarianPort& tree);

  size_t size() const { return entries_.size(); }  // the end marker included
  ScanEntry& operator[](size_t i) { return entries_[i]; }
  const ScanEntry& operator[](size_t i) const { return entries_[i]; }
  size_t EndIndex() const { return entries_.size() - 1; }
  // The entry of tree item `item`; EndIndex() when none has it.
  size_t Find(TreeItem item) const;
  // The entry of this scan that is `entry` of an earlier one (a folder by its folder, a card by
  // its file); EndIndex() when it is gone or is the end marker.
  size_t FindSame(const ScanEntry& entry) const;
  // The card entry of the file `path`, however it is spelt (relative to `programFolder` or
  // absolute); EndIndex() when none is.
  size_t FindCard(const std::string& path, const std::string& programFolder) const;

 private:
  static ScanEntry EndMarker() {
    ScanEntry e;
    e.path = ScanEntry::kEndPath;
    return e;
  }
  std::vector<ScanEntry> entries_;
};

}  // namespace lib

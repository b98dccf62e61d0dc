#pragma once
// The card list of the main window: every class folder and card of a library in the order their
// tree items were inserted (depth first, as the folders list them), ended by one end marker.
// Entries are kept in that order in one array; neighbours in the array are the previous and
// next entries.
#include <string>
#include <vector>

#include "libroset/librarian_port.h"

namespace lib {

struct ScanEntry {
  std::string path;       // "d" for a class folder, the card file's path, "?" in the end marker
  std::string foundDate;  // the card's found date as read when it was last opened
  std::string label;      // folder name or card label
  TreeItem item = nullptr;

  bool IsFolder() const { return path == kFolderPath; }
  bool IsEndMarker() const { return path == kEndPath; }
  static constexpr const char* kFolderPath = "d";
  static constexpr const char* kEndPath = "?";
};

class ScanList {
 public:
  ScanList() { Clear(); }

  // Empties the tree and the list and scans the library folder in use `folder` into both.
  // False with `error` set when a folder cannot be listed (the entries found so far stay).
  bool Build(const std::string& folder, LibrarianPort& tree, std::string& error);
  void Clear() { entries_.assign(1, EndMarker()); }

  size_t size() const { return entries_.size(); }  // the end marker included
  ScanEntry& operator[](size_t i) { return entries_[i]; }
  const ScanEntry& operator[](size_t i) const { return entries_[i]; }
  size_t EndIndex() const { return entries_.size() - 1; }
  // The entry of tree item `item`; EndIndex() when none has it.
  size_t Find(TreeItem item) const;
  // The first entry labelled `label`; EndIndex() when none is.
  size_t FindLabel(const std::string& label) const;

 private:
  static ScanEntry EndMarker() { return ScanEntry{ScanEntry::kEndPath, "", "", nullptr}; }
  std::vector<ScanEntry> entries_;
};

}  // namespace lib

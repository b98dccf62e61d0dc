#pragma once
// The walk of a library folder that every tree and list of cards is built from: depth first, in
// the order the folder listing gives the entries, by the recognition rules (dot entries and
// system folders skipped, other folders are classes, files with ".datum." are cards).
#include <string>

#include "files/files.h"

namespace library {

class LibraryVisitor {
 public:
  virtual ~LibraryVisitor() = default;
  // A class folder `name` inside `folder`; its content follows, then LeaveClass.
  virtual void EnterClass(const std::string& folder, const std::string& name) = 0;
  virtual void LeaveClass() = 0;
  // A card file `name` inside `folder`.
  virtual void Card(const std::string& folder, const std::string& name) = 0;
  // The same card with its listing entry, which holds its last write time when the walk lists
  // times. A visitor that needs no more than the name leaves it to Card.
  virtual void CardEntry(const std::string& folder, const files::FolderEntry& entry) {
    Card(folder, entry.name);
  }
};

// Walks `folder` (ending with a backslash). False when a folder of the walk cannot be listed;
// `failedFolder` then names it, and the walk stops there.
bool ScanLibrary(const std::string& folder, LibraryVisitor& visitor, std::string& failedFolder,
                 files::ListTimes times = files::ListTimes::kNo);

}  // namespace library

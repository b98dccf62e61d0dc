#include "library/library_scan.h"

#include <vector>

#include "files/files.h"
#include "library/recognition.h"

namespace library {

bool ScanLibrary(const std::string& folder, LibraryVisitor& visitor, std::string& failedFolder) {
  std::vector<files::FolderEntry> entries;
  if (!files::ListFolder(folder, entries)) {
    failedFolder = folder;
    return false;
  }
  for (const files::FolderEntry& e : entries) {
    switch (ClassifyLibraryEntry(e.name, e.attributes)) {
      case EntryKind::kClassFolder:
      {
        visitor.EnterClass(folder, e.name);
        const bool scanned = ScanLibrary(folder + e.name + "\\", visitor, failedFolder);
        visitor.LeaveClass();  // even after a failure, so that every class is closed
        if (!scanned) return false;
        break;
      }
      case EntryKind::kCard:
        visitor.Card(folder, e.name);
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace library

#include "library/library_scan.h"

#include <vector>

#include "files/files.h"
#include "library/recognition.h"

namespace library {
namespace {

// The listings of the folders open on the way down, one per depth, kept from one folder to the
// next so that a walk of many class folders does not grow a new list for each.
using Listings = std::vector<std::vector<files::FolderEntry>>;

bool ScanFolder(const std::string& folder, size_t depth, Listings& listings, LibraryVisitor& visitor,
                std::string& failedFolder, files::ListTimes times) {
  if (listings.size() <= depth) listings.resize(depth + 1);
  if (!files::ListFolder(folder, listings[depth], times)) {
    failedFolder = folder;
    return false;
  }
  for (const files::FolderEntry& e : listings[depth]) {
    switch (ClassifyLibraryEntry(e.name, e.attributes)) {
      case EntryKind::kClassFolder: {
        visitor.EnterClass(folder, e.name);
        const bool scanned =
            ScanFolder(folder + e.name + "\\", depth + 1, listings, visitor, failedFolder, times);
        visitor.LeaveClass();  // even after a failure, so that every class is closed
        if (!scanned) return false;
        break;
      }
      case EntryKind::kCard:
        visitor.CardEntry(folder, e);
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

bool ScanLibrary(const std::string& folder, LibraryVisitor& visitor, std::string& failedFolder,
                 files::ListTimes times) {
  Listings listings;
  return ScanFolder(folder, 0, listings, visitor, failedFolder, times);
}

}  // namespace library

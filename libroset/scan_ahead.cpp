/*
 * Runs one folder walk in the background; a second start is ignored until the first is taken.
 */
#include "libroset/scan_ahead.h"

namespace lib {

void ScanAhead::Start(const std::string& folder) {
  if (folder.empty() || walk_.valid()) return;
  folder_ = folder;
  walk_ = std::async(std::launch::async, [folder] { return WalkLibraryFolder(folder); });
}

std::optional<ScanWalk> ScanAhead::Take(const std::string& folder) {
  if (!walk_.valid()) return std::nullopt;
  // This empties the future, so even a mismatched folder uses up the walk.
  ScanWalk walk = walk_.get();
  if (folder != folder_) return std::nullopt;
  return walk;
}

}  // namespace lib

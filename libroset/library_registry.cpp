/*
 * Picks an index into the registry's libraries, then turns that entry's stored path into a folder.
 */
#include "libroset/library_registry.h"

#include "library/library_layout.h"
#include "libroset/lib_paths.h"
#include "libroset/start_card.h"

namespace lib {

std::string StartFolder(const LibraryRegistry& registry, const std::string& startCard,
                        const std::string& programFolder) {
  // With a negative inUse, even a named startCard is not looked up.
  if (registry.inUse < 0) return std::string();
  int library = registry.inUse;
  if (!startCard.empty()) {
    std::vector<std::string> paths;
    // Empty paths stay in, so positions here match the indexes of registry.libraries.
    for (const LibraryEntry& l : registry.libraries) paths.push_back(l.path);
    const int holding = LibraryHolding(paths, registry.inUse, startCard, programFolder);
    if (holding >= 0) library = holding;
  }
  const std::string& path = registry.libraries[static_cast<size_t>(library)].path;
  return path.empty() ? std::string() : FolderInUse(path);
}

}  // namespace lib

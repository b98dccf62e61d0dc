/*
 * Reads the registry file into a list with the index in use, then picks from such a list the one
 * folder to scan. StartFolder works on the registry it is handed and does not read the file again.
 */
#include "libroset/library_registry.h"

#include <algorithm>

#include "config/config_file.h"
#include "library/library_layout.h"
#include "library/list_keys.h"
#include "libroset/lib_paths.h"
#include "libroset/start_card.h"

namespace lib {

LibraryRegistry ReadLibraryRegistry() {
  LibraryRegistry registry;
  CConfigFile file;
  if (file.Open(library::kRegistryFile) != 1) return registry;
  const int count = library::ReadCount(file, library::kMaxLibraries);
  for (int i = 0; i < count; ++i)
    registry.libraries.push_back(
        {file.GetText(library::NameKey(i), ""), file.GetText(library::PathKey(i), "")});
  // A stored index outside the list is pulled to its nearest end: with 3 libraries, 7 becomes 2
  // and -1 becomes 0. An empty list skips this, as clamp needs its upper bound no lower than 0.
  if (count > 0) registry.inUse = std::clamp(library::ReadNumber(file, library::kUseKey), 0, count - 1);
  return registry;
}

std::string StartFolder(const LibraryRegistry& registry, const std::string& startCard,
                        const std::string& programFolder) {
  if (registry.inUse < 0) return std::string();
  int library = registry.inUse;
  if (!startCard.empty()) {
    std::vector<std::string> paths;
    for (const LibraryEntry& l : registry.libraries) paths.push_back(l.path);
    const int holding = LibraryHolding(paths, registry.inUse, startCard, programFolder);
    if (holding >= 0) library = holding;
  }
  const std::string& path = registry.libraries[static_cast<size_t>(library)].path;
  return path.empty() ? std::string() : FolderInUse(path);
}

}  // namespace lib

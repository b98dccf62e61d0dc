/*
 * Reads the registry file into rows plus the index of the library in use.
 */
#include "library/library_registry.h"

#include <algorithm>

#include "config/config_file.h"
#include "library/library_layout.h"
#include "library/list_keys.h"

namespace library {

LibraryRegistry ReadLibraryRegistry() {
  LibraryRegistry registry;
  CConfigFile file;
  if (file.Open(kRegistryFile) != 1) return registry;
  const int count = ReadCount(file, kMaxLibraries);
  for (int i = 0; i < count; ++i)
    registry.libraries.push_back({file.GetText(NameKey(i), ""), file.GetText(PathKey(i), "")});
  // With 3 libraries a 7 becomes 2; without the count test, clamp would get bounds in the wrong
  // order.
  if (count > 0) registry.inUse = std::clamp(ReadNumber(file, kUseKey), 0, count - 1);
  return registry;
}

}  // namespace library

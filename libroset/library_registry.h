#pragma once
// The library folder Libroset's start-up scans, from the registry every program reads alike.
#include <string>

#include "library/library_registry.h"

namespace lib {

using library::LibraryEntry;
using library::LibraryRegistry;
using library::ReadLibraryRegistry;

// The library folder the start-up scans ("lib\\"): that of the library holding `startCard` when
// one is named and a library holds it, else that of the library in use; empty when none is
// registered or its path is empty.
std::string StartFolder(const LibraryRegistry& registry, const std::string& startCard,
                        const std::string& programFolder);

}  // namespace lib

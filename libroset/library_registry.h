#pragma once
// The registry of libraries (set\datumlib.lst) as the main window reads it, and the library folder
// its start-up scans.
#include <string>
#include <vector>

namespace lib {

struct LibraryEntry {
  std::string name;
  std::string path;  // as stored: without a trailing backslash
};

struct LibraryRegistry {
  std::vector<LibraryEntry> libraries;
  int inUse = -1;  // the index of the library in use; -1 when none is registered
};

// The registry in the current folder (the program folder). A missing file reads as an empty
// registry: making one is the library manager's job.
LibraryRegistry ReadLibraryRegistry();

// The library folder the start-up scans ("lib\\"): that of the library holding `startCard` when
// one is named and a library holds it, else that of the library in use; empty when none is
// registered or its path is empty.
std::string StartFolder(const LibraryRegistry& registry, const std::string& startCard,
                        const std::string& programFolder);

}  // namespace lib

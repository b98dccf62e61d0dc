#pragma once
// The registry of libraries (set\datumlib.lst), read the same way by every program: at most
// kMaxLibraries entries, whatever its count says, and the library in use always one of them.
#include <vector>

#include "library/library_entries.h"

namespace library {

struct LibraryRegistry {
  std::vector<LibraryEntry> libraries;
  int inUse = -1;  // the index of the library in use; -1 when none is registered
};

// The registry in the current folder (the program folder). A missing file reads as an empty
// registry. A `use` past the table, or below it, names its nearest entry.
LibraryRegistry ReadLibraryRegistry();

}  // namespace library

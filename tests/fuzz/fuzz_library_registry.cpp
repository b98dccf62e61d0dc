// Libroset's registry of libraries (set\datumlib.lst below the program folder), and the folder
// its start-up scans for a start card in any library or in none.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "libroset/library_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool made = (WorkFolder(), ::mkdir("set", 0700) == 0);
  if (!made) std::abort();
  WriteInputFile("set\\datumlib.lst", Input(data, size));
  const lib::LibraryRegistry registry = lib::ReadLibraryRegistry();
  Reached(!registry.libraries.empty());
  if (registry.inUse >= static_cast<int>(registry.libraries.size())) std::abort();
  lib::StartFolder(registry, "", "C:\\Orvane\\");
  for (const lib::LibraryEntry& library : registry.libraries)
    lib::StartFolder(registry, library.path + "\\card.datum.1.xml", "C:\\Orvane\\");
  return 0;
}

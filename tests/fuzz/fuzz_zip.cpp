// A zip archive: its central directory, each entry's name as the restore takes it, and each
// entry unpacked, so that a packed stream of any shape (or a bomb) meets the checks of size and
// CRC. What an entry gives beyond a megabyte is not asked for.
#include <cstdint>
#include <string>

#include "archive/entry_names.h"
#include "archive/zip_reader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("input.zip", Input(data, size));
  archive::ZipReader zip;
  const bool opened = zip.Open(path);
  Reached(opened);
  if (!opened) return 0;
  for (const archive::ZipEntry& entry : zip.Entries()) {
    std::string relative, name;
    if (archive::PathOfEntry(entry, relative)) archive::NameOfPath(relative, name);
    size_t unpacked = 0;
    zip.Extract(entry, [&unpacked](const char*, size_t piece) { return (unpacked += piece) <= (1u << 20); });
  }
  return 0;
}

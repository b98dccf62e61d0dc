// An archive entry's name both ways: as read from an archive (with and without the UTF-8 flag)
// and a program path written into one. A name taken from an archive must stay below the folder
// it is unpacked into, and write back as the name it came from.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "archive/entry_names.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(Input(data, size));
  bool anyTaken = false;
  for (const bool utf8 : {true, false}) {
    archive::ZipEntry entry;
    entry.name = bytes;
    entry.utf8Name = utf8;
    entry.folder = !bytes.empty() && bytes.back() == '/';
    std::string path, name;
    if (!archive::PathOfEntry(entry, path)) continue;
    anyTaken = true;
    if (path.empty() || path[0] == '\\' || path.find(':') != std::string::npos) std::abort();
    if (!archive::NameOfPath(path, name)) std::abort();
    if (name + (entry.folder ? "/" : "") != bytes) std::abort();
  }
  std::string name;
  Reached(archive::NameOfPath(bytes, name) || anyTaken);
  return 0;
}

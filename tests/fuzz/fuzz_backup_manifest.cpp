// A backup archive's manifest, read, written again and read back: what was taken from an archive
// must be what its text says once more.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "orvane/backup/backup_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  backup::Manifest manifest;
  const bool read = backup::ParseManifest(std::string(Input(data, size)), manifest);
  Reached(read);
  if (!read) return 0;
  backup::Manifest again;
  if (!backup::ParseManifest(backup::FormatManifest(manifest), again) ||
      backup::FormatManifest(again) != backup::FormatManifest(manifest))
    std::abort();
  return 0;
}

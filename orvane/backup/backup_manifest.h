#pragma once
// The small file at the root of every backup archive that makes it ours: when it was made, what
// it holds (shown before a restore and after a backup) and its places, with where each came from.
// Key=value lines in GBK with CR LF, like the programs' other lists.
#include <string>
#include <vector>

#include "orvane/backup/backup_places.h"

namespace backup {

inline constexpr const char* kManifestName = "orvane.backup.lst";

struct Contents {
  int notes = 0, contacts = 0, cards = 0, libraries = 0;
};

struct Manifest {
  std::string made;  // local time, "YYYY-MM-DD HH:MM"
  Contents contents;
  std::vector<Place> places;
};

std::string FormatManifest(const Manifest& manifest);
// False when `text` is not a manifest of ours: no format line, a place without its path or
// stored name, or a stored name that leaves the archive's root.
bool ParseManifest(const std::string& text, Manifest& manifest);

}  // namespace backup

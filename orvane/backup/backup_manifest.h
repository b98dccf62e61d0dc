#pragma once
// The small file at the root of every backup archive that makes it ours: when it was made, what
// it holds (shown after a backup), its places, with where each came from, and every file's size
// and SHA-256, which a restore checks the unpacked bytes against. Key=value lines in GBK with
// CR LF, like the programs' other lists. Archives of the earlier layout have no file records;
// earlier versions pass over the records of this one.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "orvane/backup/backup_places.h"

namespace backup {

inline constexpr const char* kManifestName = "orvane.backup.lst";

struct Contents {
  int notes = 0, contacts = 0, cards = 0, libraries = 0;
};

// A file as the backup read it.
struct FileRecord {
  std::string stored;  // its path inside the archive
  std::uint64_t size = 0;
  std::string sha256;  // 64 lower-case hexadecimal digits
};

struct Manifest {
  std::string made;  // local time, "YYYY-MM-DD HH:MM"
  Contents contents;  // as the backup counted: a restore counts what it checked itself
  std::vector<Place> places;
  bool recorded = false;  // the files are recorded (false for the earlier layout)
  std::vector<FileRecord> files;
};

// Counts the file at the archive path `stored` of `place` in `contents` when it is a note, a
// contact or a card (of a library place).
void CountFile(const Place& place, const std::string& stored, Contents& contents);

std::string FormatManifest(const Manifest& manifest);
// The key=value lines of `text` (CR LF or LF), each key with the value of its first line; lines
// without '=' (a section's name) are passed over.
std::map<std::string, std::string> KeyValues(const std::string& text);
// False when `text` is not a manifest of ours: no format line, a place without its path or
// stored name, a stored name that leaves the archive's root, or a file record without its path,
// size or digest.
bool ParseManifest(const std::string& text, Manifest& manifest);

}  // namespace backup

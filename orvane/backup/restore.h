#pragma once
// Restores a backup archive: every entry is checked before anything is touched, then each place
// is unpacked beside where it lies and the unpacked places are swapped in by renames
// (files/place_swap.h). A failure at any step (a damaged entry, a full disk, a rename refused)
// undoes the renames made so far, so the data in use stays as it was; a kill during the swap is
// finished, all one way, at the next start of any of the programs.
#include <string>
#include <vector>

#include "archive/zip_reader.h"
#include "orvane/backup/backup_manifest.h"
#include "orvane/backup/progress.h"

namespace backup {

enum class Refusal {
  kNone,
  kDamaged,      // not a zip archive, or an entry that does not read whole with its CRC
  kNotOurs,      // no manifest of ours, or entries outside its places
  kUnsafeName,   // a name that would leave its folder, or in an unknown encoding
  kWriteFailed,  // unpacking failed (a full disk): nothing was swapped
  kSwapFailed,   // a rename was refused: the renames made were undone
  kStopped,      // the job was asked to stop before the swap: nothing was touched
};

struct CheckedArchive {
  std::string path;
  Manifest manifest;
  std::vector<archive::ZipEntry> entries;
  std::vector<std::string> entryPaths;  // each entry's relative path, in the order of `entries`
  std::string badName;                  // the refused name, for kUnsafeName
};

// Reads `archivePath` whole: every name, every entry's data and CRC, the manifest. `progress`
// counts bytes.
Refusal CheckArchive(const std::string& archivePath, CheckedArchive& checked, Progress& progress);

// Unpacks and swaps in the places of a checked archive. `progress` counts bytes. A stop asked
// while unpacking leaves the data as it was; the swap, a few renames, is never stopped halfway.
Refusal RestoreArchive(const CheckedArchive& checked, Progress& progress);

}  // namespace backup

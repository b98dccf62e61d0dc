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
  kDamaged,      // not a zip archive, or an entry that does not read whole with its CRC and digest
  kNotOurs,      // no manifest of ours, or entries outside its places or its file records
  kUnsafeName,   // a name that would leave its folder, or in an unknown encoding
  kReservedName,     // a device name of Windows (CON, NUL, COM1...) as a file or folder name
  kRepeatedName,     // two entries of the same name
  kCaseCollision,    // two names that differ only in letter case: one file on Windows
  kProgramFile,      // a program file, or a place that holds one
  kNotOurPlace,      // a place no backup of ours writes
  kLargerThanRecorded,  // an entry larger than the manifest recorded
  kPackedTooTight,   // an entry unpacking to far more than its data needs (a zip bomb)
  kNoSpace,          // the entries need more than the free space of the program folder's volume
  kWriteFailed,  // unpacking failed (a full disk): nothing was swapped
  kSwapFailed,   // a rename was refused: the renames made were undone
  kStopped,      // the job was asked to stop before the swap: nothing was touched
};

struct CheckedArchive {
  std::string path;
  Manifest manifest;
  std::vector<archive::ZipEntry> entries;
  std::vector<std::string> entryPaths;  // each entry's relative path, in the order of `entries`
  std::vector<std::string> digests;     // each file's recorded SHA-256 ("" when not recorded)
  Contents contents;                    // what the checked entries hold
  std::vector<std::string> outsidePlaces;  // full paths of the places outside the program folder
  std::string badName;  // the refused name or place (and the one it meets, for kCaseCollision)
  std::string otherName;
  std::uint64_t needed = 0;  // the bytes the entries unpack to
};

// An entry of more than this may unpack to at most kMostPacked times its packed size: text
// packs to a tenth or so, and only data made to fill a disk packs a thousandfold.
inline constexpr std::uint64_t kTightlyPackedFloor = 1 << 20;
inline constexpr std::uint64_t kMostPacked = 100;

// Reads `archivePath` whole: every name, the manifest and the places it names (judged from the
// program folder, the current directory), every entry's data with its CRC and recorded digest
// and size, and what they need beside the `freeSpace` bytes left. `progress` counts bytes.
Refusal CheckArchive(const std::string& archivePath, std::uint64_t freeSpace, CheckedArchive& checked,
                     Progress& progress);

// Unpacks and swaps in the places of a checked archive. `progress` counts bytes. A stop asked
// while unpacking leaves the data as it was; the swap, a few renames, is never stopped halfway.
Refusal RestoreArchive(const CheckedArchive& checked, Progress& progress);

}  // namespace backup

#pragma once
// What a backup holds: the places of the program folder where the user's data lies, each a
// folder or a file, and where it goes in the archive. Libraries and Jotline's output file may
// lie anywhere; those outside the program folder go into the archive under a name of their own
// (below "外部\"), and the archive's manifest says where each came from.
#include <string>
#include <vector>

namespace backup {

struct Place {
  std::string path;    // where it lies: relative to the program folder, or absolute
  std::string stored;  // its path inside the archive, always relative
  bool folder = true;
  bool library = false;  // a registered library (counted in what a backup holds)
};

// The archive's folder for places outside the program folder.
inline constexpr const char* kOutsideFolder = "外部";
inline constexpr const char* kJotlineConfig = "tools\\jotline\\orvane.jotline.conf";

// The places of the program folder that is the current directory: set\, note\, communication\,
// every library registered in set\datumlib.lst, Jotline's configuration file and its output
// file. A place that lies within an earlier one, or twice in the registry, is listed once; a
// file that does not exist is left out.
std::vector<Place> PlacesOfProgramFolder();

// What a restore may do with a place an archive names. It may touch only the places a backup of
// ours writes: set\, note\, communication\ and Jotline's configuration, the libraries that the
// archive's own set\datumlib.lst registers, and the output file that its Jotline configuration
// names. None of them may be a program file or hold one of the program's own, hold the program folder, or overlap another
// place; one outside the program folder is restored only when the user confirms it.
enum class PlaceVerdict {
  kRestore,      // inside the program folder
  kAskFirst,     // outside it: its full path is shown in a question of its own
  kProgramFile,  // is, or holds, a program file (`offending` names it)
  kNotOurs,      // no place a backup of ours writes, or one overlapping another place
};
struct RegisteredPlaces {
  std::vector<std::string> libraries;  // the paths of the archive's set\datumlib.lst
  std::string jotlineOutput;           // the output file of the archive's Jotline configuration
};
// Judges `place` among `all` (it is one of them) and marks it as a library when it is one;
// `offending` gets the program file found. Relative paths are read from `programFolder`.
PlaceVerdict JudgePlace(Place& place, const std::vector<Place>& all, const RegisteredPlaces& registered,
                        const std::string& programFolder, std::string& offending);
// `path` as the user reads it: an absolute path as it is, a relative one after the program folder.
std::string FullPathOf(const std::string& path, const std::string& programFolder);

// Whether `path` is a relative path that stays inside the program folder: no drive, no leading
// backslash, no "." or ".." part.
bool IsInsideRelative(const std::string& path);

}  // namespace backup

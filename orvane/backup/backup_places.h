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

// Whether `path` is a relative path that stays inside the program folder: no drive, no leading
// backslash, no "." or ".." part.
bool IsInsideRelative(const std::string& path);
// The last part of a path: the name of the file or folder it names.
std::string LastPartOf(const std::string& path);

}  // namespace backup

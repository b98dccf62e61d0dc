/*
 * Lists the folders and files a backup takes, and judges the places an archive names before a
 * restore replaces them. PlacesOfProgramFolder feeds a PlaceList with the fixed data places, the
 * registered libraries and Jotline's output; the list drops repeats and chooses each archive path.
 * JudgePlace goes the other way: it accepts a place only as one of those kinds, matched against
 * what the archive itself registers. Both use IsInsideRelative, a test of the path's text alone,
 * to tell inside from outside. PlacesOfProgramFolder takes the current directory to be the program
 * folder.
 */
#include "orvane/backup/backup_places.h"

#include "config/config_file.h"
#include "files/files.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/list_keys.h"
#include "records/record_ids.h"
#include "text/gbk.h"

namespace backup {
namespace {

// Steps by whole GBK characters, since the second byte of a double-byte character can equal the
// backslash (0x5C) and must not be cut off. "note\" becomes "note"; a lone "\" stays.
std::string WithoutTrailingBackslash(const std::string& path) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i)) last = i;
  const bool ends =
      last != std::string::npos && last > 0 && path[last] == '\\' && gbk::CharLength(path, last) == 1;
  return ends ? path.substr(0, last) : path;
}

class PlaceList {
 public:
  explicit PlaceList(std::string programFolder) : programFolder_(std::move(programFolder)) {}

  void Add(const std::string& given, bool folder, bool library = false) {
    const std::string path = WithoutTrailingBackslash(given);
    // A folder is taken without a look at the disk; Survey later leaves out those that do not
    // exist.
    if (path.empty() || (!folder && !files::Exists(path))) return;
    for (const Place& p : places_) {
      const std::string a = library::LowerCase(p.path), b = library::LowerCase(path);
      if (a == b || library::LiesBelow(path, p.path, programFolder_)) return;
    }
    Place place{path, path, folder, library};
    if (!IsInsideRelative(path)) {
      // The number keeps outside places with the same last name apart: D:\a\Cards and E:\b\Cards
      // are stored as 外部\1\Cards and 外部\2\Cards.
      ++outside_;
      place.stored = std::string(kOutsideFolder) + "\\" + std::to_string(outside_) + "\\" + library::LastPartOf(path);
    }
    places_.push_back(place);
  }
  std::vector<Place> Take() { return std::move(places_); }

 private:
  std::string programFolder_;
  std::vector<Place> places_;
  int outside_ = 0;
};

bool IsFixedPlace(const Place& p) {
  const std::string path = library::LowerCase(p.path);
  if (!p.folder) return path == library::LowerCase(kJotlineConfig);
  return path == "set" || path == library::LowerCase(WithoutTrailingBackslash(kNoteFiles.folder)) ||
         path == library::LowerCase(WithoutTrailingBackslash(kContactFiles.folder));
}

// The program's own files, relative to the program folder.
constexpr const char* kOwnPrograms[] = {"Orvane.exe", "Libroset.plus.EXE", "tools\\jotline\\jotline.exe",
                                        "uninstall.exe", "orvane.chm"};

// The first of the program's own files below the folder `path`, or "". Other program files a
// user keeps in a library (a shortcut, a help file) are the user's data and come back with it.
std::string OwnProgramBelow(const std::string& path, const std::string& programFolder) {
  for (const char* program : kOwnPrograms)
    if (library::LiesBelow(program, path, programFolder)) return program;
  return "";
}

// Whether `name`, the last part of a path, names a file Windows runs or opens as code.
bool IsProgramFile(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = library::LowerCase(name.substr(dot + 1));
  for (const char* code : {"exe", "dll", "chm", "com", "scr", "pif", "bat", "cmd", "msi", "ocx", "cpl",
                           "sys", "drv", "lnk", "vbs", "vbe", "wsf", "wsh", "hta", "ps1",
                           "reg", "inf"})
    if (extension == code) return true;
  return false;
}

}  // namespace

PlaceVerdict JudgePlace(Place& place, const std::vector<Place>& all, const RegisteredPlaces& registered,
                        const std::string& programFolder, std::string& offending) {
  if (IsProgramFile(library::LastPartOf(place.path))) {
    offending = place.path;
    return PlaceVerdict::kProgramFile;
  }
  // Worked out afresh from the registered libraries; CheckArchive later counts cards and libraries
  // by this flag.
  place.library = false;
  if (!IsFixedPlace(place)) {
    const auto same = [&](const std::string& other) {
      return !other.empty() && library::SamePath(place.path, WithoutTrailingBackslash(other), programFolder);
    };
    if (place.folder)
      for (const std::string& path : registered.libraries) place.library = place.library || same(path);
    // A folder that is not fixed has to be a registered library, and a file has to be Jotline's
    // output.
    if (place.folder ? !place.library : !same(registered.jotlineOutput)) return PlaceVerdict::kNotOurs;
  }
  // The program folder itself, or a folder above it, holds the programs.
  if (library::SamePath(place.path, programFolder, programFolder) ||
      library::LiesBelow(programFolder, place.path, programFolder))
    return PlaceVerdict::kNotOurs;
  // Places are told apart by address, so `place` must be an element of `all`; a copy would overlap
  // itself. With "note" and a library "note\old", judging "note" passes over the library, and
  // judging "note\old" gives kNotOurs, so the refusal names the library.
  for (const Place& other : all)
    // An overlap of a data folder and another place is told of the other one.
    if (&other != &place && !(IsFixedPlace(place) && !IsFixedPlace(other)) &&
        (library::SamePath(place.path, other.path, programFolder) ||
                             library::LiesBelow(place.path, other.path, programFolder) ||
                             library::LiesBelow(other.path, place.path, programFolder)))
      return PlaceVerdict::kNotOurs;
  if (place.folder) {
    offending = OwnProgramBelow(place.path, programFolder);
    if (!offending.empty()) return PlaceVerdict::kProgramFile;
  }
  // An absolute path is asked about even when it leads into the program folder.
  return IsInsideRelative(place.path) ? PlaceVerdict::kRestore : PlaceVerdict::kAskFirst;
}

std::string FullPathOf(const std::string& path, const std::string& programFolder) {
  const bool absolute = (path.size() >= 2 && path[1] == ':') || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
  return absolute ? path : programFolder + "\\" + path;
}

bool IsInsideRelative(const std::string& path) {
  if (path.empty() || path[0] == '\\' || path[0] == '/') return false;
  // The colon test catches drive paths such as "D:\x", which the check of the first character lets
  // through.
  for (const std::string& part : library::PartsOf(path))
    if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos) return false;
  return true;
}

std::vector<Place> PlacesOfProgramFolder() {
  PlaceList list(files::CurrentDirectory());
  list.Add("set", true);
  list.Add(kNoteFiles.folder, true);
  list.Add(kContactFiles.folder, true);
  CConfigFile registry;
  if (registry.Open(library::kRegistryFile) == 1) {
    const int count = library::ReadCount(registry, library::kMaxLibraries);
    for (int i = 0; i < count; ++i) {
      const std::string path = registry.GetText(library::PathKey(i), "");
      if (!path.empty()) list.Add(path, true, true);
    }
  }
  list.Add(kJotlineConfig, false);
  CConfigFile jotline;
  if (jotline.Open(kJotlineConfig) == 1) {
    const std::string output = jotline.GetText("X", "outputfile", "");
    if (!output.empty()) list.Add(output, false);
  }
  return list.Take();
}

}  // namespace backup

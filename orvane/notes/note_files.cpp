#include "orvane/notes/note_files.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <vector>

#include "files/files.h"
#include "text/scan.h"

namespace {

// The id a file name stands for, when it is the name NotePath gives that id. Windows finds a file
// whatever the case of its name, so "N.3.XML" would be overwritten as note 3 too.
bool IdOfName(std::string name, int& id) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string prefix = "n.", suffix = ".xml";
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  return scan::Int(number, id) && scan::FormatLong(id) == number;
}

}  // namespace

std::string NotePath(int id) {
  char path[32];
  std::snprintf(path, sizeof path, "note\\n.%d.xml", id);
  return path;
}

int HighestNoteId() {
  std::vector<files::FolderEntry> entries;
  files::ListFolder("note\\", entries);
  int highest = -1;
  for (const files::FolderEntry& e : entries) {
    int id;
    // An id of INT_MAX leaves no id above it to give a new note; such a file is left alone.
    if (!(e.attributes & files::kAttributeDirectory) && IdOfName(e.name, id) && id > highest &&
        id < INT_MAX)
      highest = id;
  }
  return highest;
}

#pragma once
// The rows the programs hold of a library: a registered library, a class of a library, a style
// sheet; and the readers of the lists that hold them.
#include <string>
#include <vector>

#include "config/config_file.h"

namespace library {

struct LibraryEntry {
  std::string name;
  std::string path;  // the library folder as the registry stores it, without a trailing backslash
};

struct ClassEntry {
  std::string name;    // a nested class carries its parent's name, a backslash and its own
  std::string folder;  // library folder in use + name + "\\", as the class list stores it
};

struct StyleEntry {
  std::string name;  // the file name before ".xsl"
  std::string path;  // program folder + "\\xmlstyle\\datumstyle\\" + file name
};

// The classes of an open class list (count, name%d, path%d), at most kMaxClasses.
std::vector<ClassEntry> ReadClassList(const CConfigFile& list);
// The names of an open source list (count, name%d), at most kMaxSources.
std::vector<std::string> ReadSourceList(const CConfigFile& list);

}  // namespace library

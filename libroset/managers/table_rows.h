#pragma once
// The rows of Libroset's tables: a registered library, a class of a library, a style sheet.
#include <string>

struct LibraryEntry {
  std::string name;
  std::string path;  // the library folder as the registry stores it, without a trailing backslash
};

struct ClassEntry {
  std::string name;    // a nested class carries its parent's name, a backslash and its own
  std::string folder;  // library folder in use + name + "\\"
};

struct StyleEntry {
  std::string name;  // the file name before ".xsl"
  std::string path;  // program folder + "\\xmlstyle\\datumstyle\\" + file name
};

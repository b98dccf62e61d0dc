#pragma once
// Folder paths as the user types them and the file system reads them: the trailing backslash
// that every folder string in memory carries, letter case, and whether a path stays inside a
// folder once "." and ".." are resolved. GBK double-byte characters are stepped over.
#include <string>
#include <vector>

namespace library {

// `path` with a backslash at its end: as given when it has one, else with one added.
std::string WithTrailingBackslash(const std::string& path);

// The ASCII capitals of `text` in lower case; double-byte characters are kept as they are.
std::string LowerCase(const std::string& text);

// The parts of a path between its backslashes (or slashes), as typed: nothing resolved.
std::vector<std::string> PartsOf(const std::string& path);
// The last part of a path: the name of the file or folder it names.
std::string LastPartOf(const std::string& path);

// True when `path` names something strictly below `folder`, both read as the file system reads
// them: relative ones from `currentFolder`, "." and ".." resolved, '\\' and '/' alike, letter
// case ignored. A path through ".." that leaves `folder` is not below it, nor is `folder` itself.
bool LiesBelow(const std::string& path, const std::string& folder, const std::string& currentFolder);
// True when `a` and `b` name the same file, both read as LiesBelow reads them.
bool SamePath(const std::string& a, const std::string& b, const std::string& currentFolder);

}  // namespace library

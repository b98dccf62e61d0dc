#pragma once
// Path helpers of Libroset's windows. Paths are GBK; only ASCII letters are folded, and the
// trail byte of a double-byte character is never taken for a letter or a backslash.
#include <string>

namespace lib {

// The library folder in use: the stored path + "\\", unless the user typed the backslash already.
std::string FolderInUse(const std::string& storedPath);
// `path` with its ASCII letters in lower case.
std::string LowerCase(const std::string& path);
// Two paths that name the same file on a file system that ignores letter case.
bool SameFile(const std::string& a, const std::string& b);
// `path` without its leading `folder` (compared without regard to letter case); `path` itself
// when it does not begin with it.
std::string WithoutPrefix(const std::string& path, const std::string& folder);
// The extension after the last dot of the file name (after the last backslash), lower case,
// without the dot; empty when there is none.
std::string Extension(const std::string& path);

}  // namespace lib

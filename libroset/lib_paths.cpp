/*
 * Path helpers that step through a string by gbk::CharLength instead of byte by byte. LowerCase is
 * the base: SameFile compares its results, WithoutPrefix relies on SameFile, and Extension returns
 * its result through LowerCase.
 */
#include "libroset/lib_paths.h"

#include "text/gbk.h"

namespace lib {

std::string FolderInUse(const std::string& storedPath) {
  bool endsWithBackslash = false;
  // The flag is overwritten at each character, so in the end it speaks of the last one. An empty
  // path becomes a lone backslash.
  for (size_t i = 0; i < storedPath.size(); i += gbk::CharLength(storedPath, i))
    endsWithBackslash = storedPath[i] == '\\';
  return endsWithBackslash ? storedPath : storedPath + "\\";
}

std::string LowerCase(const std::string& path) {
  std::string lower = path;
  for (size_t i = 0; i < lower.size(); i += gbk::CharLength(lower, i))
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
  return lower;
}

bool SameFile(const std::string& a, const std::string& b) { return LowerCase(a) == LowerCase(b); }

std::string WithoutPrefix(const std::string& path, const std::string& folder) {
  if (path.size() < folder.size() || !SameFile(path.substr(0, folder.size()), folder)) return path;
  return path.substr(folder.size());
}

std::string Extension(const std::string& path) {
  size_t dot = std::string::npos;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i)) {
    // A dot before a backslash belongs to a folder: "a.b\c" has no extension.
    if (path[i] == '\\') dot = std::string::npos;
    if (path[i] == '.') dot = i;
  }
  return dot == std::string::npos ? std::string() : LowerCase(path.substr(dot + 1));
}

}  // namespace lib

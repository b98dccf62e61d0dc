#include "library/folder_paths.h"

#include <algorithm>
#include <vector>

#include "text/gbk.h"

namespace library {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(const std::string& path) {
  const unsigned char c = path.size() >= 2 ? static_cast<unsigned char>(path[0]) : 0;
  return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && path[1] == ':';
}

// The names from the root down, with "." dropped and ".." taking back the name before it; the
// drive ("c:") comes first when there is one.
std::vector<std::string> Resolve(const std::string& path, const std::string& currentFolder) {
  std::string full;
  if (HasDrive(path))
    full = path;
  else if (!path.empty() && IsSeparator(path[0]))  // from the root of the current drive
    full = (HasDrive(currentFolder) ? currentFolder.substr(0, 2) : std::string()) + path;
  else
    full = currentFolder + "\\" + path;
  std::vector<std::string> names;
  std::string name;
  auto take = [&] {
    // Windows drops the blanks and dots that end a name ("mine." is "mine"); a name of dots
    // alone is "." for one dot and a step up for more, so no spelling of ".." reads as deeper.
    const size_t kept = name.find_last_not_of(". ");
    const bool dotsOnly = kept == std::string::npos && name.find('.') != std::string::npos;
    if (dotsOnly)
      name = std::count(name.begin(), name.end(), '.') == 1 ? "." : "..";
    else
      name.erase(kept + 1);
    if (name == "..") {
      if (names.size() > 1 || (names.size() == 1 && !HasDrive(names[0]))) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(LowerCase(name));
    }
    name.clear();
  };
  for (size_t i = 0; i < full.size();) {
    const size_t len = gbk::CharLength(full, i);
    if (len == 1 && IsSeparator(full[i]))
      take();
    else
      name.append(full, i, len);
    i += len;
  }
  take();
  return names;
}

}  // namespace

std::vector<std::string> PartsOf(const std::string& path) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i)) {
    if (gbk::CharLength(path, i) == 1 && IsSeparator(path[i]))
      parts.emplace_back();
    else
      parts.back().append(path, i, gbk::CharLength(path, i));
  }
  return parts;
}

std::string LastPartOf(const std::string& path) { return PartsOf(path).back(); }

std::string WithTrailingBackslash(const std::string& path) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i)) last = i;
  return last != std::string::npos && path[last] == '\\' && gbk::CharLength(path, last) == 1 ? path
                                                                                             : path + "\\";
}

std::string LowerCase(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); i += gbk::CharLength(out, i))
    if (gbk::CharLength(out, i) == 1 && out[i] >= 'A' && out[i] <= 'Z')
      out[i] = static_cast<char>(out[i] - 'A' + 'a');
  return out;
}

bool LiesBelow(const std::string& path, const std::string& folder, const std::string& currentFolder) {
  const std::vector<std::string> inner = Resolve(path, currentFolder);
  const std::vector<std::string> outer = Resolve(folder, currentFolder);
  if (inner.size() <= outer.size()) return false;
  for (size_t i = 0; i < outer.size(); ++i)
    if (inner[i] != outer[i]) return false;
  return true;
}

bool SamePath(const std::string& a, const std::string& b, const std::string& currentFolder) {
  return Resolve(a, currentFolder) == Resolve(b, currentFolder);
}

}  // namespace library

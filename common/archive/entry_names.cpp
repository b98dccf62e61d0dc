#include "archive/entry_names.h"

#include <cstring>

#include "text/gbk.h"
#include "text/utf8.h"

namespace archive {
namespace {

// One folder or file name between separators, checked on its UTF-8 bytes: there every byte
// below 0x80 is the ASCII character it looks like.
bool IsSafePart(const std::string& part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (const char c : part) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Separators and characters Windows refuses in names (a zero byte is below 0x20).
    if (u < 0x20 || u == 0x7F || std::strchr("\\:*?\"<>|", c)) return false;
  }
  // Windows drops a trailing dot or blank, so such a name would meet another one.
  return part.back() != '.' && part.back() != ' ';
}

bool IsAscii(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

bool NameOfPath(const std::string& path, std::string& name) {
  std::string slashed;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i)) {
    if (path[i] == '\\' && gbk::CharLength(path, i) == 1)
      slashed += '/';
    else
      slashed.append(path, i, gbk::CharLength(path, i));
  }
  return gbk::ToUtf8(slashed, name);
}

bool PathOfEntry(const ZipEntry& entry, std::string& path) {
  if (!entry.utf8Name && !IsAscii(entry.name)) return false;
  std::string name = entry.name;
  if (entry.folder) name.pop_back();
  size_t start = 0;
  while (true) {
    const size_t slash = name.find('/', start);
    if (!IsSafePart(name.substr(start, slash - start))) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string text;
  if (!gbk::FromUtf8(name, text)) return false;
  path.clear();
  for (size_t i = 0; i < text.size(); i += gbk::CharLength(text, i)) {
    if (text[i] == '/')
      path += '\\';
    else
      path.append(text, i, gbk::CharLength(text, i));
  }
  return true;
}

}  // namespace archive

#include "orvane/shell/run_marker.h"

#include <cstdint>
#include <cstdio>

#include "files/files.h"
#include "text/gbk.h"

namespace run_marker {
namespace {

const char kLockPrefix[] = "Orvane.run:";
// Kernel object names are limited to MAX_PATH characters; a longer folder is named by a hash.
constexpr size_t kLongestLockName = 200;

// Folds one character of a path as the file system compares names: ASCII letters, and the
// full-width Latin, Greek and Cyrillic capitals of GBK (rows A3, A6, A7).
void AppendFolded(const std::string& path, size_t pos, size_t length, std::string& out) {
  const auto lead = static_cast<unsigned char>(path[pos]);
  if (length == 1) {
    char c = path[pos];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out += c == '\\' ? '/' : c;
    return;
  }
  auto trail = static_cast<unsigned char>(path[pos + 1]);
  if ((lead == 0xA3 && trail >= 0xC1 && trail <= 0xDA) || (lead == 0xA6 && trail >= 0xA1 && trail <= 0xB8))
    trail = static_cast<unsigned char>(trail + 0x20);
  else if (lead == 0xA7 && trail >= 0xA1 && trail <= 0xC1)
    trail = static_cast<unsigned char>(trail + 0x30);
  out += static_cast<char>(lead);
  out += static_cast<char>(trail);
}

std::string Hash(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

}  // namespace

bool SaysRunning() {
  const files::File f = files::OpenForRead(kPath);
  return f && std::fgetc(f.get()) == 'r';
}

bool MarkRunning() { return files::WriteInPlace(kPath, "runing"); }

bool MarkStopped() { return files::WriteInPlace(kPath, "      "); }

std::string LockName(const std::string& folder) {
  std::string folded;
  for (size_t i = 0, n; i < folder.size(); i += n) {
    n = gbk::CharLength(folder, i);
    AppendFolded(folder, i, n, folded);
  }
  while (folded.size() > 1 && folded.back() == '/') folded.pop_back();
  std::string name = kLockPrefix + folded;
  return name.size() <= kLongestLockName ? name : kLockPrefix + ("#" + Hash(folded));
}

}  // namespace run_marker

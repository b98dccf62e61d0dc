#pragma once
// The limits the benchmarks measure the programs' work against: reading a file and walking a
// folder tree as fast as the host's plain calls allow.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace limits {

// Buffered reads of `bufferSize` bytes that look at every byte once (counting the lines).
template <size_t bufferSize = 4096>
size_t RawRead(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  char buffer[bufferSize];
  size_t lines = 0;
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
    for (const char* p = buffer; (p = static_cast<const char*>(std::memchr(p, '\n', buffer + n - p))); ++p)
      ++lines;
  std::fclose(f);
  return lines;
}

// Whether a walk descends into the folder entry `e`: every folder but "." and "..", and but
// `leftOut` (a folder the measured work does not list either), when given.
inline bool Descends(const dirent* e, const char* leftOut) {
  return e->d_type == DT_DIR && e->d_name[0] != '.' && !(leftOut && std::strcmp(e->d_name, leftOut) == 0);
}

// Reads every folder once and descends into every folder, nothing else.
inline size_t BareWalk(const std::string& folder, const char* leftOut = nullptr) {
  size_t entries = 0;
  DIR* dir = ::opendir(folder.c_str());
  while (const dirent* e = ::readdir(dir)) {
    ++entries;
    if (Descends(e, leftOut)) entries += BareWalk(folder + "/" + e->d_name, leftOut);
  }
  ::closedir(dir);
  return entries;
}

// The same walk asking the file system for each entry's last write time, which a Windows folder
// listing returns with the names: on the host, the least that a walk needing the times costs.
inline size_t TimedWalk(const std::string& folder, const char* leftOut = nullptr) {
  size_t entries = 0;
  DIR* dir = ::opendir(folder.c_str());
  while (const dirent* e = ::readdir(dir)) {
    ++entries;
    struct stat st;
    if (::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0) entries += st.st_mtim.tv_nsec & 1;
    if (Descends(e, leftOut)) entries += TimedWalk(folder + "/" + e->d_name, leftOut);
  }
  ::closedir(dir);
  return entries;
}

}  // namespace limits

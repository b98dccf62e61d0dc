#include "files/files.h"

namespace files {

bool ReadWhole(const std::string& path, std::string& data) {
  data.clear();
  std::FILE* f = OpenForRead(path);
  if (!f) return false;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.append(chunk, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) data.clear();
  return ok;
}

bool WriteWhole(const std::string& path, const std::string& data) {
  std::FILE* f = OpenForWrite(path);
  if (!f) return false;
  const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}

bool WriteInPlace(const std::string& path, const std::string& data) {
  std::FILE* f = OpenForUpdate(path);
  if (!f) f = OpenForWrite(path);
  if (!f) return false;
  const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}

}  // namespace files

#include <windows.h>
#include <share.h>

#include "files/files.h"
#include "text/wide.h"

namespace files {

std::FILE* OpenForRead(const std::string& path) {
  return _wfsopen(gbk::ToWide(path).c_str(), L"rb", _SH_DENYRW);
}

std::FILE* OpenForWrite(const std::string& path) {
  return _wfsopen(gbk::ToWide(path).c_str(), L"wb", _SH_DENYRW);
}

bool Exists(const std::string& path) {
  return GetFileAttributesW(gbk::ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string CurrentDirectory() {
  wchar_t buf[MAX_PATH * 4];
  const DWORD n = GetCurrentDirectoryW(MAX_PATH * 4, buf);
  return n > 0 && n < MAX_PATH * 4 ? gbk::FromWide(buf, n) : std::string();
}

bool SetCurrentDirectory(const std::string& path) {
  return SetCurrentDirectoryW(gbk::ToWide(path).c_str()) != 0;
}

}  // namespace files

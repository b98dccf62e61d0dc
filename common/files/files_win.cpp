#include <windows.h>
#include <share.h>

#include "files/files.h"
#include "text/wide.h"

namespace files {

std::FILE* OpenForRead(const std::string& path) {
  return _wfsopen(gbk::ToWide(path).c_str(), L"rb", _SH_DENYRW);
}

std::FILE* OpenForUpdate(const std::string& path) {
  return _wfsopen(gbk::ToWide(path).c_str(), L"r+b", _SH_DENYRW);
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

bool ChangeDirectory(const std::string& path) {
  return SetCurrentDirectoryW(gbk::ToWide(path).c_str()) != 0;
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  entries.clear();
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(gbk::ToWide(folder + "*.*").c_str(), FindExInfoBasic,
                                         &found, FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    entries.push_back({gbk::FromWide(found.cFileName), found.dwFileAttributes});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return true;
}

bool CreateFolder(const std::string& path) {
  return CreateDirectoryW(gbk::ToWide(path).c_str(), nullptr) != 0;
}

bool RemoveFolder(const std::string& path) {
  return RemoveDirectoryW(gbk::ToWide(path).c_str()) != 0;
}

bool CopyFileTo(const std::string& from, const std::string& to) {
  return CopyFileW(gbk::ToWide(from).c_str(), gbk::ToWide(to).c_str(), FALSE) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileW(gbk::ToWide(path).c_str()) != 0; }

}  // namespace files

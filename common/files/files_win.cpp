/*
 * Carries out file operations through the Windows API: narrow paths are widened by gbk::ToWide for
 * the wide calls, and names found come back through the reverse conversion. Streams opened here
 * share with nobody, while a save passes through a raw handle in Output, from Create through
 * Write, Flush and Close to Replace. The lock steps keep their handle as an integer, and failures
 * come back as return values.
 */
#include <windows.h>
#include <share.h>

#include "files/file_lock.h"
#include "files/lock_steps.h"
#include "files/file_steps.h"
#include "files/files.h"
#include "text/wide.h"

namespace files {

File OpenForRead(const std::string& path) {
  return File(_wfsopen(gbk::ToWide(path).c_str(), L"rb", _SH_DENYRW));
}

bool Exists(const std::string& path) {
  return GetFileAttributesW(gbk::ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// On success the call returns the length without the terminator; when the buffer is too small, it
// returns the size needed. So 1040 or more means the buffer holds no path, and the result is
// empty.
std::string CurrentDirectory() {
  wchar_t buf[MAX_PATH * 4];
  const DWORD n = GetCurrentDirectoryW(MAX_PATH * 4, buf);
  return n > 0 && n < MAX_PATH * 4 ? gbk::FromWide(buf, n) : std::string();
}

bool ChangeDirectory(const std::string& path) { return SetCurrentDirectoryW(gbk::ToWide(path).c_str()) != 0; }

// The pattern is appended directly, so `folder` must end in its separator: "a\" searches "a\*.*".
// The entries include "." and "..", which callers have to skip.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries, ListTimes) {
  // The basic information (no short names) fetched in large batches: the least the system has to
  // gather, and it still carries each entry's time and size, so no file is asked for them.
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(gbk::ToWide(folder + "*.*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    entries.clear();
    return false;
  }
  // The entries of the list given are written over, so that a list kept from folder to folder
  // keeps its names' room.
  size_t count = 0;
  // The opening search call has already filled `found`, so the body runs before the next entry is
  // fetched.
  do {
    if (count == entries.size()) entries.emplace_back();
    FolderEntry& entry = entries[count++];
    gbk::AssignFromWide(entry.name, found.cFileName, wcslen(found.cFileName));
    entry.attributes = found.dwFileAttributes;
    entry.lastWrite = (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) |
                      found.ftLastWriteTime.dwLowDateTime;
    entry.size = (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  entries.resize(count);
  return true;
}

bool CreateFolder(const std::string& path) {
  return CreateDirectoryW(gbk::ToWide(path).c_str(), nullptr) != 0;
}

bool RemoveFolder(const std::string& path) { return RemoveDirectoryW(gbk::ToWide(path).c_str()) != 0; }

namespace lock_steps {

// Sharing everything lets several programs open the file, so they conflict only on the byte locks.
// A failed open gives INVALID_HANDLE_VALUE, which becomes -1.
std::intptr_t Open(const std::string& path) {
  return reinterpret_cast<std::intptr_t>(CreateFileW(gbk::ToWide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                     nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void Close(std::intptr_t file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

namespace {

// The range is one byte at offset `byte`; failing immediately makes a conflict return false
// instead of waiting.
bool Lock(std::intptr_t file, int byte, DWORD flags) {
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(byte);
  return LockFileEx(reinterpret_cast<HANDLE>(file), flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

}  // namespace

bool TryExclusive(std::intptr_t file, int byte) { return Lock(file, byte, LOCKFILE_EXCLUSIVE_LOCK); }
bool TryShared(std::intptr_t file, int byte) { return Lock(file, byte, 0); }

void Unlock(std::intptr_t file, int byte) {
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(byte);
  UnlockFileEx(reinterpret_cast<HANDLE>(file), 0, 1, 0, &at);
}

void Pause() { Sleep(10); }

}  // namespace lock_steps

// Packs time and size as ListFolder does; on failure both outputs stay untouched.
bool FileTimes(const std::string& path, std::uint64_t& lastWrite, std::uint64_t& size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(gbk::ToWide(path).c_str(), GetFileExInfoStandard, &data)) return false;
  lastWrite = (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
              data.ftLastWriteTime.dwLowDateTime;
  size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

namespace steps {

// No destructor closes the handle: each Output must go to Close once, which also deletes it.
class Output {
 public:
  explicit Output(HANDLE h) : handle(h) {}
  HANDLE handle;
};

Output* Create(const std::string& path) {
  const HANDLE h = CreateFileW(gbk::ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  return h == INVALID_HANDLE_VALUE ? nullptr : new Output(h);
}

// WriteFile takes a 32-bit count, so 2.5 GiB goes out as 1, 1 and 0.5 GiB. A write of zero bytes
// counts as failure, or the loop might never end.
bool Write(Output* out, const char* data, size_t size) {
  while (size > 0) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(size < 0x40000000 ? size : 0x40000000);
    if (!WriteFile(out->handle, data, piece, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool Flush(Output* out) { return FlushFileBuffers(out->handle) != 0; }

bool Close(Output* out) {
  const bool closed = CloseHandle(out->handle) != 0;
  delete out;
  return closed;
}

// Write-through holds the return until the move is on the disk. `from` must be closed first, since
// Create shares it with nobody.
bool Replace(const std::string& from, const std::string& to) {
  return MoveFileExW(gbk::ToWide(from).c_str(), gbk::ToWide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Without the replace flag, an existing target makes the move fail.
bool Rename(const std::string& from, const std::string& to) {
  return MoveFileExW(gbk::ToWide(from).c_str(), gbk::ToWide(to).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

// INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing file would seem
// read-only.
bool IsReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(gbk::ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

File OpenForUpdate(const std::string& path) {
  return File(_wfsopen(gbk::ToWide(path).c_str(), L"r+b", _SH_DENYRW));
}

// The denied sharing is what makes SwapLock a lock: a second open fails while the first stream
// lives.
File OpenForWrite(const std::string& path) {
  return File(_wfsopen(gbk::ToWide(path).c_str(), L"wb", _SH_DENYRW));
}

}  // namespace steps

bool CopyFileTo(const std::string& from, const std::string& to) {
  return CopyFileW(gbk::ToWide(from).c_str(), gbk::ToWide(to).c_str(), FALSE) != 0;
}

// Fails on a folder, which is how RemoveAny knows to try RemoveTree.
bool RemoveFile(const std::string& path) { return DeleteFileW(gbk::ToWide(path).c_str()) != 0; }

}  // namespace files

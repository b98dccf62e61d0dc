#pragma once
// Files and folders, named by GBK paths with '\\' as separator, relative to the current directory.
// The Windows build uses the wide API; the host build (tests) maps '\\' to '/' on real files.
#include <cstdio>
#include <string>
#include <vector>

namespace files {

// Opens an existing file for reading in binary mode, shared with nobody; null on failure.
std::FILE* OpenForRead(const std::string& path);
// Creates or truncates a file for writing in binary mode, shared with nobody; null on failure.
std::FILE* OpenForWrite(const std::string& path);
// Opens an existing file for reading and writing without truncating it; null on failure.
std::FILE* OpenForUpdate(const std::string& path);

// Reads the whole file into `data`; false (and `data` empty) when it cannot be opened or read.
bool ReadWhole(const std::string& path, std::string& data);
// Creates or truncates the file and writes `data` whole; false when that fails.
bool WriteWhole(const std::string& path, const std::string& data);
// Writes `data` over the start of the file, keeping whatever follows it; creates the file when
// there is none. False when it can be neither opened nor created, or the write fails.
bool WriteInPlace(const std::string& path, const std::string& data);

bool Exists(const std::string& path);
std::string CurrentDirectory();
bool ChangeDirectory(const std::string& path);

// Attribute bits of a folder listing, with the platform's values. The host build reports the
// directory bit for a folder and the archive bit for anything else.
inline constexpr unsigned long kAttributeReadOnly = 0x01;
inline constexpr unsigned long kAttributeDirectory = 0x10;
inline constexpr unsigned long kAttributeArchive = 0x20;

struct FolderEntry {
  std::string name;
  unsigned long attributes;
};

// Lists `folder` (ending with a backslash) as a search for folder + "*.*" does: every entry,
// "." and ".." included, in the order the file system gives them. False, with `entries` empty,
// when the search finds nothing (the folder does not exist).
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries);
// Creates one folder level; false when it exists already or cannot be created.
bool CreateFolder(const std::string& path);
// Removes a folder only when it is empty.
bool RemoveFolder(const std::string& path);
// Copies a file, replacing the target when it exists.
bool CopyFileTo(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);

}  // namespace files

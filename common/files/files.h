#pragma once
// Files and folders, named by GBK paths with '\\' as separator, relative to the current directory.
// The Windows build uses the wide API; the host build (tests) maps '\\' to '/' on real files.
#include <cstdio>
#include <string>

namespace files {

// Opens an existing file for reading in binary mode, shared with nobody; null on failure.
std::FILE* OpenForRead(const std::string& path);
// Creates or truncates a file for writing in binary mode, shared with nobody; null on failure.
std::FILE* OpenForWrite(const std::string& path);

// Reads the whole file into `data`; false (and `data` empty) when it cannot be opened or read.
bool ReadWhole(const std::string& path, std::string& data);
// Creates or truncates the file and writes `data` whole; false when that fails.
bool WriteWhole(const std::string& path, const std::string& data);

bool Exists(const std::string& path);
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);

}  // namespace files

#pragma once
// The platform's steps of a save, which WriteWhole (files_common.cpp) puts together. Only the
// file layer uses them; everything else writes through files.h.
#include <cstddef>
#include <cstdio>
#include <string>

#include "files/file.h"
#include "files/file_output.h"

namespace files::steps {

// Creates or truncates `path` for writing, shared with nobody; an empty Output on failure.
Output Create(const std::string& path);
// Creates `path` for writing, shared with nobody, only when there is no file of that name; an
// empty Output on failure, with `taken` telling whether the name was in use.
Output CreateNew(const std::string& path, bool& taken);
bool Write(Output& out, const char* data, size_t size);
// Puts everything written on the disk itself, past every cache of the system.
bool Flush(Output& out);
// Gives `from` the name `to` in one step, replacing `to` when it exists, and waits until the
// rename is on the disk.
bool Replace(const std::string& from, const std::string& to);
// Gives a file or folder the name `to`, which must not exist yet.
bool Rename(const std::string& from, const std::string& to);
// Whether `path` is a file that must not be written (the read-only attribute, or no write
// permission for its owner on the host).
bool IsReadOnly(const std::string& path);
// Opens an existing file for reading and writing without truncating it; null on failure.
File OpenForUpdate(const std::string& path);
// Creates or truncates a file for writing; null on failure.
File OpenForWrite(const std::string& path);
// The id of this process, and whether a process of that id runs now (an id the system would not
// tell about counts as running).
unsigned long ProcessId();
bool ProcessRuns(unsigned long id);

}  // namespace files::steps

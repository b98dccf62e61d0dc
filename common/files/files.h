#pragma once
// Files and folders, named by GBK paths with '\\' as separator, relative to the current directory.
// The Windows build uses the wide API; the host build (tests) maps '\\' to '/' on real files.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "files/file.h"
#include "files/file_output.h"

namespace files {

// Opens an existing file for reading in binary mode, shared with nobody; null on failure.
File OpenForRead(const std::string& path);

// Reads the whole file into `data`; false (and `data` empty) when it cannot be opened or read.
bool ReadWhole(const std::string& path, std::string& data);

// The one way every program writes a file. The file on disk is at every moment either its old
// content whole or `data` whole: the bytes go to a temporary file beside it, are flushed to the
// disk, and the temporary file then takes the file's name in one step. The temporary file's name
// is short and this save's own ("~<process id>-<number>.saving", never another's: it is created
// only where no file is), so every name the system takes for the file can be saved, and two
// programs saving one file at once never write into one temporary file. A file that is read-only
// is not replaced. False when any step fails: the old file is untouched and the temporary file
// removed. A temporary file left by a killed program goes with RemoveAbandonedSaves.
bool WriteWhole(const std::string& path, const std::string& data);
// The files that are built again from others whenever they are out of date (the library's
// browser view): written straight over the old file, without waiting for the disk, since a file
// of thousands that is lost or cut short is only built again. The steps pass the fault injection
// like those of WriteWhole. False when a step fails; the file may then be cut short.
bool WriteRebuildable(const std::string& path, const std::string& data);
// The temporary file of a StreamedSave of `path`: in the same folder, ".<name>.saving".
std::string SavingPath(const std::string& path);
// Whether the file `name` (no folder) is the temporary file of a save, WriteWhole's or a
// StreamedSave's: not data yet. The library scans, the record counters, the search and the
// backup pass over these.
bool IsSaveTemporary(std::string_view name);
// Writes `data` over the start of the file, keeping whatever follows it; creates the file when
// there is none. Only the run marker is written so: its first byte is what the next start reads.
// False when it can be neither opened nor created, or the write fails.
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
  // When the entry was last written, in the platform's units: only compared for equality. Zero
  // unless the listing was asked for times.
  std::uint64_t lastWrite = 0;
  // The file's size in bytes, given with the time (zero unless the listing was asked for times).
  std::uint64_t size = 0;
};

// Whether a listing reports each entry's last write time and size. The Windows listing carries
// them at no cost and always reports them; the host asks the file system for each entry.
enum class ListTimes { kNo, kYes };

// Lists `folder` (ending with a backslash) as a search for folder + "*.*" does: every entry,
// "." and ".." included, in the order the file system gives them. False, with `entries` empty,
// when the search finds nothing (the folder does not exist).
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                ListTimes times = ListTimes::kNo);
// Removes, from `folder` (ending with a backslash) whose listing `entries` is at hand, the
// temporary files of WriteWhole whose process has ended: a program killed mid-save leaves one.
// One that a running process writes is never touched, nor any other file.
void RemoveAbandonedSaves(const std::string& folder, const std::vector<FolderEntry>& entries);
// The same, listing the folder first.
void RemoveAbandonedSaves(const std::string& folder);

// Creates one folder level; false when it exists already or cannot be created.
bool CreateFolder(const std::string& path);
// Removes a folder only when it is empty.
bool RemoveFolder(const std::string& path);
// Copies a file, replacing the target when it exists.
bool CopyFileTo(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);

// Gives a file or folder a new name in the same volume, never replacing anything; a step of the
// fault injection. The restore swaps whole folders with it.
bool Rename(const std::string& from, const std::string& to);
// Removes a folder and everything below it; false when anything stays.
bool RemoveTree(const std::string& folder);
// Removes a file, or a folder and everything below it.
void RemoveAny(const std::string& path);

// A rebuildable file written while its text is made, so that a file of megabytes needs no string
// of that size: the text is appended to Text() and goes to the file a piece at a time, whenever
// Pour() finds a piece's worth held. The steps pass the fault injection as WriteRebuildable's.
class RebuildableOutput {
 public:
  explicit RebuildableOutput(const std::string& path);
  RebuildableOutput(const RebuildableOutput&) = delete;
  RebuildableOutput& operator=(const RebuildableOutput&) = delete;

  std::string& Text() { return text_; }
  void Pour();
  // Writes the rest and closes the file. False when any step failed; the file may then be cut short.
  bool Finish();

 private:
  static constexpr size_t kPiece = 64 * 1024;  // stays in the processor's cache
  steps::Output out_;
  std::string text_;
  bool ok_ = true;
};

// A file too big to hold in memory (an archive), written in pieces under SavingPath(path) and
// given its name only by Commit, so that it can be read back and checked first. Every 1 MB
// written, the flush, the close and the replace are steps of the fault injection. A file that
// is never committed is removed when the object goes.
class StreamedSave {
 public:
  explicit StreamedSave(const std::string& path);
  ~StreamedSave();
  StreamedSave(const StreamedSave&) = delete;
  StreamedSave& operator=(const StreamedSave&) = delete;

  // False once any step failed (the temporary file could not be made, the disk is full).
  bool Write(const char* data, size_t size);
  // Puts everything on the disk and closes the file; it can then be read at TempPath().
  bool Finish();
  const std::string& TempPath() const { return temp_; }
  // The finished file takes its name, replacing the old file.
  bool Commit();

 private:
  bool WriteBuffer();

  std::string path_, temp_;
  steps::Output out_;
  std::string buffer_;
  bool ok_ = true, finished_ = false, committed_ = false;
};

}  // namespace files

#pragma once
// An exclusive lock that two programs take on one file, held while the object lives. The lock is
// the operating system's: a program that ends, however it ends, lets it go. The file is made when
// it does not exist and is never written; it serves nothing but the lock, so it is never a file
// that gets replaced (a replaced file would carry a lock nobody else sees).
#include <cstdint>
#include <string>

namespace files {

class FileLock {
 public:
  // Tries for up to `patienceMs` milliseconds, in short pauses, while another program holds it.
  // A program that is waiting goes before one that comes later, so that a program taking the lock
  // again and again cannot keep another out.
  FileLock(const std::string& path, unsigned patienceMs);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False when the file could not be opened (its folder is missing or cannot be written).
  bool Opened() const { return handle_ != -1; }
  // False when the file could not be opened or another program held the lock all along.
  bool Held() const { return held_; }

 private:
  std::intptr_t handle_;  // the file descriptor or handle; -1 when not open
  bool held_ = false;
};

// The size and last write time (in the units of a folder listing) of one file; false when it
// cannot be asked (there is no such file).
bool FileTimes(const std::string& path, std::uint64_t& lastWrite, std::uint64_t& size);

}  // namespace files

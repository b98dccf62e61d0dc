#include "files/file_lock.h"

#include <chrono>

#include "files/lock_steps.h"

namespace files {
namespace {

// Byte 0 is the lock itself. Byte 1 is shared by the programs waiting for it: a program that
// comes while another waits waits too, so that one letting the lock go and taking it again at
// once cannot keep a waiting program out for good.
constexpr int kLockByte = 0;
constexpr int kWaitByte = 1;

bool OthersWait(std::intptr_t file) {
  if (!lock_steps::TryExclusive(file, kWaitByte)) return true;
  lock_steps::Unlock(file, kWaitByte);
  return false;
}

}  // namespace

FileLock::FileLock(const std::string& path, unsigned patienceMs) : handle_(lock_steps::Open(path)) {
  if (handle_ == -1) return;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
  bool waiting = false;
  for (;;) {
    if ((waiting || !OthersWait(handle_)) && lock_steps::TryExclusive(handle_, kLockByte)) {
      held_ = true;
      break;
    }
    if (!waiting) waiting = lock_steps::TryShared(handle_, kWaitByte);
    if (std::chrono::steady_clock::now() >= giveUp) break;
    lock_steps::Pause();
  }
  if (waiting) lock_steps::Unlock(handle_, kWaitByte);
}

FileLock::~FileLock() {
  if (handle_ == -1) return;
  if (held_) lock_steps::Unlock(handle_, kLockByte);
  lock_steps::Close(handle_);  // the system lets go of whatever the file still held
}

}  // namespace files

#pragma once
// How far a long job has come: the job counts on its own thread, the window that shows it reads.
// The program asks a job to stop when it ends; the job leaves at its next count, with what it made
// undone.
#include <atomic>
#include <cstdint>

namespace backup {

struct Progress {
  std::atomic<std::uint64_t> done{0}, total{0};
  std::atomic<bool> stopAsked{false};
  // Counts `n` more; false once the job was asked to stop.
  bool Add(std::uint64_t n) {
    done += n;
    return !stopAsked;
  }
  bool Stopped() const { return stopAsked; }
  // 0 to 1000.
  int Permille() const {
    const std::uint64_t t = total, d = done;
    return t == 0 ? 0 : static_cast<int>(d >= t ? 1000 : d * 1000 / t);
  }
};

}  // namespace backup

#pragma once
// How far a long job has come: the job counts on its own thread, the window that shows it reads.
#include <atomic>
#include <cstdint>

namespace backup {

struct Progress {
  std::atomic<std::uint64_t> done{0}, total{0};
  void Add(std::uint64_t n) { done += n; }
  // 0 to 1000.
  int Permille() const {
    const std::uint64_t t = total, d = done;
    return t == 0 ? 0 : static_cast<int>(d >= t ? 1000 : d * 1000 / t);
  }
};

}  // namespace backup

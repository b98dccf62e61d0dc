#pragma once
// The edge between the system and a window procedure: the system calls the procedure through its
// own frames, which no exception may cross. A message whose handling throws answers `failed`.
namespace winui {

template <class Result, class Handling>
Result AtWindowEdge(Result failed, Handling&& handling) noexcept {
  try {
    return handling();
  } catch (...) {
    return failed;
  }
}

}  // namespace winui

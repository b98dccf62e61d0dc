#pragma once
// A file open for a save, shared with nobody, that closes itself when it goes, so no path out of
// a writer leaves it open. Close() closes it earlier and says whether the close worked: a save
// must know, as a failed close can mean bytes that never reached the disk.
#include <cstdint>
#include <utility>

namespace files::steps {

class Output {
 public:
  // The platform's handle or descriptor; kNone is what both give for "no file".
  using Native = std::intptr_t;
  static constexpr Native kNone = -1;

  Output() = default;
  explicit Output(Native native) : native_(native) {}
  ~Output() { Close(); }
  Output(Output&& other) noexcept : native_(std::exchange(other.native_, kNone)) {}
  Output& operator=(Output&& other) noexcept {
    if (this != &other) {
      Close();
      native_ = std::exchange(other.native_, kNone);
    }
    return *this;
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Native native() const { return native_; }
  explicit operator bool() const { return native_ != kNone; }
  // True when there was nothing to close or the close worked.
  bool Close();

 private:
  Native native_ = kNone;
};

}  // namespace files::steps

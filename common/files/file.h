#pragma once
// An open file that closes itself when it goes, so no path out of a function leaves it open.
// Close() closes it earlier and says whether the close worked: for a file written through the C
// library, a full disk shows there.
#include <cstdio>
#include <utility>

namespace files {

class File {
 public:
  File() = default;
  explicit File(std::FILE* file) : file_(file) {}
  ~File() { Close(); }
  File(File&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
  File& operator=(File&& other) noexcept {
    if (this != &other) {
      Close();
      file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::FILE* get() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }
  // True when there was nothing to close or the close worked.
  bool Close() {
    if (!file_) return true;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
  }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace files

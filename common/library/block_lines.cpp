#include "library/block_lines.h"

#include <cstring>

namespace library {

size_t SizeFromStart(std::FILE* file) {
  size_t size = 0;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long end = std::ftell(file);
    if (end > 0) size = static_cast<size_t>(end);
  }
  std::rewind(file);
  return size;
}

BlockLines::BlockLines(std::FILE* file) : file_(file), block_(kBlockSize, '\0') {
  lines_.emplace(std::string_view());
}

bool BlockLines::ReadLine(std::string_view& line) {
  while (!lines_->ReadLine(line))
    if (!NextBlock()) return false;
  return true;
}

bool BlockLines::NextBlock() {
  // The bytes after the cut (part of a line) move to the front.
  const size_t kept = read_ - cut_;
  std::memmove(&block_[0], block_.data() + cut_, kept);
  read_ = kept;
  cut_ = 0;
  while (cut_ == 0) {
    // A line longer than the block makes room for itself.
    if (read_ == block_.size()) block_.resize(block_.size() * 2);
    const size_t got = std::fread(&block_[read_], 1, block_.size() - read_, file_);
    if (got == 0) {
      cut_ = read_;  // the file's end ends its last line
      break;
    }
    const size_t lastLf = std::string_view(block_.data() + read_, got).rfind('\n');
    if (lastLf != std::string_view::npos) cut_ = read_ + lastLf + 1;
    read_ += got;
  }
  if (cut_ == 0) return false;
  lines_.emplace(std::string_view(block_.data(), cut_));
  return true;
}

}  // namespace library

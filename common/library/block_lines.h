#pragma once
// A file read line by line in large blocks. The lines and their
// terminators are those a LineReader gives byte for byte; reading a block of 64 KB at a time
// costs a list of 100,000 entries a few hundred reads instead of five thousand. Each block is cut
// after its last LF, so that no line and no CR's eaten byte runs across two blocks.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "config/line_reader.h"

namespace library {

// The size of an open file, which is then read again from its start; 0 when it cannot be told.
size_t SizeFromStart(std::FILE* file);

class BlockLines {
 public:
  static constexpr size_t kBlockSize = 64 * 1024;

  // Reads the file from where it stands; the caller closes it.
  explicit BlockLines(std::FILE* file);
  BlockLines(const BlockLines&) = delete;
  BlockLines& operator=(const BlockLines&) = delete;

  // As LineReader::ReadLine: `line` stays valid until the next read.
  bool ReadLine(std::string_view& line);
  std::string_view Terminator() const { return lines_->Terminator(); }
  // As LineReader's: the rest of the block, whole lines, and its lines taken at once.
  std::string_view Ahead() const { return lines_->Ahead(); }
  void SkipCrLfLines(size_t size) { lines_->SkipCrLfLines(size); }

 private:
  // The next block of whole lines: the bytes after the last cut, and more from the file up to
  // its last LF (or to the file's end). False at the file's end.
  bool NextBlock();

  std::FILE* file_;
  std::string block_;
  size_t cut_ = 0;   // where the lines handed out end in block_
  size_t read_ = 0;  // how many bytes of block_ came from the file
  std::optional<LineReader> lines_;
};

}  // namespace library

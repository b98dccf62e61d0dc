#pragma once
// Buffered line reader shared by every key=value and record reader, over an open file or over
// bytes already in memory; both give the same lines and terminators byte for byte.
// A line ends at LF, or at CR, in which case the byte after the CR (normally the LF of a CR LF
// pair) is consumed as well. The terminator is not part of the line; the last line needs none.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

class LineReader {
 public:
  static constexpr size_t kBufferSize = 4096;

  // Reads the file from where it stands, kBufferSize bytes at a time; the caller closes it.
  explicit LineReader(std::FILE* file) : file_(file), data_(buffer_) {}
  // Reads `bytes`, which must stay in place as long as the reader and the lines it returns.
  explicit LineReader(std::string_view bytes) : data_(bytes.data()), end_(bytes.size()) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads the next line into `line`. Returns false, with `line` empty, once the end of the file
  // is reached and no byte is left.
  bool ReadLine(std::string& line);
  // The same without a copy: `line` shows the bytes in place and stays valid until the next read.
  bool ReadLine(std::string_view& line);

  // The bytes that ended the line last read: empty at the end of the file, "\n", "\r\n", or a
  // lone "\r" with the byte it ate. Record readers use it to keep a lone CR or LF that another
  // tool wrote inside a value.
  std::string_view Terminator() const { return std::string_view(terminator_, terminatorLength_); }

  // The bytes after the last line read that the reader holds now: the rest of its buffer, or of
  // the bytes in memory. A reader that knows how a record is written takes its whole lines from
  // them at once, with SkipCrLfLines, instead of line by line.
  std::string_view Ahead() const { return std::string_view(data_ + pos_, end_ - pos_); }
  // Takes the first `size` bytes of Ahead() as read: whole lines, the last one ended by CR LF,
  // which becomes the terminator.
  void SkipCrLfLines(size_t size) {
    pos_ += size;
    terminator_[0] = '\r';
    terminator_[1] = '\n';
    terminatorLength_ = 2;
  }

 private:
  // The general case of ReadLine: a line or terminator that runs past the buffer, or the end.
  bool ReadLineAcrossRefill(std::string_view& line);
  bool Fill();  // refills the buffer from the file; false at its end, and always for memory
  // Makes `line` a view of `carried_`, so that a refill cannot overwrite it.
  std::string_view Carry(std::string_view line);

  std::FILE* file_ = nullptr;
  const char* data_;  // buffer_, or the bytes in memory
  size_t pos_ = 0;
  size_t end_ = 0;
  std::string carried_;  // a line that runs across a refill of the buffer
  char terminator_[2] = {};
  size_t terminatorLength_ = 0;
  char buffer_[kBufferSize];
};

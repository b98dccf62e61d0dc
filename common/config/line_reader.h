#pragma once
// Buffered line reader shared by every key=value and record reader.
// A line ends at LF, or at CR, in which case the byte after the CR (normally the LF of a CR LF
// pair) is consumed as well. The terminator is not part of the line; the last line needs none.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

class LineReader {
 public:
  static constexpr size_t kBufferSize = 4096;

  explicit LineReader(std::FILE* file) : file_(file) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Reads the next line into `line`. Returns false, with `line` empty, once the end of the file
  // is reached and no byte is left.
  bool ReadLine(std::string& line);

  // The bytes that ended the line last read: empty at the end of the file, "\n", "\r\n", or a
  // lone "\r" with the byte it ate. Record readers use it to keep a lone CR or LF that another
  // tool wrote inside a value.
  std::string_view Terminator() const { return std::string_view(terminator_, terminatorLength_); }

 private:
  bool Fill();  // refills the buffer; false at the end of the file

  std::FILE* file_;
  char buffer_[kBufferSize];
  size_t pos_ = 0;
  size_t end_ = 0;
  char terminator_[2] = {};
  size_t terminatorLength_ = 0;
};

#include "config/line_reader.h"

#include <cstring>

bool LineReader::Fill() {
  pos_ = 0;
  end_ = std::fread(buffer_, 1, kBufferSize, file_);
  return end_ > 0;
}

bool LineReader::ReadLine(std::string& line) {
  line.clear();
  terminatorLength_ = 0;
  bool any = false;
  for (;;) {
    if (pos_ == end_ && !Fill()) return any;
    any = true;
    const char* start = buffer_ + pos_;
    const size_t avail = end_ - pos_;
    // Look for a CR only before the first LF, so every byte is scanned about once.
    const char* stop = static_cast<const char*>(std::memchr(start, '\n', avail));
    const size_t before = stop ? static_cast<size_t>(stop - start) : avail;
    if (const void* cr = std::memchr(start, '\r', before)) stop = static_cast<const char*>(cr);
    if (!stop) {
      line.append(start, avail);
      pos_ = end_;
      continue;
    }
    line.append(start, static_cast<size_t>(stop - start));
    pos_ += static_cast<size_t>(stop - start) + 1;
    terminator_[terminatorLength_++] = *stop;
    if (*stop == '\r') {
      // The byte after a CR belongs to the terminator, whatever it is.
      if (pos_ == end_ && !Fill()) return true;
      terminator_[terminatorLength_++] = buffer_[pos_++];
    }
    return true;
  }
}

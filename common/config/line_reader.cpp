#include "config/line_reader.h"

#include <cstdint>
#include <cstring>

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte of a word is its lowest");

// The first LF or CR in [p, end), or null; one pass, eight bytes at a time. A byte equal to b
// leaves a zero byte in word ^ (b * kOnes), and (x - kOnes) & ~x & kHigh marks zero bytes of x:
// the lowest mark is always a true one (a false mark can only stand above a true one).
const char* FindLineEnd(const char* p, const char* end) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  for (; end - p >= 8; p += 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    const uint64_t lf = word ^ (kOnes * '\n'), cr = word ^ (kOnes * '\r');
    const uint64_t marks = (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHigh;
    if (marks) return p + __builtin_ctzll(marks) / 8;
  }
  for (; p < end; ++p)
    if (*p == '\n' || *p == '\r') return p;
  return nullptr;
}

}  // namespace

bool LineReader::Fill() {
  if (!file_) return false;
  pos_ = 0;
  end_ = std::fread(buffer_, 1, kBufferSize, file_);
  return end_ > 0;
}

std::string_view LineReader::Carry(std::string_view line) {
  if (line.data() != carried_.data()) carried_.assign(line);
  return carried_;
}

bool LineReader::ReadLine(std::string& line) {
  std::string_view view;
  const bool read = ReadLine(view);
  line.assign(view);
  return read;
}

bool LineReader::ReadLine(std::string_view& line) {
  terminatorLength_ = 0;
  line = {};
  if (pos_ == end_ && !Fill()) return false;
  const char* start = data_ + pos_;
  const char* stop = FindLineEnd(start, data_ + end_);
  if (stop) {
    line = std::string_view(start, static_cast<size_t>(stop - start));
  } else {
    // The line runs on past the buffer: gather it while refilling.
    carried_.assign(start, end_ - pos_);
    while (!stop && Fill()) {
      stop = FindLineEnd(data_, data_ + end_);
      carried_.append(data_, stop ? static_cast<size_t>(stop - data_) : end_);
    }
    line = carried_;
    if (!stop) {
      pos_ = end_;
      return true;  // the end of the file ends the last line
    }
  }
  pos_ = static_cast<size_t>(stop - data_) + 1;
  terminator_[terminatorLength_++] = *stop;
  if (*stop == '\r') {
    // The byte after a CR belongs to the terminator, whatever it is, even beyond a refill.
    if (pos_ == end_) {
      line = Carry(line);
      if (!Fill()) return true;
    }
    terminator_[terminatorLength_++] = data_[pos_++];
  }
  return true;
}

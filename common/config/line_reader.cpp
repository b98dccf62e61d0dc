#include "config/line_reader.h"

#include <emmintrin.h>

namespace {

// The first LF or CR in [p, end), or null; one pass, sixteen bytes at a time. Every build of the
// programs targets x86-64, where SSE2 is always there.
const char* FindLineEnd(const char* p, const char* end) {
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
    if (ends) return p + __builtin_ctz(static_cast<unsigned>(ends));  // bit i is byte i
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
  // Most lines lie in the buffer whole, with their whole terminator: no refill, nothing carried.
  const char* const start = data_ + pos_;
  const char* const end = data_ + end_;
  const char* const stop = FindLineEnd(start, end);
  if (stop && (*stop == '\n' || end - stop >= 2)) {
    line = std::string_view(start, static_cast<size_t>(stop - start));
    terminatorLength_ = *stop == '\r' ? 2 : 1;
    terminator_[0] = stop[0];
    terminator_[1] = stop[terminatorLength_ - 1];  // the byte after a CR; past an LF, nothing
    pos_ = static_cast<size_t>(stop - data_) + terminatorLength_;
    return true;
  }
  return ReadLineAcrossRefill(line);
}

bool LineReader::ReadLineAcrossRefill(std::string_view& line) {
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

#pragma once
// A hash of a file's bytes as they come, in pieces of any size: the same bytes give the same
// value however they are cut (a file read in blocks, the same bytes whole in memory). Whole
// stripes of 64 bytes go through four independent multiplies, so that hashing the 20 MB of a
// list of 100,000 entries costs little beside reading it. The value only ever lives in memory:
// it tells whether a file still holds the bytes read or written last.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace library {

class BytesHash {
 public:
  void Add(std::string_view bytes);
  std::uint64_t Value() const;
  // The value of `bytes` alone.
  static std::uint64_t Of(std::string_view bytes) {
    BytesHash hash;
    hash.Add(bytes);
    return hash.Value();
  }

 private:
  static constexpr size_t kStripe = 64;
  void Mix(const char* stripe);

  std::uint64_t lanes_[4] = {0xA0761D6478BD642FULL, 0xE7037ED1A0B428DBULL, 0x8EBC6AF09C88C6E3ULL,
                             0x589965CC75374CC3ULL};
  std::uint64_t total_ = 0;
  char pending_[kStripe];  // the bytes of a stripe not yet whole
  size_t pendingSize_ = 0;
};

}  // namespace library

#include "library/bytes_hash.h"

#include <algorithm>
#include <cstring>

namespace library {
namespace {

constexpr std::uint64_t kSalt = 0x1D8E4E27C47D124FULL;

// Folds two words into one through their 128-bit product: one multiply mixes sixteen bytes.
std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::uint64_t Load8(const char* at) {
  std::uint64_t w;
  std::memcpy(&w, at, 8);
  return w;
}

}  // namespace

// Each lane keeps what it held besides the new product: no bytes can wipe out those before them.
void BytesHash::Mix(const char* stripe) {
  for (int i = 0; i < 4; ++i)
    lanes_[i] ^= Fold(Load8(stripe + 16 * i) ^ lanes_[i], Load8(stripe + 16 * i + 8) ^ kSalt);
}

void BytesHash::Add(std::string_view bytes) {
  const char* p = bytes.data();
  size_t n = bytes.size();
  total_ += n;
  if (pendingSize_ > 0) {
    const size_t taken = std::min(kStripe - pendingSize_, n);
    std::memcpy(pending_ + pendingSize_, p, taken);
    pendingSize_ += taken;
    p += taken;
    n -= taken;
    if (pendingSize_ < kStripe) return;
    Mix(pending_);
    pendingSize_ = 0;
  }
  for (; n >= kStripe; p += kStripe, n -= kStripe) Mix(p);
  std::memcpy(pending_, p, n);
  pendingSize_ = n;
}

std::uint64_t BytesHash::Value() const {
  // The last bytes of a stripe, padded with zeros: the count of all bytes tells them apart from
  // real zeros.
  char last[kStripe] = {};
  std::memcpy(last, pending_, pendingSize_);
  std::uint64_t h = total_;
  for (int i = 0; i < 4; ++i)
    h ^= Fold(h ^ lanes_[i] ^ Load8(last + 16 * i), Load8(last + 16 * i + 8) ^ kSalt);
  return h ^ Fold(h, kSalt);
}

}  // namespace library

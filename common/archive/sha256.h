#pragma once
// SHA-256 of bytes that come in pieces of any size: the backup records each file's digest in its
// manifest, and a restore compares the bytes it unpacks against it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace archive {

class Sha256 {
 public:
  void Add(std::string_view bytes);
  // The digest of everything added, as 64 lower-case hexadecimal digits. Ends the hash: nothing
  // may be added after it.
  std::string Hex();

 private:
  void Block(const unsigned char* block);

  std::uint32_t state_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::uint64_t total_ = 0;  // bytes added
  unsigned char pending_[64];
  size_t pendingSize_ = 0;
};

// The digest of `bytes` whole.
std::string Sha256Hex(std::string_view bytes);

}  // namespace archive

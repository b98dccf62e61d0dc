// SHA-256 against the published test vectors, whole and cut into pieces of every awkward size.
#include "archive/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Vector {
  std::string message;
  const char* digest;
};

const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    // Where the padding and the length fit the last block, just do not, or fill it whole.
    {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
    {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, GivesThePublishedDigests) {
  for (const Vector& v : kVectors)
    EXPECT_EQ(archive::Sha256Hex(v.message), v.digest) << v.message.substr(0, 20) << " (" << v.message.size() << ")";
}

TEST(Sha256, TheDigestDoesNotDependOnHowTheBytesAreCut) {
  for (const Vector& v : kVectors) {
    for (const size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 4097u}) {
      archive::Sha256 hash;
      for (size_t at = 0; at < v.message.size(); at += piece) hash.Add(std::string_view(v.message).substr(at, piece));
      EXPECT_EQ(hash.Hex(), v.digest) << v.message.size() << " bytes in pieces of " << piece;
    }
  }
}

}  // namespace

#include "library/block_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/files.h"
#include "library/bytes_hash.h"
#include "temp_dir.h"

namespace {

using library::BlockLines;
using library::BytesHash;

constexpr size_t kBlock = BlockLines::kBlockSize;

// Every line with the bytes that ended it, as "line|terminator".
template <class Reader>
std::vector<std::string> ReadAll(Reader& reader) {
  std::vector<std::string> out;
  std::string_view line;
  while (reader.ReadLine(line)) out.push_back(std::string(line) + "|" + std::string(reader.Terminator()));
  return out;
}

std::uint64_t HashInPieces(const std::string& bytes, size_t piece) {
  BytesHash hash;
  for (size_t at = 0; at < bytes.size(); at += piece) hash.Add(std::string_view(bytes).substr(at, piece));
  return hash.Value();
}

// The blocks give the lines a LineReader gives, wherever
// a line, a CR LF pair or a CR and the byte it eats fall against the edge of a block.
TEST(BlockLines, ReadsTheLinesOfALineReaderAcrossTheBlocksEdges) {
  TempDir dir;
  std::vector<std::string> inputs = {"", "a", "a\r", "a\r\nb\nc\rXd\r", "\n\n", "a\r\r\nb"};
  for (size_t k : {kBlock - 2, kBlock - 1, kBlock, kBlock + 1, kBlock * 3 + 17}) {
    const std::string x(k, 'x');
    for (const char* end : {"\r\nz", "\rZz", "\r\r\n", "\nz\n", "\r", ""}) inputs.push_back(x + end);
    inputs.push_back("a\n" + x);
    // Lines ended by a CR alone, a file without any LF: its blocks can be cut nowhere.
    std::string crOnly;
    while (crOnly.size() < k) crOnly += "line\rX";
    inputs.push_back(crOnly);
    // Many short lines, the last block cut in the middle of one.
    std::string lines;
    while (lines.size() < k) lines += "\t\t<url>lib\\c\\n.datum.1.xml</url>\r\n";
    inputs.push_back(lines + "tail");
  }
  for (const std::string& in : inputs) {
    dir.Write("list", in);
    const files::File expectedFile = files::OpenForRead("list"), blockFile = files::OpenForRead("list");
    ASSERT_TRUE(expectedFile && blockFile);
    LineReader expected(expectedFile.get());
    BlockLines blocks(blockFile.get());
    const std::string shown = in.substr(0, 12) + "... (" + std::to_string(in.size()) + " bytes)";
    EXPECT_EQ(ReadAll(blocks), ReadAll(expected)) << shown;
  }
}

TEST(BytesHash, TheSameBytesHashAlikeHoweverCutAndOtherBytesDo) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "\t\t<name>资料卡" + std::to_string(i) + "</name>\r\n";
  const std::uint64_t whole = HashInPieces(bytes, bytes.size());
  for (size_t piece : {1, 7, 63, 64, 65, 4096}) EXPECT_EQ(HashInPieces(bytes, piece), whole) << piece;

  std::vector<std::string> others = {bytes + '\0', bytes.substr(1), bytes.substr(0, bytes.size() - 1),
                                     bytes.substr(64) + bytes.substr(0, 64)};
  for (size_t at : {0ul, 63ul, 64ul, 5000ul, bytes.size() - 1}) {
    std::string changed = bytes;
    changed[at] ^= 1;
    others.push_back(changed);
  }
  for (const std::string& other : others) EXPECT_NE(HashInPieces(other, other.size()), whole);
  EXPECT_NE(HashInPieces("", 1), HashInPieces(std::string(1, '\0'), 1));
}

}  // namespace

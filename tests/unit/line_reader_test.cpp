#include "config/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/files.h"
#include "temp_dir.h"

namespace {

constexpr size_t kBuffer = LineReader::kBufferSize;

// Every line the reader gives, with the bytes that ended it, as "line|terminator".
template <class Line>
std::vector<std::string> ReadAll(LineReader& reader) {
  std::vector<std::string> out;
  Line line;
  while (reader.ReadLine(line)) out.push_back(std::string(line) + "|" + std::string(reader.Terminator()));
  EXPECT_TRUE(line.empty());
  EXPECT_TRUE(reader.Terminator().empty());
  return out;
}

// The line rules spelled out byte by byte, to hold the reader against.
std::vector<std::string> Reference(const std::string& data) {
  std::vector<std::string> out;
  for (size_t i = 0; i < data.size();) {
    std::string line, terminator;
    while (i < data.size() && data[i] != '\n' && data[i] != '\r') line += data[i++];
    if (i < data.size()) {
      terminator += data[i];
      if (data[i++] == '\r' && i < data.size()) terminator += data[i++];
    }
    out.push_back(line + "|" + terminator);
  }
  return out;
}

class LineReaderTest : public ::testing::Test {
 protected:
  // Reads `data` from a file and from memory, each as copied lines and as views; all four must
  // give the same lines and terminators, which are returned.
  std::vector<std::string> Lines(const std::string& data) {
    dir_.Write("lines.txt", data);
    // Exactly the bytes, so that a read past their end is caught by the address sanitizer.
    const std::unique_ptr<char[]> exact(new char[data.size()]);
    if (!data.empty()) std::memcpy(exact.get(), data.data(), data.size());
    const std::string_view memory(exact.get(), data.size());

    std::vector<std::string> results[4];
    for (int way = 0; way < 4; ++way) {
      const bool fromFile = way >= 2, views = way % 2 == 1;
      const files::File file = fromFile ? files::OpenForRead("lines.txt") : files::File();
      if (fromFile && !file) ADD_FAILURE() << "cannot open the test file";
      auto reader =
          fromFile ? std::make_unique<LineReader>(file.get()) : std::make_unique<LineReader>(memory);
      results[way] = views ? ReadAll<std::string_view>(*reader) : ReadAll<std::string>(*reader);
    }
    const char* names[] = {"memory, copies", "memory, views", "file, copies", "file, views"};
    for (int way = 1; way < 4; ++way) EXPECT_EQ(results[way], results[0]) << names[way];
    return results[0];
  }

  TempDir dir_;
};

TEST_F(LineReaderTest, TerminatorsAndTheBytesTheyEat) {
  const struct {
    std::string in;
    std::vector<std::string> out;
  } cases[] = {
      {"", {}},
      {"a", {"a|"}},
      {"a\n", {"a|\n"}},
      {"a\r\nb\r\n", {"a|\r\n", "b|\r\n"}},
      {"a\nb", {"a|\n", "b|"}},
      {"a\rbc", {"a|\rb", "c|"}},  // the byte after a CR is eaten, whatever it is
      {"a\r", {"a|\r"}},
      {"\n\n", {"|\n", "|\n"}},
      {"a\r\rb\n", {"a|\r\r", "b|\n"}},  // CR then CR: the second CR is the eaten byte
      {"a\r\r\n", {"a|\r\r", "|\n"}},
      {"a\r\nb\nc\rXd\r", {"a|\r\n", "b|\n", "c|\rX", "d|\r"}},
      // Bytes that differ from CR or LF in the high bit only, as GBK text has them, end nothing.
      {"\x8d\x8a\xb0\xa1\x0c\x0e\x8d\x8a\xb0\xa1\n", {"\x8d\x8a\xb0\xa1\x0c\x0e\x8d\x8a\xb0\xa1|\n"}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b|\r\n", 6)}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.in), c.out) << "input: " << c.in;
}

TEST_F(LineReaderTest, LinesAndTerminatorsAcrossTheBufferEdge) {
  // A line ending just before, at and after the edge of the first buffer, and one longer than
  // three buffers: the CR is the last byte of a buffer (k = size - 1) and its eaten byte the
  // first of the next, the line runs across a refill, and the file ends with or without a
  // line end.
  for (size_t k : {kBuffer - 2, kBuffer - 1, kBuffer, kBuffer + 1, kBuffer * 3 + 17}) {
    const std::string x(k, 'x');
    const struct {
      std::string in;
      std::vector<std::string> out;
    } cases[] = {
        {x + "\r\nz", {x + "|\r\n", "z|"}},
        {x + "\rZz", {x + "|\rZ", "z|"}},
        {x + "\r\r\n", {x + "|\r\r", "|\n"}},
        {x + "\nz\n", {x + "|\n", "z|\n"}},
        {x + "\r", {x + "|\r"}},
        {x, {x + "|"}},
        {"a\n" + x, {"a|\n", x + "|"}},
    };
    for (const auto& c : cases)
      EXPECT_EQ(Lines(c.in), c.out) << "line of " << k << " bytes, ending " << c.in.substr(k);
  }
}

TEST_F(LineReaderTest, MixedBytesFollowTheRulesEverywhere) {
  // Line ends of every kind at every offset within a word and a buffer, among bytes near them.
  const char alphabet[] = {'a', 'b', 'c', 'd', '\r', '\n', '\x8d', '\x8a', '\x0c', '\x0e', '\0', '\xff'};
  unsigned state = 12345;
  auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 60; ++round) {
    std::string data(next() % (kBuffer * 3), 'a');
    const unsigned breaks = 1 + next() % 8;  // from few to many line ends
    for (char& byte : data)
      if (next() % 16 < breaks) byte = alphabet[next() % sizeof alphabet];
    ASSERT_EQ(Lines(data), Reference(data)) << "round " << round;
  }
}

}  // namespace

#include "config/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& data) {
  std::FILE* f = std::tmpfile();
  std::fwrite(data.data(), 1, data.size(), f);
  std::rewind(f);
  LineReader reader(f);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  EXPECT_TRUE(line.empty());
  std::fclose(f);
  return lines;
}

TEST(LineReader, Terminators) {
  const struct { std::string in; std::vector<std::string> out; } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rbc", {"a", "c"}},    // the byte after a CR is eaten, whatever it is
      {"a\r", {"a"}},
      {"\n\n", {"", ""}},
      {"a\r\rb\n", {"a", "b"}},  // CR then CR: the second CR is the eaten byte
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.in), c.out) << "input: " << c.in;
}

TEST(LineReader, LinesLongerThanTheBufferAndTerminatorsAcrossItsEdge) {
  const std::string longLine(LineReader::kBufferSize * 3 + 17, 'x');
  EXPECT_EQ(Lines(longLine + "\r\nend"), (std::vector<std::string>{longLine, "end"}));
  // A CR as the last byte of one buffer and its LF as the first byte of the next.
  const std::string first(LineReader::kBufferSize - 1, 'y');
  EXPECT_EQ(Lines(first + "\r\nz"), (std::vector<std::string>{first, "z"}));
}

}  // namespace

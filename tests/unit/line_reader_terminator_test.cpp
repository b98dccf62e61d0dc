#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/line_reader.h"

namespace {

// Each line with the bytes that ended it, as "line|terminator".
std::vector<std::string> LinesWithTerminators(const std::string& data) {
  std::FILE* f = std::tmpfile();
  std::fwrite(data.data(), 1, data.size(), f);
  std::rewind(f);
  LineReader reader(f);
  std::vector<std::string> out;
  std::string line;
  while (reader.ReadLine(line)) out.push_back(line + "|" + std::string(reader.Terminator()));
  EXPECT_TRUE(reader.Terminator().empty());
  std::fclose(f);
  return out;
}

TEST(LineReaderTerminator, NamesTheBytesThatEndedEachLine) {
  const struct { std::string in; std::vector<std::string> out; } cases[] = {
      {"a", {"a|"}},
      {"a\r\nb\nc\rXd\r", {"a|\r\n", "b|\n", "c|\rX", "d|\r"}},
      {"a\r\r\n", {"a|\r\r", "|\n"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesWithTerminators(c.in), c.out);
  // A CR at the end of one buffer and the byte it eats at the start of the next.
  const std::string first(LineReader::kBufferSize - 1, 'y');
  EXPECT_EQ(LinesWithTerminators(first + "\rZz"),
            (std::vector<std::string>{first + "|\rZ", "z|"}));
}

}  // namespace

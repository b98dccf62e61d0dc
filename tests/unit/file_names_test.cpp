/*
 * Checks the rules for file names and folder paths typed by a user, feeding literal names to
 * CheckName and CheckFolderPath and comparing the fault kind that comes back. DescribeNameFault
 * then turns such a fault into the message, and an empty message means there was no fault. The
 * literals are double-byte text, so several names exist only to catch code that looks at single
 * bytes.
 */
#include "files/file_names.h"

#include <gtest/gtest.h>

namespace {

using files::NameFault;

// "乗" ends with the byte of '\\', "丄" with the byte of 'A', "亅" with the byte of '|'.
TEST(FileNames, HostileNamesAreRefusedWithTheirReason) {
  const struct {
    const char* name;
    NameFault::Kind kind;
    // The offending character as it is reported, empty for the other kinds. The first one found
    // counts, so "<a>" gives "<", and a control character is spelled out as the four characters
    // \x09.
    const char* character;
  } cases[] = {
      {"番茄炒蛋怎么做", NameFault::kNone, ""},
      {"乗丄亅", NameFault::kNone, ""},
      {"a.b c", NameFault::kNone, ""},
      {".hidden", NameFault::kNone, ""},
      {"CONSOLE", NameFault::kNone, ""},
      {"COM0", NameFault::kNone, ""},
      {"番茄炒蛋怎么做?", NameFault::kCharacter, "?"},
      {"a\\b", NameFault::kCharacter, "\\"},
      {"a/b", NameFault::kCharacter, "/"},
      {"C:x", NameFault::kCharacter, ":"},
      {"a*", NameFault::kCharacter, "*"},
      {"\"q\"", NameFault::kCharacter, "\""},
      {"<a>", NameFault::kCharacter, "<"},
      {"a|b", NameFault::kCharacter, "|"},
      {"tab\there", NameFault::kCharacter, "\\x09"},
      {"", NameFault::kEmpty, ""},
      {"   ", NameFault::kEmpty, ""},
      {".", NameFault::kDots, ""},
      {"..", NameFault::kDots, ""},
      {"end.", NameFault::kEndsInDotOrBlank, ""},
      {"end ", NameFault::kEndsInDotOrBlank, ""},
      {"CON", NameFault::kDeviceName, ""},
      {"nul.txt", NameFault::kDeviceName, ""},
      {"Com1", NameFault::kDeviceName, ""},
      {"lpt9.datum", NameFault::kDeviceName, ""},
      {"AUX .x", NameFault::kDeviceName, ""},
  };
  for (const auto& c : cases) {
    const NameFault fault = files::CheckName(c.name);
    EXPECT_EQ(fault.kind, c.kind) << c.name;
    EXPECT_EQ(fault.character, c.character) << c.name;
  }
}

// Ten Han characters take 20 bytes yet pass a limit of 10, so the limit is inclusive and counted
// in characters. The eleventh character, a one-byte "a", is the first too many.
TEST(FileNames, LengthCountsCharactersNotBytes) {
  std::string tenHan;
  for (int i = 0; i < 10; ++i) tenHan += "字";
  EXPECT_EQ(files::CharacterCount(tenHan), 10u);
  EXPECT_EQ(files::CheckName(tenHan, 10).kind, NameFault::kNone);
  const NameFault fault = files::CheckName(tenHan + "a", 10);
  EXPECT_EQ(fault.kind, NameFault::kTooLong);
  EXPECT_NE(files::DescribeNameFault(fault, "标题").find("10"), std::string::npos);
}

// Only the backslash separates parts, so a leading, trailing or doubled one leaves an empty part,
// and a slash is a forbidden character.
TEST(FileNames, FolderPathsAreCheckedPartByPart) {
  const struct {
    const char* path;
    NameFault::Kind kind;
  } cases[] = {
      {"工作", NameFault::kNone},
      {"工作\\会议", NameFault::kNone},
      {"乗\\丄", NameFault::kNone},
      {"..\\..\\外面", NameFault::kDots},
      {"工作\\..\\..\\外面", NameFault::kDots},
      {"\\工作", NameFault::kEmpty},
      {"工作\\", NameFault::kEmpty},
      {"工作\\\\会议", NameFault::kEmpty},
      {"", NameFault::kEmpty},
      {"C:\\外面", NameFault::kCharacter},
      {"工作/会议", NameFault::kCharacter},
      {"工作\\nul", NameFault::kDeviceName},
  };
  for (const auto& c : cases) EXPECT_EQ(files::CheckFolderPath(c.path).kind, c.kind) << c.path;
}

TEST(FileNames, TheMessageNamesTheCharacter) {
  const std::string message = files::DescribeNameFault(files::CheckName("番茄炒蛋怎么做?"), "标题");
  // Four bytes are the two double-byte characters of the label that opens the message.
  EXPECT_EQ(message.compare(0, 4, "标题"), 0);
  EXPECT_NE(message.find("“?”"), std::string::npos);
  EXPECT_EQ(files::DescribeNameFault(files::CheckName("好"), "标题"), "");
}

}  // namespace

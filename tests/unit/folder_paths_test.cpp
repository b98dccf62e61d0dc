/*
 * Checks the path helpers as pure text functions: cutting a path into parts, folding letter case,
 * and resolving two paths against a given current folder before comparing them. The last test
 * covers the choice of files that may be opened as documents. Double-byte characters whose second
 * byte equals a backslash or a letter run through the cases, since a bytewise search would cut or
 * change them.
 */
#include "library/folder_paths.h"

#include <gtest/gtest.h>

#include "library/card_opening.h"

namespace {

// "乗" ends with the byte of '\\', "丄" with the byte of 'A'.
TEST(FolderPaths, TrailingBackslashIsAddedOnlyWhenMissing) {
  EXPECT_EQ(library::WithTrailingBackslash("datumlib\\mine"), "datumlib\\mine\\");
  EXPECT_EQ(library::WithTrailingBackslash("datumlib\\mine\\"), "datumlib\\mine\\");
  // The last byte here equals a backslash but belongs to the character, so a separator must still
  // be added.
  EXPECT_EQ(library::WithTrailingBackslash("datumlib\\乗"), "datumlib\\乗\\");
  EXPECT_EQ(library::WithTrailingBackslash(""), "\\");
}

TEST(FolderPaths, PartsAreCutAtSeparatorsOnlyNotAtTrailBytes) {
  EXPECT_EQ(library::PartsOf("datumlib\\乗\\丄.datum.1.xml"),
            (std::vector<std::string>{"datumlib", "乗", "丄.datum.1.xml"}));
  // A slash separates as well, and a separator at the end yields an empty last part.
  EXPECT_EQ(library::PartsOf("a/b\\"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(library::LastPartOf("datumlib\\default\\乗"), "乗");
  EXPECT_EQ(library::LastPartOf("Orvane.exe"), "Orvane.exe");
}

TEST(FolderPaths, LowerCaseKeepsDoubleByteCharacters) {
  // Folding bytewise would turn the second byte of 丄 from 'A' into 'a' and so make another
  // character of it.
  EXPECT_EQ(library::LowerCase("C:\\Orvane\\丄Lib\\X.Datum.1.XML"), "c:\\orvane\\丄lib\\x.datum.1.xml");
}

// Below is meant strictly: a folder does not lie below itself. Both paths are made absolute first,
// so "datumlib\mine\..\..\set\" becomes C:\Orvane\set and falls outside datumlib\mine. Parts are
// compared whole, which keeps "minex" out of "mine", and climbing stops at the drive's root.
TEST(FolderPaths, LiesBelowResolvesDotsAndCase) {
  const std::string cwd = "C:\\Orvane";
  const struct {
    const char* path;
    const char* folder;
    bool below;
  } cases[] = {
      {"datumlib\\mine\\", "C:\\Orvane", true},
      {"datumlib\\mine\\A\\", "datumlib\\mine\\", true},
      {"DATUMLIB\\Mine\\a\\", "datumlib\\mine\\", true},
      {"datumlib\\mine\\.\\a\\..\\b\\", "datumlib\\mine\\", true},
      {"datumlib\\mine\\", "datumlib\\mine\\", false},
      {"datumlib\\mine\\.\\", "datumlib\\mine\\", false},
      {"datumlib\\mine\\..\\..\\set\\", "datumlib\\mine\\", false},
      {"datumlib\\mine\\a\\..\\..\\other\\", "datumlib\\mine\\", false},
      {"datumlib\\mine\\..\\", "C:\\Orvane", true},
      {"..\\elsewhere", "C:\\Orvane", false},
      {"C:\\Orvane\\datumlib\\x", "C:\\Orvane", true},
      {"D:\\Orvane\\datumlib\\x", "C:\\Orvane", false},
      {"\\Orvane\\datumlib\\x", "C:\\Orvane", true},
      {"\\Windows", "C:\\Orvane", false},
      {"C:\\..\\..\\Orvane\\x", "C:\\Orvane", true},
      {"datumlib\\minex\\a", "datumlib\\mine\\", false},
      {"datumlib\\乗\\a", "datumlib\\乗", true},
      {"datumlib/mine/a", "datumlib\\mine", true},
      {"datumlib\\mine.\\a", "datumlib\\mine", true},
      {"datumlib\\mine\\.. \\x", "datumlib\\mine", false},
      {"datumlib\\mine\\...\\x", "datumlib\\mine", false},
      {"datumlib\\mine\\. \\x", "datumlib\\mine", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(library::LiesBelow(c.path, c.folder, cwd), c.below) << c.path << " in " << c.folder;
  EXPECT_TRUE(library::LiesBelow("lib\\a", "lib", "/tmp/run")) << "a current folder without a drive";
  // From /tmp/run/lib two steps up lead to /tmp, so x ends up beside the folder and not in it.
  EXPECT_FALSE(library::LiesBelow("lib\\..\\..\\x", "/tmp/run", "/tmp/run"));
}

// Relative and absolute spellings, slashes, dots and letter case may differ between the two paths,
// but another drive makes another file.
TEST(FolderPaths, SamePathReadsBothSpellingsAsTheFileSystemDoes) {
  const std::string cwd = "C:\\Orvane";
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"lib\\甲\\x.datum.1.xml", "C:\\Orvane\\lib\\甲\\x.datum.1.xml", true},
      {"lib\\甲\\x.datum.1.xml", "c:/orvane/LIB/甲/./x.datum.1.xml", true},
      {"lib\\a\\..\\b\\x", "lib\\b\\x", true},
      {"lib\\甲\\x.datum.1.xml", "lib\\乙\\x.datum.1.xml", false},
      {"lib\\x", "lib\\x\\y", false},
      {"lib\\x", "D:\\Orvane\\lib\\x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(library::SamePath(c.a, c.b, cwd), c.same) << c.a << " and " << c.b;
}

// The end of the last part decides, in any letter case. An earlier .xml does not help:
// "x.datum.1.xml.exe" and "x.datum.1.xml\evil.exe" are both refused, as are an empty path and a
// name ending in its number.
TEST(CardOpening, OnlyDocumentsGoToTheShell) {
  for (const char* shown : {"lib\\a\\x.datum.1.xml", "lib\\X.DATUM.1.XML", "lib\\x.datum.txt"})
    EXPECT_TRUE(library::OpensAsDocument(shown)) << shown;
  for (const char* run :
       {"lib\\x.datum.1.exe", "x.datum.1.bat", "x.datum.1.cmd", "x.datum.1.com", "x.datum.1.scr",
        "x.datum.1.lnk", "x.datum.1.xml.exe", "x.datum.1.EXE", "x.datum.1", "x.datum.1.xml\\evil.exe", ""})
    EXPECT_FALSE(library::OpensAsDocument(run)) << run;
}

}  // namespace

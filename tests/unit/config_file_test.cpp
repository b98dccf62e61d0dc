/*
 * Drives CConfigFile through real files in a temporary directory and pins what it reads, changes
 * and writes back. Lookups take a key alone or a section and a key, and return CONFIG_NO_KEY or
 * CONFIG_NOT_LOADED when there is no value. Open, Set and Save report through integers: 1 is
 * success, and the meaning of a negative code depends on the call. An object holds one file at a
 * time, so Close has to come before another Open.
 */
#include "config/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace {

TEST(ConfigFile, KeepsKeyLinesAndDropsTheRestOnSave) {
  TempDir dir;
  // The first equals sign splits a line, so path=a=b gives key path and value a=b. Spaces stay
  // part of both sides, and an empty key is allowed. The blank line and the one without an equals
  // sign are the two that Save drops.
  dir.Write("a.conf", "# note=x\n[SYS]trailer\nkey=1\n\nno equals sign\n=empty key\r\npath=a=b\r\n k = v \n");
  CConfigFile c;
  ASSERT_EQ(c.Open("a.conf"), 1);
  EXPECT_EQ(c.Get("key"), "1");
  EXPECT_EQ(c.Get(""), "empty key");
  EXPECT_EQ(c.Get("path"), "a=b");
  EXPECT_EQ(c.Get(" k "), " v ");
  EXPECT_EQ(c.Get("k"), CONFIG_NO_KEY);
  EXPECT_EQ(c.Get("# note"), CONFIG_NO_KEY) << "a comment line is not an option";
  EXPECT_EQ(c.Get("SYS]trailer", "key"), CONFIG_NO_KEY);
  ASSERT_EQ(c.Save(), 1);
  // Line ends come out as CR LF whether the input had LF or CR LF, without a doubled CR.
  EXPECT_EQ(dir.Read("a.conf"), "# note=x\r\n[SYS]trailer\r\nkey=1\r\n=empty key\r\npath=a=b\r\n k = v \r\n");
}

TEST(ConfigFile, EmptyFileIsLoadedAndSavesEmpty) {
  TempDir dir;
  dir.Write("e.conf", "");
  CConfigFile c;
  ASSERT_EQ(c.Open("e.conf"), 1);
  EXPECT_EQ(c.Get("x"), CONFIG_NO_KEY);
  EXPECT_EQ(c.Get("S", "x"), CONFIG_NO_KEY);
  EXPECT_EQ(c.Save(), 1);
  EXPECT_EQ(dir.Read("e.conf"), "");
}

TEST(ConfigFile, SectionLookupMatchesTheExactSectionLineOnly) {
  TempDir dir;
  // A section line must equal the bracketed name exactly: "[SYS] " with its trailing space does
  // not open SYS, so the lookup passes hotkey=1 and finds 3.
  dir.Write(
      "s.conf",
      "hotkey=0\n[SYS] \nhotkey=1\n[sys]\nhotkey=2\n[SYS]\nhotkey=3\n[NOTE]\nmaxid=4\n[SYS]\nmaxid=5\n");
  CConfigFile c;
  ASSERT_EQ(c.Open("s.conf"), 1);
  EXPECT_EQ(c.Get("SYS", "hotkey"), "3");
  EXPECT_EQ(c.Get("hotkey"), "0") << "section-free lookup takes the first in the file";
  EXPECT_EQ(c.Get("sys", "hotkey"), "2");
  EXPECT_EQ(c.Get("SYS", "maxid"), "5") << "a repeated section line is searched again";
  EXPECT_EQ(c.Get("NOTE", "hotkey"), CONFIG_NO_KEY);

  EXPECT_EQ(c.Set("SYS", "hotkey", "583"), 1);
  // Without a section the first maxid in the file changes, the 4 under NOTE, and the 5 under SYS
  // stays. A missing key gives -2 and is not added.
  EXPECT_EQ(c.Set("maxid", "9"), 1);
  EXPECT_EQ(c.Set("NOTE", "missing", "1"), -2);
  EXPECT_EQ(c.Set("missing", "1"), -2);
  ASSERT_EQ(c.Save(), 1);
  EXPECT_EQ(dir.Read("s.conf"),
            "hotkey=0\r\n[SYS] \r\nhotkey=1\r\n[sys]\r\nhotkey=2\r\n[SYS]\r\nhotkey=583\r\n[NOTE]\r\n"
            "maxid=9\r\n[SYS]\r\nmaxid=5\r\n");
}

TEST(ConfigFile, StatesAndResultCodes) {
  TempDir dir;
  dir.Write("one.conf", "a=1\n");
  dir.Write("two.conf", "a=2\n");
  CConfigFile c;
  EXPECT_EQ(c.Get("a"), CONFIG_NOT_LOADED);
  EXPECT_EQ(c.Set("a", "x"), -1);
  EXPECT_EQ(c.Save(), -2);

  // A failed Open still records the path but leaves nothing loaded, so Save returns -2 and creates
  // no file.
  EXPECT_EQ(c.Open("missing.conf"), -1);
  EXPECT_EQ(c.Path(), "missing.conf");
  EXPECT_EQ(c.Get("S", "a"), CONFIG_NOT_LOADED);
  EXPECT_EQ(c.Set("S", "a", "x"), -1);
  EXPECT_EQ(c.Save(), -2);
  EXPECT_EQ(dir.Read("missing.conf"), "<missing>");

  EXPECT_EQ(c.Open("one.conf"), 1);
  EXPECT_EQ(c.Open("two.conf"), -2);
  EXPECT_EQ(c.Path(), "one.conf");
  EXPECT_EQ(c.Get("a"), "1");
  EXPECT_EQ(c.Close(), 1);
  EXPECT_EQ(c.Path(), "");
  EXPECT_EQ(c.Open("two.conf"), 1);
  EXPECT_EQ(c.Get("a"), "2");
}

TEST(ConfigFile, SetStaysInMemoryUntilSaveAndSaveFailureIsReported) {
  TempDir dir;
  dir.Write("m.conf", "a=1\n");
  {
    CConfigFile c;
    ASSERT_EQ(c.Open("m.conf"), 1);
    EXPECT_EQ(c.Set("a", "2"), 1);
    EXPECT_EQ(c.Get("a"), "2");
  }
  EXPECT_EQ(dir.Read("m.conf"), "a=1\n");

  dir.Write("sub/n.conf", "a=1\n");
  CConfigFile c;
  ASSERT_EQ(c.Open("sub\\n.conf"), 1);
  // The file was loaded, so with its folder gone Save fails at the writing and returns -1, not the
  // -2 of an unloaded object.
  std::filesystem::remove_all(dir.Path() + "/sub");
  EXPECT_EQ(c.Save(), -1);
}

TEST(ConfigFile, KeepsGbkBytesAndBackslashTrailBytes) {
  TempDir dir;
  // "数" is D1 FD; "表" is B1 ED; "\x95\x5C" has '\' as its trail byte.
  const std::string text = "name0=数据库\x95\x5C\nsay=表\n";
  dir.Write("g.conf", text);
  CConfigFile c;
  ASSERT_EQ(c.Open("g.conf"), 1);
  EXPECT_EQ(c.Get("name0"), "数据库\x95\x5C");
  ASSERT_EQ(c.Save(), 1);
  EXPECT_EQ(dir.Read("g.conf"), "name0=数据库\x95\x5C\r\nsay=表\r\n");
}

TEST(ConfigFile, TypedGettersFallBackOnMissingOrUnreadableValues) {
  TempDir dir;
  dir.Write("t.conf",
            "top=7\n[S]\nnum= -12x\nbig=99999999999\nword=abc\nempty=\nyes=true\nno=false\nTrue=True\n"
            "[T]\nnum=5\n");
  CConfigFile c;
  // 99999999999 fits the long but not the int, so GetInt is held at 2147483647. Number parsing
  // skips the leading space of " -12x" and stops at the x. Booleans are matched in lower case, so
  // True falls back. Without a section, num is the -12 under S because it comes first.
  const struct {
    const char* section;
    const char* key;
    long asLong;
    int asInt;
    int asBool;
  } cases[] = {
      // fallbacks: long 40, int 41, bool -1 (tried with true and with false: -1 means it fell back)
      {"S", "num", -12, -12, -1},   {"T", "num", 5, 5, -1},     {"S", "big", 99999999999, 2147483647, -1},
      {"S", "word", 40, 41, -1},    {"S", "empty", 40, 41, -1}, {"S", "yes", 40, 41, 1},
      {"S", "no", 40, 41, 0},       {"S", "True", 40, 41, -1},  {"S", "top", 40, 41, -1},
      {"S", "missing", 40, 41, -1}, {nullptr, "top", 7, 7, -1}, {nullptr, "num", -12, -12, -1},
      {nullptr, "no", 40, 41, 0},
  };
  // The first pass runs before Open and expects the fallbacks; the second expects the values of
  // the table.
  for (int loaded = 0; loaded < 2; ++loaded) {
    if (loaded) {
      ASSERT_EQ(c.Open("t.conf"), 1);
    }
    for (const auto& k : cases) {
      const bool found = loaded != 0;
      const std::string at = std::string(k.section ? k.section : "-") + "/" + k.key;
      if (k.section) {
        EXPECT_EQ(c.GetLong(k.section, k.key, 40), found ? k.asLong : 40) << at;
        EXPECT_EQ(c.GetInt(k.section, k.key, 41), found ? k.asInt : 41) << at;
        EXPECT_EQ(c.GetBool(k.section, k.key, true), found && k.asBool >= 0 ? k.asBool == 1 : true) << at;
        EXPECT_EQ(c.GetBool(k.section, k.key, false), found && k.asBool >= 0 ? k.asBool == 1 : false) << at;
      } else {
        EXPECT_EQ(c.GetLong(k.key, 40), found ? k.asLong : 40) << at;
        EXPECT_EQ(c.GetInt(k.key, 41), found ? k.asInt : 41) << at;
        EXPECT_EQ(c.GetBool(k.key, true), found && k.asBool >= 0 ? k.asBool == 1 : true) << at;
        EXPECT_EQ(c.GetBool(k.key, false), found && k.asBool >= 0 ? k.asBool == 1 : false) << at;
      }
    }
    EXPECT_EQ(c.GetText("S", "word", "d"), loaded ? "abc" : "d");
    EXPECT_EQ(c.GetText("S", "empty", "d"), loaded ? "" : "d") << "an empty value is a value";
    EXPECT_EQ(c.GetText("S", "top", "d"), "d");
    EXPECT_EQ(c.GetText("top", "d"), loaded ? "7" : "d");
  }
  EXPECT_EQ(c.Get("S", "word"), "abc") << "the typed reads change nothing";
}

}  // namespace

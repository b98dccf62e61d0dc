// The one way files are written: the file on disk is the old content whole or the new one whole,
// whatever step of a save fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "files/fault_injection.h"
#include "files/files.h"
#include "temp_dir.h"

namespace {

struct SafeWrite : ::testing::Test {
  TempDir dir;
  void TearDown() override { files::faults::FailStep(0); }
};

TEST_F(SafeWrite, ReplacesTheFileWithoutWritingIntoIt) {
  dir.Write("a/x.xml", "old");
  // A second name of the file keeps the old bytes: the save made a new file and renamed it.
  ASSERT_EQ(::link("a/x.xml", "a/second-name"), 0);
  ASSERT_TRUE(files::WriteWhole("a\\x.xml", "new bytes"));
  EXPECT_EQ(dir.Read("a/x.xml"), "new bytes");
  EXPECT_EQ(dir.Read("a/second-name"), "old");
  EXPECT_EQ(dir.Read("a/.x.xml.saving"), "<missing>");
}

TEST_F(SafeWrite, TheTemporaryFileIsBesideTheFileAndStepsOverDoubleByteCharacters) {
  // The trail byte of 乗 is the byte of '\\'; the folder is not cut there.
  EXPECT_EQ(files::SavingPath("乗\\n.1.xml"), "乗\\.n.1.xml.saving");
  EXPECT_EQ(files::SavingPath("set\\sets.conf"), "set\\.sets.conf.saving");
  EXPECT_EQ(files::SavingPath("out.txt"), ".out.txt.saving");
  files::CreateFolder("乗");
  ASSERT_TRUE(files::WriteWhole("乗\\n.1.xml", "x"));
  EXPECT_EQ(dir.Read("乗/n.1.xml"), "x");
}

TEST_F(SafeWrite, AFileThatCannotBeWrittenIsLeftAsItWas) {
  dir.Write("ro.txt", "kept");
  ASSERT_EQ(::chmod("ro.txt", 0444), 0);
  EXPECT_FALSE(files::WriteWhole("ro.txt", "lost"));
  EXPECT_EQ(dir.Read("ro.txt"), "kept");
  EXPECT_EQ(dir.Read(".ro.txt.saving"), "<missing>");

  EXPECT_FALSE(files::WriteWhole("no-such-folder\\n.1.xml", "x"));
  EXPECT_EQ(dir.Read("no-such-folder/.n.1.xml.saving"), "<missing>");
}

TEST_F(SafeWrite, ATemporaryFileLeftByACrashIsReplacedByTheNextSave) {
  dir.Write("n.1.xml", "old");
  dir.Write(".n.1.xml.saving", "half a record from before the crash");
  ASSERT_TRUE(files::WriteWhole("n.1.xml", "new"));
  EXPECT_EQ(dir.Read("n.1.xml"), "new");
  EXPECT_EQ(dir.Read(".n.1.xml.saving"), "<missing>");
}

TEST_F(SafeWrite, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
  // Three megabytes go out in several writes, so that a failure between two of them is tried too.
  const std::string big(3 * 1024 * 1024 + 17, 'b');
  files::faults::FailStep(0);
  dir.Write("big.txt", "old");
  ASSERT_TRUE(files::WriteWhole("big.txt", big));
  const int steps = files::faults::StepsTaken();
  EXPECT_EQ(steps, 1 + 4 + 1 + 1 + 1) << "create, four writes, flush, close, replace";
  for (const std::string& before : {std::string("old"), std::string("<missing>")}) {
    for (int n = 1; n <= steps; ++n) {
      SCOPED_TRACE("step " + std::to_string(n) + ", file before: " + before);
      if (before == "<missing>")
        ::unlink("big.txt");
      else
        dir.Write("big.txt", before);
      files::faults::FailStep(n);
      EXPECT_FALSE(files::WriteWhole("big.txt", big));
      EXPECT_EQ(dir.Read("big.txt"), before);
      EXPECT_EQ(dir.Read(".big.txt.saving"), "<missing>");
    }
  }
  files::faults::FailStep(0);
  ASSERT_TRUE(files::WriteWhole("big.txt", big));
  EXPECT_EQ(dir.Read("big.txt"), big);
}

// A rebuildable file poured out while its text is made: every byte in order whatever the pieces'
// sizes, and a failure at any step is reported.
TEST_F(SafeWrite, APouredFileHoldsEveryPieceAndAnyFailedStepIsReported) {
  const auto pour = [](std::string& expected) {
    files::RebuildableOutput out("poured.txt");
    expected.clear();
    // Lines of growing length, past several 64 KB pieces and a 1 MB write chunk.
    for (int line = 0; expected.size() < 1300 * 1024; ++line) {
      const std::string text =
          std::to_string(line) + std::string(static_cast<size_t>(line % 997), 'x') + "\n";
      out.Text() += text;
      expected += text;
      out.Pour();
    }
    return out.Finish();
  };
  std::string expected;
  files::faults::FailStep(0);
  ASSERT_TRUE(pour(expected));
  EXPECT_EQ(dir.Read("poured.txt"), expected);
  const int steps = files::faults::StepsTaken();
  EXPECT_GT(steps, 3) << "create, the pieces' writes, close";
  for (int n = 1; n <= steps; ++n) {
    files::faults::FailStep(n);
    EXPECT_FALSE(pour(expected)) << "step " << n;
  }
}

TEST_F(SafeWrite, TheRunMarkerIsWrittenInPlaceKeepingItsTail) {
  dir.Write("m", "      tail");
  ASSERT_EQ(::link("m", "m2"), 0);
  ASSERT_TRUE(files::WriteInPlace("m", "runing"));
  EXPECT_EQ(dir.Read("m"), "runingtail");
  EXPECT_EQ(dir.Read("m2"), "runingtail") << "the same file, not a new one";
}

}  // namespace

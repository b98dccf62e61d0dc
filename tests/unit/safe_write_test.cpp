// The one way files are written: the file on disk is the old content whole or the new one whole,
// whatever step of a save fails.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/fault_injection.h"
#include "files/file_steps.h"
#include "files/files.h"
#include "save_temporaries.h"
#include "temp_dir.h"

namespace {

using Names = std::vector<std::string>;

// The names of the files created in a folder while it is watched.
class CreatedNames {
 public:
  explicit CreatedNames(const std::string& folder)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), watch_(::inotify_add_watch(fd_, folder.c_str(), IN_CREATE)) {}
  ~CreatedNames() { ::close(fd_); }
  bool Watching() const { return fd_ >= 0 && watch_ >= 0; }
  Names Take() const {
    Names names;
    alignas(inotify_event) char buffer[8192];
    ssize_t n;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
      for (char* p = buffer; p < buffer + n;) {
        const inotify_event* e = reinterpret_cast<const inotify_event*>(p);
        if (e->len > 0) names.emplace_back(e->name);
        p += sizeof(inotify_event) + e->len;
      }
    return names;
  }

 private:
  int fd_, watch_;
};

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
  EXPECT_EQ(SaveTemporariesIn("a\\"), Names{});
}

// What each save creates in the folder is one short temporary file of its own, which the scans
// know for one, and the file itself.
TEST_F(SafeWrite, EachSaveWritesAShortTemporaryFileOfItsOwnBesideTheFile) {
  // The trail byte of 乗 is the byte of '\\'; the folder is not cut there.
  files::CreateFolder("乗");
  CreatedNames created("乗");
  ASSERT_TRUE(created.Watching());
  ASSERT_TRUE(files::WriteWhole("乗\\卡.datum.1.xml", "x"));
  ASSERT_TRUE(files::WriteWhole("乗\\卡.datum.1.xml", "y"));
  const Names names = created.Take();
  ASSERT_EQ(names.size(), 2u) << "one temporary file each; the rename creates nothing";
  EXPECT_NE(names[0], names[1]);
  for (const std::string& name : names) {
    EXPECT_TRUE(files::IsSaveTemporary(name)) << name;
    EXPECT_LE(name.size(), 25u) << name;
    EXPECT_EQ(name.find(".datum."), std::string::npos) << name;
  }
  EXPECT_EQ(dir.Read("乗/卡.datum.1.xml"), "y");
  EXPECT_EQ(SaveTemporariesIn("乗\\"), Names{});

  // A file of the next name this process would take is never written into: the save takes another.
  unsigned long process = 0, number = 0;
  ASSERT_EQ(std::sscanf(names[1].c_str(), "~%lx-%lx.saving", &process, &number), 2) << names[1];
  EXPECT_EQ(process, static_cast<unsigned long>(::getpid()));
  for (unsigned long next = number + 1; next <= number + 3; ++next)
    dir.Write("乗/" + LeftoverName(process, next), "another's");
  ASSERT_TRUE(files::WriteWhole("乗\\卡.datum.1.xml", "z"));
  EXPECT_EQ(dir.Read("乗/卡.datum.1.xml"), "z");
  for (unsigned long next = number + 1; next <= number + 3; ++next)
    EXPECT_EQ(dir.Read("乗/" + LeftoverName(process, next)), "another's");
}

// The archive's temporary file keeps the dotted name the backup folder's tidying looks for.
TEST_F(SafeWrite, TheStreamedSavesTemporaryFileIsBesideTheFileAndStepsOverDoubleByteCharacters) {
  EXPECT_EQ(files::SavingPath("乗\\n.zip"), "乗\\.n.zip.saving");
  EXPECT_EQ(files::SavingPath("set\\b.zip"), "set\\.b.zip.saving");
  EXPECT_EQ(files::SavingPath("out.zip"), ".out.zip.saving");
}

TEST_F(SafeWrite, TheTemporaryFilesOfSavesAreKnownByTheirNamesAlone) {
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {"~1a2b-3.saving", true},
      {"~ffffffff-ffffffff.saving", true},
      {".卡.datum.1.xml.saving", true},  // a streamed save's, or one left by an older version
      {".a.zip.saving", true},
      {"~1a2b-3.saving.xml", false},
      {"~1A2B-3.saving", false},  // the digits are written in lower case
      {"~1a2b3.saving", false},
      {"~-3.saving", false},
      {"~1a2b-.saving", false},
      {"~123456789-1.saving", false},  // more digits than a process id has
      {"~$报告.doc", false},           // another program's
      {"~笔记.saving", false},
      {"卡.datum.1.xml", false},
      {".saving", false},
      {"n.1.xml.saving", false},
  };
  for (const auto& c : cases) EXPECT_EQ(files::IsSaveTemporary(c.name), c.temporary) << c.name;
}

// The longest name the system takes can be saved and read back. On the host the limit is 255
// bytes of the name: the programs' GBK names reach the disk byte for byte, so 127 double-byte
// characters and one more byte are the most; 256 bytes are refused by the system itself.
TEST_F(SafeWrite, TheLongestNameTheSystemTakesIsSavedAndReadBack) {
  std::string gbk;
  for (int i = 0; i < 127; ++i) gbk += "卡";
  const struct {
    std::string name;
    bool taken;
  } cases[] = {
      {std::string(243, 'c') + ".datum.1.xml", true},             // a card: 255 characters
      {gbk.substr(0, 2 * 121) + "c" + ".datum.1.xml", true},      // a card: 255 bytes
      {std::string(251, 'l') + ".lst", true},                     // a list of 255 characters
      {gbk + "n", true},                                          // 255 bytes
      {gbk + "nn", false},                                        // 256 bytes
      {std::string(244, 'c') + ".datum.1.xml", false},
  };
  files::CreateFolder("类");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.name.size()) + " bytes");
    const std::string path = "类\\" + c.name;
    EXPECT_EQ(files::WriteWhole(path, "first " + c.name), c.taken);
    EXPECT_EQ(files::WriteWhole(path, "again " + c.name), c.taken);
    std::string back;
    EXPECT_EQ(files::ReadWhole(path, back), c.taken);
    if (c.taken) {
      EXPECT_EQ(back, "again " + c.name);
    }
  }
  EXPECT_EQ(SaveTemporariesIn("类\\"), Names{});
}

// Two processes saving one file at once: every save succeeds, and the file is one of the two
// contents whole. With one temporary file for both, one save replaced the other's half-written
// file or found it renamed away.
TEST_F(SafeWrite, TwoProcessesSavingOneFileAtOnceBothSucceed) {
  constexpr int kSaves = 200;
  const std::string contents[] = {std::string(40000, 'a') + "first", std::string(50000, 'b') + "second"};
  dir.Write("list.lst", "old");
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    if (children[c] == 0) {
      int failed = 0;
      for (int i = 0; i < kSaves; ++i) failed += !files::WriteWhole("list.lst", contents[c]);
      ::_exit(failed > 255 ? 255 : failed);
    }
    ASSERT_GT(children[c], 0);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in process " << child;
  }
  const std::string end = dir.Read("list.lst");
  EXPECT_TRUE(end == contents[0] || end == contents[1]) << end.size() << " bytes";
  EXPECT_EQ(SaveTemporariesIn(""), Names{});
}

// What a killed save leaves goes at the next tidying of its folder; what a running process
// writes, a folder or another program's file of a like name stays.
TEST_F(SafeWrite, TheTidyingRemovesOnlyTheTemporaryFilesOfEndedProcesses) {
  const std::string ended = LeftoverName(EndedProcessId(), 7);
  const std::string mine = LeftoverName(static_cast<unsigned long>(::getpid()), 0xfffffff0);
  const std::string parents = LeftoverName(static_cast<unsigned long>(::getppid()), 1);
  dir.Write("note/" + ended, "half a note");
  dir.Write("note/" + mine, "being written");
  dir.Write("note/" + parents, "being written too");
  dir.Write("note/.n.1.xml.saving", "an archive's or an older version's");
  dir.Write("note/~$n.1.xml", "another program's");
  dir.Write("note/n.1.xml", "a note");
  ::mkdir(("note/" + LeftoverName(EndedProcessId(), 8)).c_str(), 0777);
  files::RemoveAbandonedSaves("note\\");
  EXPECT_EQ(dir.Read("note/" + ended), "<missing>");
  EXPECT_EQ(dir.Read("note/" + mine), "being written");
  EXPECT_EQ(dir.Read("note/" + parents), "being written too");
  EXPECT_EQ(dir.Read("note/.n.1.xml.saving"), "an archive's or an older version's");
  EXPECT_EQ(dir.Read("note/~$n.1.xml"), "another program's");
  EXPECT_EQ(dir.Read("note/n.1.xml"), "a note");
  EXPECT_EQ(SaveTemporariesIn("note\\").size(), 4u) << "the folder stays too";
}

TEST_F(SafeWrite, AFileThatCannotBeWrittenIsLeftAsItWas) {
  dir.Write("ro.txt", "kept");
  ASSERT_EQ(::chmod("ro.txt", 0444), 0);
  EXPECT_FALSE(files::WriteWhole("ro.txt", "lost"));
  EXPECT_EQ(dir.Read("ro.txt"), "kept");
  EXPECT_EQ(SaveTemporariesIn(""), Names{});

  EXPECT_FALSE(files::WriteWhole("no-such-folder\\n.1.xml", "x"));
  EXPECT_EQ(SaveTemporariesIn(""), Names{});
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
      EXPECT_EQ(SaveTemporariesIn(""), Names{});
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

// Whether a descriptor is open in this process.
bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

int DescriptorOf(const files::steps::Output& out) { return static_cast<int>(out.native()); }

// A save's open file is closed on every path: when it goes, when it is moved over, or by Close(),
// which tells a failed close, and only once, so a moved file is closed by its new owner alone.
TEST_F(SafeWrite, ASavesOpenFileClosesOnceWhateverPathItTakes) {
  using files::steps::Output;
  int fd;
  {
    Output out = files::steps::Create("gone.txt");
    ASSERT_TRUE(out);
    fd = DescriptorOf(out);
    ASSERT_TRUE(IsOpen(fd));
  }
  EXPECT_FALSE(IsOpen(fd)) << "closed when it went";

  Output first = files::steps::Create("moved.txt");
  ASSERT_TRUE(first);
  fd = DescriptorOf(first);
  Output second = std::move(first);
  EXPECT_FALSE(first);
  EXPECT_TRUE(first.Close()) << "nothing left to close";
  ASSERT_TRUE(IsOpen(fd)) << "the new owner holds the file";
  ASSERT_TRUE(files::steps::Write(second, "kept", 4));

  Output replaced = files::steps::Create("replaced.txt");
  ASSERT_TRUE(replaced);
  const int replacedFd = DescriptorOf(replaced);
  replaced = std::move(second);
  EXPECT_FALSE(IsOpen(replacedFd)) << "the file moved over is closed";
  EXPECT_FALSE(second);
  EXPECT_TRUE(IsOpen(fd));
  EXPECT_TRUE(replaced.Close());
  EXPECT_FALSE(IsOpen(fd));
  EXPECT_FALSE(replaced);
  EXPECT_TRUE(replaced.Close()) << "a second close closes nothing";
  EXPECT_EQ(dir.Read("moved.txt"), "kept");

  // A close the system refuses is told: here the descriptor was closed behind the holder's back.
  Output refused = files::steps::Create("refused.txt");
  ASSERT_TRUE(refused);
  ASSERT_EQ(::close(DescriptorOf(refused)), 0);
  EXPECT_FALSE(refused.Close());
  EXPECT_FALSE(refused);
}

TEST_F(SafeWrite, TheRunMarkerIsWrittenInPlaceKeepingItsTail) {
  dir.Write("m", "      tail");
  ASSERT_EQ(::link("m", "m2"), 0);
  ASSERT_TRUE(files::WriteInPlace("m", "runing"));
  EXPECT_EQ(dir.Read("m"), "runingtail");
  EXPECT_EQ(dir.Read("m2"), "runingtail") << "the same file, not a new one";
}

}  // namespace

// Two real processes changing one library through the store at once: one adds cards to the index
// one at a time while the other renames a card back and forth. Both start on the test's byte and
// the renames go on until every card is added, so the two overlap for the whole run. The runs
// go on side by side, each in a program folder of its own.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/file_lock.h"
#include "library/library_layout.h"
#include "store_fixture.h"

extern char** environ;

namespace {

constexpr int kRuns = 20;
constexpr int kRunsAtOnce = 10;
constexpr int kCards = 300;
const std::string kFirstName = CardPath("", "旧名", 1), kSecondName = CardPath("", "新名", 1);

// A helper process in `folder` with its standard input and output on pipes of the test.
struct Helper {
  pid_t pid = -1;
  int in = -1, out = -1;

  Helper(const std::string& role, const std::string& folder, const std::string& count = "") {
    ::signal(SIGPIPE, SIG_IGN);  // a helper that ended early fails the run, never the test program
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
      posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> args = {STORE_RACE_HELPER, role, folder};
    if (!count.empty()) args.push_back(count);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    if (posix_spawn(&pid, STORE_RACE_HELPER, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in = toChild[1];
    out = fromChild[0];
  }
  ~Helper() {
    ::close(in);
    ::close(out);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
  }
  bool Send() { return ::write(in, "g", 1) == 1; }
  // What the process printed, read to its end.
  std::string Output() {
    std::string text;
    char buf[256];
    for (ssize_t n; (n = ::read(out, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    return text;
  }
  // The exit code; -1 when it did not end by itself.
  int Wait() {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

struct RaceRun {
  std::unique_ptr<StoreFixture> fx;
  std::unique_ptr<Helper> adder, renamer;
  int adderExit = -1, renamerExit = -1;
  std::string renames;
};

// Each card listed once, the renamed card under its last name, no other entry, no card lost.
void CheckRun(const RaceRun& run) {
  EXPECT_EQ(run.adderExit, 0) << "every change of the adder was made";
  EXPECT_EQ(run.renamerExit, 0) << "every rename was made";
  ASSERT_FALSE(run.renames.empty());
  const StoreFixture& fx = *run.fx;
  std::map<std::string, int> listed;
  for (const LineIndexEntry& e : fx.Index()) ++listed[e.url];
  std::map<std::string, int> expected;
  const std::vector<std::string> cards = fx.CardFiles();
  for (std::string path : cards) {
    std::replace(path.begin(), path.end(), '/', '\\');
    expected[path] = 1;
  }
  EXPECT_EQ(cards.size(), static_cast<size_t>(kCards + 1)) << "no card lost";
  EXPECT_EQ(expected.count(kFirstName), 1u);
  EXPECT_EQ(listed, expected) << run.renames << " renames";
  EXPECT_EQ(fx.dir.Read(HostPath(kFirstName)), "<card>旧名</card>");
}

TEST(StoreRaceTest, AddsAndRenamesOfTwoProcessesAreAllKept) {
  for (int first = 0; first < kRuns; first += kRunsAtOnce) {
    std::vector<RaceRun> runs(kRunsAtOnce);
    for (RaceRun& run : runs) {
      run.fx = std::make_unique<StoreFixture>();  // the current folder from now on
      run.fx->PutListedCard(kFirstName, "旧名");
      for (int i = 0; i < kCards; ++i) run.fx->WriteCard(CardPath("", "加" + std::to_string(i), i + 2));
      run.adder = std::make_unique<Helper>("add", run.fx->dir.Path(), std::to_string(kCards));
      run.renamer = std::make_unique<Helper>("rename", run.fx->dir.Path());
      ASSERT_GT(run.adder->pid, 0);
      ASSERT_GT(run.renamer->pid, 0);
    }
    for (RaceRun& run : runs) ASSERT_TRUE(run.adder->Send() && run.renamer->Send());
    for (RaceRun& run : runs) {
      run.adderExit = run.adder->Wait();
      run.renamer->Send();  // stop
      run.renames = run.renamer->Output();
      run.renamerExit = run.renamer->Wait();
    }
    for (size_t i = 0; i < runs.size(); ++i) {
      SCOPED_TRACE("run " + std::to_string(first + static_cast<int>(i)));
      std::filesystem::current_path(runs[i].fx->dir.Path());
      CheckRun(runs[i]);
    }
    // Each program folder gives the current folder back to the one made before it.
    while (!runs.empty()) runs.pop_back();
  }
}

TEST(StoreRaceTest, LockOfAKilledProcessIsLetGo) {
  StoreFixture fx;
  const std::string lockPath = library::SettingsFolder(kLib) + library::kLockFile;
  Helper holder("hold", fx.dir.Path());
  ASSERT_GT(holder.pid, 0);
  char held = 0;
  ASSERT_EQ(::read(holder.out, &held, 1), 1);
  ASSERT_EQ(held, 'h');
  EXPECT_FALSE(files::FileLock(lockPath, 20).Held()) << "the other process holds it";
  ASSERT_EQ(::kill(holder.pid, SIGKILL), 0);
  EXPECT_EQ(holder.Wait(), -1);
  EXPECT_TRUE(files::FileLock(lockPath, 0).Held());
}

}  // namespace

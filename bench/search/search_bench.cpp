// The search over the corpus that make_search_corpus wrote into the current directory: reading it
// into memory (the index, with the memory it takes), one query over all of it against grep -rlF
// of the same bytes over the same files (warm cache, wall time: grep works in its own process),
// and ten keys typed one after the other, each timed from the key to the rows of the list, by wall
// and by the thread's CPU time (what the key costs, whatever else the machine runs).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ratio_bench.h"
#include "search/searcher.h"

extern char** environ;

namespace {

using search::RecordKind;

const std::vector<RecordKind> kEverything = {RecordKind::kCard, RecordKind::kNote, RecordKind::kContact};
const char kChinese[] = "张三";  // GBK bytes, as the files hold them
const char kAscii[] = "orvane";

search::Searcher& Opened() {
  static search::Searcher searcher;
  static bool opened = false;
  if (!opened) searcher.Open(kEverything);
  opened = true;
  return searcher;
}

// What the window does for a key: the search, then the texts of the rows it lists.
size_t Key(search::Searcher& searcher, const std::string& typed) {
  const std::vector<search::Hit>& hits = searcher.Find(typed);
  size_t bytes = 0;
  for (size_t i = 0; i < hits.size() && i < 100; ++i)
    bytes += search::MatchingLine(*hits[i].record, hits[i].match).size();
  return hits.size() + bytes;
}

int Grep(const char* pattern, const char* ignoreCase) {
  std::vector<std::string> args = {"grep", "-rlF"};
  if (*ignoreCase) args.push_back(ignoreCase);
  args.insert(args.end(), {"--", pattern, "lib", "note", "communication"});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1 /* O_WRONLY */, 0);
  pid_t pid;
  int status = -1;
  if (posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

void BM_IndexBuild(benchmark::State& state) {
  for (auto _ : state) {
    search::Searcher searcher;
    searcher.Open(kEverything);
    benchmark::DoNotOptimize(searcher.Unreadable());
  }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond)->Repetitions(3)->DisplayAggregatesOnly(true)->UseRealTime();

template <const char* query>
void BM_Search(benchmark::State& state) {
  search::Searcher& searcher = Opened();
  for (auto _ : state) {
    searcher.Find("");  // a new query, not one typed on from the last
    benchmark::DoNotOptimize(searcher.Find(query).size());
  }
}
template <const char* query, bool ignoreCase>
void BM_Grep(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Grep(query, ignoreCase ? "-i" : ""));
}
#define SEARCH_BENCHMARK(f) ORVANE_BENCHMARK(f)->UseRealTime()
SEARCH_BENCHMARK(BM_Search<kChinese>);
SEARCH_BENCHMARK((BM_Grep<kChinese, false>));
SEARCH_BENCHMARK(BM_Search<kAscii>);
SEARCH_BENCHMARK((BM_Grep<kAscii, true>));

// The search shares a key's work among the cores: its CPU time is that of every thread.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Ten keys as typed, each timed from the key to the rows; the slowest of five rounds per key.
void TypeTenKeys() {
  const std::string keys = "zhangsanor";
  std::vector<double> slowestWall(keys.size(), 0), slowestCpu(keys.size(), 0);
  search::Searcher& searcher = Opened();
  for (int round = 0; round < 5; ++round) {
    searcher.Find("");
    for (size_t k = 0; k < keys.size(); ++k) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ProcessCpuMs();
      const size_t found = Key(searcher, keys.substr(0, k + 1));
      const double cpu = ProcessCpuMs() - cpuStart;
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      slowestWall[k] = std::max(slowestWall[k], ms);
      slowestCpu[k] = std::max(slowestCpu[k], cpu);
      benchmark::DoNotOptimize(found);
    }
  }
  std::printf("\nas you type (slowest of 5 rounds, key to rows):  cpu, all threads  wall\n");
  for (size_t k = 0; k < keys.size(); ++k)
    std::printf("  key %2zu %-12s %19.2f ms %14.2f ms  %zu results\n", k + 1,
                ("\"" + keys.substr(0, k + 1) + "\"").c_str(), slowestCpu[k], slowestWall[k],
                searcher.Find(keys.substr(0, k + 1)).size());
}

}  // namespace

int main(int argc, char** argv) {
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  search::Searcher& searcher = Opened();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  std::printf("first index build: %.0f ms, peak memory %ld MB (%ld MB before), %d unreadable\n", ms,
              after.ru_maxrss / 1024, before.ru_maxrss / 1024, searcher.Unreadable());
  ratio_bench::RunAndCompare(
      argc, argv, "search against grep -rlF (use the wall column)",
      // The labels in ASCII: the program's strings are GBK, the terminal's may not be.
      {{"two Chinese characters against grep -rlF", "BM_Search<kChinese>", "(BM_Grep<kChinese, false>)"},
       {"\"orvane\" (case, width, pinyin) against grep -rliF", "BM_Search<kAscii>",
        "(BM_Grep<kAscii, true>)"}});
  TypeTenKeys();
  return 0;
}

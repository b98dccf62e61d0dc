#pragma once
// What the benchmarks that measure a piece of work against its limit share: nine runs of each,
// shuffled together so that a pair meets the same load on a shared machine, and after the table
// the ratio of each pair by CPU time (user and system time of the thread: what the work costs,
// whatever else the machine runs) of the fastest runs and of the medians, and by the medians of
// wall time. The output starts with the command that produced it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace ratio_bench {

inline double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

#define ORVANE_BENCHMARK(f)           \
  BENCHMARK(f)                        \
      ->Unit(benchmark::kMillisecond) \
      ->Repetitions(9)                \
      ->DisplayAggregatesOnly(true)   \
      ->ComputeStatistics("min", ratio_bench::Fastest)

struct Pair {
  const char* what;
  const char* measured;
  const char* limit;
};

// Collects each benchmark's fastest and median times per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double fastestCpu = 0, medianCpu = 0, medianWall = 0;
  };
  std::map<std::string, Times> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Aggregate) continue;
      Times& t = times[r.run_name.function_name];
      if (r.aggregate_name == "min") t.fastestCpu = r.GetAdjustedCPUTime();
      if (r.aggregate_name == "median") {
        t.medianCpu = r.GetAdjustedCPUTime();
        t.medianWall = r.GetAdjustedRealTime();
      }
    }
  }
};

// Prints the command (the wrapper script names itself in ORVANE_BENCH_COMMAND), runs the
// benchmarks the command line selects, shuffled unless it says otherwise, and prints the ratios
// under `heading`.
inline void RunAndCompare(int argc, char** argv, const char* heading, const std::vector<Pair>& pairs) {
  const char* wrapper = std::getenv("ORVANE_BENCH_COMMAND");
  std::printf("command:");
  if (wrapper) std::printf(" %s", wrapper);
  for (int i = wrapper ? 1 : 0; i < argc; ++i) std::printf(" %s", argv[i]);
  std::printf("\n");
  std::fflush(stdout);
  // The command line's flags come later and win.
  std::vector<char*> args(argv, argv + argc);
  char shuffle[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, shuffle);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-60s cpu fastest  cpu median  wall median\n", heading);
  for (const Pair& p : pairs) {
    const auto measured = reporter.times.find(p.measured), limit = reporter.times.find(p.limit);
    if (measured == reporter.times.end() || limit == reporter.times.end()) continue;
    const RatioReporter::Times &m = measured->second, &l = limit->second;
    std::printf("  %-58s %10.2fx %10.2fx %11.2fx\n", p.what, m.fastestCpu / l.fastestCpu,
                m.medianCpu / l.medianCpu, m.medianWall / l.medianWall);
  }
}

}  // namespace ratio_bench

// Building the library view of 10,000 cards in 100 class folders, beside the limits it is
// measured against in the same run:
//   bare walk    read every folder once and descend into every folder, nothing else
//   timed walk   the same, asking for each entry's last write time and size (what the Windows
//                listing returns with the names; the host has to ask the file system entry by
//                entry)
// Both walk the library as the build does, without the view folder (which holds a page per card).
// and the builds:
//   tree.xml only       the walk and tree.xml written while walking, as the view writes its files
//                       (straight over the old one), nothing beside it
//   view, one changed   the whole view (tree.xml, tree.js, the card pages) after one card changed,
//                       what the view button finds after a save: every card's time and size
//                       compared with the page record, one card read and its page written
//   view, first build   every card page written, as for a library that never had a view
// Runs and ratios as bench/support/ratio_bench.h says. Files live in a temporary folder.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/files.h"
#include "library/card_pages.h"
#include "library/library_layout.h"
#include "library/library_view.h"
#include "library/view_tree.h"
#include "services/quiet_services.h"
#include "limits.h"
#include "ratio_bench.h"
#include "records/xml.h"

namespace {

namespace fs = std::filesystem;

FixedClock gClock({2003, 5, 7, 9, 4, 0, 3});
QuietPrompts gPrompts;
XML gXml(gClock, gPrompts);

constexpr const char* kLibrary = "lib\\";
constexpr const char* kViewFolder = "_ _VIEW_ _";

// The library in a temporary folder made the current directory: 100 class folders of 100 cards,
// each a real card of a few lines, and the settings and view folders of the template.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "orvane-view-bench-XXXXXX").string();
    if (!::mkdtemp(&pattern[0])) std::abort();
    fs::current_path(pattern);
    fs::create_directories("lib/_ _SETS_ _");
    fs::create_directories("lib/_ _VIEW_ _");
    for (int c = 0; c < 100; ++c) {
      const std::string cls = "类别" + std::to_string(c);
      fs::create_directory("lib/" + cls);
      for (int i = 0; i < 100; ++i) {
        const std::string n = std::to_string(c * 100 + i);
        std::string card;
        gXml.WriteDatum(card, "资料卡" + n, cls, "第一行 " + n + "\r\n第二行\r\n第三行", "default.xsl",
                        "02_2003_datum01.dtd", "", "", "", {});
        if (!files::WriteRebuildable(std::string(kLibrary) + cls + "\\资料卡" + n + ".datum." + n + ".xml",
                                     card))
          std::abort();
      }
    }
    return fs::path(pattern);
  }();
  return folder;
}

void BM_BareWalk(benchmark::State& state) {
  Folder();
  for (auto _ : state) benchmark::DoNotOptimize(limits::BareWalk("lib", kViewFolder));
}

void BM_TimedWalk(benchmark::State& state) {
  Folder();
  for (auto _ : state) benchmark::DoNotOptimize(limits::TimedWalk("lib", kViewFolder));
}

void BM_TreeXmlOnly(benchmark::State& state) {
  Folder();
  for (auto _ : state)
    if (!library::WriteViewTreeFile(gXml, kLibrary)) state.SkipWithError("tree.xml not written");
}

// A different card each time, saved again: a new last write time.
void BM_ViewOneCardChanged(benchmark::State& state) {
  Folder();
  library::WriteLibraryView(gXml, kLibrary);
  int n = 0;
  for (auto _ : state) {
    const int card = (n++ * 37) % 10000;
    const std::string path = "lib/类别" + std::to_string(card / 100) + "/资料卡" + std::to_string(card) +
                             ".datum." + std::to_string(card) + ".xml";
    const struct timespec times[2] = {{0, UTIME_NOW}, {1000000000 + n, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    if (!library::WriteLibraryView(gXml, kLibrary)) state.SkipWithError("view not written");
  }
}

void BM_ViewFirstBuild(benchmark::State& state) {
  Folder();
  const std::string record =
      library::ViewFolder(kLibrary) + library::kCardPageFolder + library::kCardPageRecord;
  for (auto _ : state) {
    state.PauseTiming();
    files::RemoveFile(record);
    state.ResumeTiming();
    if (!library::WriteLibraryView(gXml, kLibrary)) state.SkipWithError("view not written");
  }
}

ORVANE_BENCHMARK(BM_BareWalk);
ORVANE_BENCHMARK(BM_TimedWalk);
ORVANE_BENCHMARK(BM_TreeXmlOnly);
ORVANE_BENCHMARK(BM_ViewOneCardChanged);
ORVANE_BENCHMARK(BM_ViewFirstBuild)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  ratio_bench::RunAndCompare(
      argc, argv, "ratio, of 9 runs:",
      {
          {"tree.xml only / bare walk", "BM_TreeXmlOnly", "BM_BareWalk"},
          {"view, one card changed / bare walk", "BM_ViewOneCardChanged", "BM_BareWalk"},
          {"view, one card changed / timed walk", "BM_ViewOneCardChanged", "BM_TimedWalk"},
          {"timed walk / bare walk", "BM_TimedWalk", "BM_BareWalk"},
          {"view, first build / bare walk", "BM_ViewFirstBuild", "BM_BareWalk"},
      });
  std::error_code ec;
  fs::current_path(fs::temp_directory_path(), ec);
  fs::remove_all(Folder(), ec);
  return 0;
}

// The datum editor's work beside the physical limit of the same work, measured in the same run:
//   the editor's start on a line index of 100,000 cards (from the datum button to the panel
//   ready: the library's files read, the index loaded, the new card shown)
//                                       vs a raw buffered read of the same line index
//   "γ" on 10,000 cards in 100 class folders, none changed since the last build (the view built
//   and written: tree.xml, tree.js and the pages of changed cards, whose change is told by each
//   card's last write time and size)
//                                       vs a bare directory walk of the same tree, and vs a walk
//                                       that asks for each card's time and size as the view must
//                                       (free with a Windows listing, one call per card on the
//                                       host); neither walk lists the view folder, as "γ" does not
//   one card saved into that index (card, counter and the whole index written), the editor
//   saving one card after another                      vs writing the index's bytes once
//   the same when another program wrote the index before each save (the editor takes in the
//   changed index and the store reads it whole)     vs writing the index's bytes once
// Each benchmark runs nine times, the runs shuffled together; the ratios are printed at the end
// by CPU time (fastest and median) and by wall time (median). Then the peak of heap memory while
// the editor starts, and while it saves, against the size of the line index on disk. The output
// starts with the command that produced it. Files live in a temporary folder made the current
// directory.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "fake_services.h"
#include "fake_window.h"
#include "fake_modeless.h"
#include "files/files.h"
#include "orvane/datum/datum_dlg.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/datum/library_view.h"
#include "orvane/panel_table.h"
#include "orvane/shell/shell_bar.h"
#include "records/xml.h"
#include "limits.h"
#include "ratio_bench.h"

// Heap in use and its peak, counted by every allocation of the process.
namespace {
std::atomic<size_t> gHeap{0}, gPeak{0};
}  // namespace

void* operator new(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const size_t now = gHeap += malloc_usable_size(p);
  for (size_t peak = gPeak; now > peak && !gPeak.compare_exchange_weak(peak, now);) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  gHeap -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

namespace fs = std::filesystem;
constexpr int kCards = 100000;
const std::string kLib = "datumlib\\default\\";

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "orvane-datum-bench-XXXXXX").string();
    if (!::mkdtemp(&pattern[0])) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

class NoPanels : public PanelFactory {
 public:
  std::unique_ptr<CPanel> Make(PanelKind, CShellBar&) override { return nullptr; }
};

// The program folder: the registry, a library of 100,000 cards in its line index (the card files
// of the walk: 100 class folders of 100 cards each).
struct World {
  FakeServices fake;
  FakeModeless modeless;
  NoPanels panels;
  FakeRunner modal;
  FakeWindow barWindow;
  CShellBar bar{true, fake.services, modeless, panels, modal};
  XML xml{fake.services};
  std::string indexBytes;

  World() {
    fs::current_path(Folder());
    fs::create_directories("set");
    Write("set\\datumlib.lst", "count=1\r\nuse=0\r\nname0=default\r\npath0=datumlib\\default\r\n");
    fs::create_directories("datumlib/default/_ _SETS_ _");
    fs::create_directories("datumlib/default/_ _VIEW_ _");
    Write(kLib + "_ _SETS_ _\\datum.conf", "id=0\r\nlast=0\r\n");
    std::string classes = "count=100\r\n";
    for (int c = 0; c < 100; ++c) {
      const std::string name = "类别" + std::to_string(c);
      classes += "name" + std::to_string(c) + "=" + name + "\r\npath" + std::to_string(c) + "=" + kLib +
                 name + "\\\r\n";
      fs::create_directories("datumlib/default/" + name);
    }
    Write(kLib + "_ _SETS_ _\\class.list", classes);
    xml.WriteLineIndexHead(indexBytes, kEditorIndexTitle, kEditorIndexKeyword);
    for (int i = 0; i < kCards; ++i) {
      const std::string n = std::to_string(i), cls = "类别" + std::to_string(i / 1000);
      const std::string file = "资料卡" + n + ".datum." + n + ".xml";
      xml.WriteLineIndexEntry(indexBytes, {"资料卡" + n, kLib + cls + "\\" + file, cls, "", "", ""});
      if (i % 10 == 0) Write(kLib + "类别" + std::to_string(i / 100 % 100) + "\\" + file, "");
    }
    xml.WriteLineIndexTail(indexBytes);
    Write(IndexPath(), indexBytes);
    // The first build writes a page per card; every build measured finds them.
    datum::RefreshLibraryView(xml, fake.shell, kLib, false);
    fake.shell.calls.clear();
    barWindow.rect = {0, 0, 330, 26};
    bar.Attach(&barWindow);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    if (!files::WriteWhole(path, bytes)) std::abort();
  }
  static std::string IndexPath() { return kLib + "_ _SETS_ _\\lineindex.list"; }
};

World& TheWorld() {
  static World world;
  return world;
}

// The editor as the bar makes it and its datum button shows it.
struct Editor {
  FakeWindow w;
  CDatumDlg dlg{TheWorld().fake.services, TheWorld().bar};
  Editor() {
    dlg.Attach(&w);
    dlg.OnInitDialog();
    dlg.ShowNewCard();
  }
};

void BM_RawReadLineIndex100k(benchmark::State& state) {
  const std::string path = (Folder() / "datumlib/default/_ _SETS_ _/lineindex.list").string();
  TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(limits::RawRead(path));
}

void BM_EditorStart100k(benchmark::State& state) {
  TheWorld();
  for (auto _ : state) {
    Editor editor;
    if (!editor.w[IDC_DATUM_PREVIOUS].enabled || !editor.w[IDC_DATUM_CONTENT].text.empty())
      state.SkipWithError("wrong start");
  }
}

void BM_BareWalk10k(benchmark::State& state) {
  TheWorld();
  for (auto _ : state)
    benchmark::DoNotOptimize(limits::BareWalk((Folder() / "datumlib/default").string(), "_ _VIEW_ _"));
}

void BM_TimedWalk10k(benchmark::State& state) {
  TheWorld();
  for (auto _ : state)
    benchmark::DoNotOptimize(limits::TimedWalk((Folder() / "datumlib/default").string(), "_ _VIEW_ _"));
}

void BM_ViewTree10k(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state)
    benchmark::DoNotOptimize(datum::RefreshLibraryView(world.xml, world.fake.shell, kLib, false));
  world.fake.shell.calls.clear();
}

void BM_WriteIndexBytes100k(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state) World::Write("index-copy.list", world.indexBytes);
}

void BM_SaveCard100k(benchmark::State& state) {
  TheWorld();
  Editor editor;
  for (auto _ : state) {
    editor.w[IDC_DATUM_CLASS].text = "类别0";  // the class table is full
    editor.w[IDC_DATUM_CONTENT].text = "text";
    editor.dlg.OnCommand(IDC_DATUM_CONTENT, 0x0300);
    editor.dlg.ShowNewCard();
  }
  // The next runs start from 100,000 cards again.
  World::Write(World::IndexPath(), TheWorld().indexBytes);
  World::Write(kLib + "_ _SETS_ _\\datum.conf", "id=0\r\nlast=0\r\n");
}

void BM_SaveCard100kAfterAnotherProgram(benchmark::State& state) {
  TheWorld();
  Editor editor;
  for (auto _ : state) {
    state.PauseTiming();
    World::Write(World::IndexPath(), TheWorld().indexBytes);  // another program's index
    state.ResumeTiming();
    editor.w[IDC_DATUM_CLASS].text = "类别0";
    editor.w[IDC_DATUM_CONTENT].text = "text";
    editor.dlg.OnCommand(IDC_DATUM_CONTENT, 0x0300);
    editor.dlg.ShowNewCard();
  }
  World::Write(World::IndexPath(), TheWorld().indexBytes);
  World::Write(kLib + "_ _SETS_ _\\datum.conf", "id=0\r\nlast=0\r\n");
}

ORVANE_BENCHMARK(BM_RawReadLineIndex100k);
ORVANE_BENCHMARK(BM_EditorStart100k);
ORVANE_BENCHMARK(BM_BareWalk10k);
ORVANE_BENCHMARK(BM_TimedWalk10k);
ORVANE_BENCHMARK(BM_ViewTree10k);
ORVANE_BENCHMARK(BM_WriteIndexBytes100k);
ORVANE_BENCHMARK(BM_SaveCard100k);
ORVANE_BENCHMARK(BM_SaveCard100kAfterAnotherProgram);

// The peak of heap memory above what was in use before `work`, in bytes.
template <class Work>
size_t PeakOf(Work work) {
  gPeak = gHeap.load();
  const size_t before = gHeap;
  work();
  return gPeak - before;
}

}  // namespace

int main(int argc, char** argv) {
  ratio_bench::RunAndCompare(argc, argv, "ratio to the limit, of 9 runs:",
                             {{"editor start, 100,000 cards / raw read of the index (goal <= 2x)",
                               "BM_EditorStart100k", "BM_RawReadLineIndex100k"},
                              {"view button's build, 10,000 cards / bare directory walk (goal <= 1.5x)",
                               "BM_ViewTree10k", "BM_BareWalk10k"},
                              {"the same / a walk reading each card's time and size (the host's floor)",
                               "BM_ViewTree10k", "BM_TimedWalk10k"},
                              {"save of a card, index of 100,000 / one write of the index (goal <= 1.5x)",
                               "BM_SaveCard100k", "BM_WriteIndexBytes100k"},
                              {"the same after another program wrote the index / one write of it",
                               "BM_SaveCard100kAfterAnotherProgram", "BM_WriteIndexBytes100k"}});

  const double onDisk = static_cast<double>(TheWorld().indexBytes.size());
  std::unique_ptr<Editor> editor;
  const size_t before = gHeap;
  const size_t startPeak = PeakOf([&] { editor = std::make_unique<Editor>(); });
  const size_t kept = gHeap - before;
  const size_t savePeak = PeakOf([&] {
    editor->w[IDC_DATUM_CLASS].text = "类别0";
    editor->w[IDC_DATUM_CONTENT].text = "text";
    editor->dlg.OnCommand(IDC_DATUM_CONTENT, 0x0300);
    editor->dlg.ShowNewCard();
  });
  std::printf("\nheap with 100,000 cards in the list; the line index on disk is %.1f MB (goal: under 2x)\n",
              onDisk / 1e6);
  std::printf("  peak while the editor starts  %8.1f MB = %.2fx\n", startPeak / 1e6, startPeak / onDisk);
  std::printf("  kept by the started editor    %8.1f MB = %.2fx\n", kept / 1e6, kept / onDisk);
  std::printf("  peak above that while saving  %8.1f MB = %.2fx\n", savePeak / 1e6, savePeak / onDisk);
  editor.reset();
  fs::current_path(fs::temp_directory_path());
  std::error_code ec;
  fs::remove_all(Folder(), ec);
  return 0;
}

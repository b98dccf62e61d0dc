// The library view ("γ") as the Windows programs build it, on a library of 10,000 cards in 100
// class folders made in the work folder, beside the limit it is measured against:
//   bare walk          FindFirstFileExW/FindNextFileW over every folder, reading the names only
//   view, unchanged    the whole view (tree.xml, tree.js, the card pages) with no card changed
//   view, one changed  the same after one card's last write time moved on (a different card each run)
//   tree.xml only      the walk and tree.xml written, nothing beside it
// Like the view, the walk leaves out the view folder. Each run takes the four in a shuffled order;
// each is repeated `kRepeats` times a run, as process times under Wine come in clock ticks.
// Prints the command, then medians over the runs of CPU time (GetProcessTimes, user and kernel)
// and wall time, and their ratios to the bare walk.
//   datum_view_win_bench.exe <work folder> <runs> <command that started it>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "files/files.h"
#include "library/library_layout.h"
#include "library/library_view.h"
#include "library/view_tree.h"
#include "records/xml.h"
#include "services/quiet_services.h"
#include "text/wide.h"

namespace {

constexpr int kClasses = 100, kCardsPerClass = 100, kRepeats = 5;
constexpr const char* kLibrary = "lib\\";
constexpr const wchar_t* kViewFolder = L"_ _VIEW_ _";

FixedClock gClock({2003, 5, 7, 9, 4, 0, 3});
QuietPrompts gPrompts;
XML gXml(gClock, gPrompts);

std::string CardPath(int card) {
  const std::string n = std::to_string(card);
  return std::string(kLibrary) + "类别" + std::to_string(card / kCardsPerClass) + "\\资料卡" + n + ".datum." + n +
         ".xml";
}

// 100 class folders of 100 cards, each a real card of a few lines, and the settings and view folders.
bool MakeLibrary() {
  files::CreateFolder(kLibrary);
  files::CreateFolder(std::string(kLibrary) + "_ _SETS_ _");
  files::CreateFolder(library::ViewFolder(kLibrary));
  for (int c = 0; c < kClasses; ++c) {
    const std::string cls = "类别" + std::to_string(c);
    files::CreateFolder(kLibrary + cls);
    for (int i = 0; i < kCardsPerClass; ++i) {
      const int card = c * kCardsPerClass + i;
      const std::string n = std::to_string(card);
      std::string bytes;
      gXml.WriteDatum(bytes, "资料卡" + n, cls, "第一行 " + n + "\r\n第二行\r\n第三行", "default.xsl",
                      "02_2003_datum01.dtd", "", "", "", {});
      if (!files::WriteRebuildable(CardPath(card), bytes)) return false;
    }
  }
  return true;
}

// Every entry of every folder below `folder` but the view folder, by name alone.
size_t BareWalk(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW((folder + L"*.*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return 0;
  size_t entries = 0;
  do {
    ++entries;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && found.cFileName[0] != L'.' &&
        wcscmp(found.cFileName, kViewFolder) != 0)
      entries += BareWalk(folder + found.cFileName + L"\\");
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

// Moves the card's last write time on by `seconds` from a fixed day, as a save by another program does.
bool TouchCard(int card, int seconds) {
  const HANDLE h = CreateFileW(gbk::ToWide(CardPath(card)).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                               nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  ULARGE_INTEGER t;
  t.QuadPart = 130000000000000000ULL + static_cast<unsigned long long>(seconds) * 10000000ULL;
  FILETIME time{t.LowPart, t.HighPart};
  const bool set = SetFileTime(h, nullptr, nullptr, &time) != 0;
  CloseHandle(h);
  return set;
}

double WallMs() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return 1000.0 * static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

double CpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto ms = [](const FILETIME& t) {
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Measure {
  const char* name;
  std::function<void()> prepare;  // before each repeat, not timed
  std::function<bool()> work;
};

struct Samples {
  std::vector<double> cpu, wall;  // each run's mean per repeat
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: datum_view_win_bench <work folder> <runs> <command>\n");
    return 2;
  }
  std::printf("command: %s\n", gbk::FromWide(argv[3]).c_str());
  if (!SetCurrentDirectoryW(argv[1]) || !MakeLibrary()) {
    std::printf("the library could not be made\n");
    return 1;
  }
  const int runs = _wtoi(argv[2]);
  const std::wstring libraryFolder = gbk::ToWide(kLibrary);
  int touches = 0;
  const std::vector<Measure> measures = {
      {"bare walk", [] {}, [&] { return BareWalk(libraryFolder) >= kClasses * (kCardsPerClass + 2); }},
      {"view, unchanged", [] {}, [] { return library::WriteLibraryView(gXml, kLibrary); }},
      {"view, one changed",
       [&] {
         ++touches;
         TouchCard((touches * 37) % (kClasses * kCardsPerClass), touches);
       },
       [] { return library::WriteLibraryView(gXml, kLibrary); }},
      {"tree.xml only", [] {}, [] { return library::WriteViewTreeFile(gXml, kLibrary); }},
  };
  std::vector<Samples> samples(measures.size());
  std::mt19937 shuffle(10);
  std::vector<size_t> order = {0, 1, 2, 3};
  for (int r = -1; r < runs; ++r) {  // run -1 builds the view first and warms the caches; not counted
    std::shuffle(order.begin(), order.end(), shuffle);
    for (size_t i : order) {
      const Measure& m = measures[i];
      double cpu = 0, wall = 0;
      for (int k = 0; k < kRepeats; ++k) {
        m.prepare();
        const double cpu0 = CpuMs(), wall0 = WallMs();
        if (!m.work()) {
          std::printf("%s failed\n", m.name);
          return 1;
        }
        wall += WallMs() - wall0;
        cpu += CpuMs() - cpu0;
      }
      if (r < 0) continue;
      samples[i].cpu.push_back(cpu / kRepeats);
      samples[i].wall.push_back(wall / kRepeats);
    }
  }
  std::printf("%d cards in %d class folders; medians of %d runs of %d repeats, shuffled (ms)\n",
              kClasses * kCardsPerClass, kClasses, runs, kRepeats);
  std::printf("%-20s %10s %10s %12s %12s\n", "", "cpu", "wall", "cpu / walk", "wall / walk");
  const double walkCpu = Median(samples[0].cpu), walkWall = Median(samples[0].wall);
  for (size_t i = 0; i < measures.size(); ++i) {
    const double cpu = Median(samples[i].cpu), wall = Median(samples[i].wall);
    std::printf("%-20s %10.2f %10.2f %11.2fx %11.2fx\n", measures[i].name, cpu, wall, cpu / walkCpu,
                wall / walkWall);
  }
  return 0;
}

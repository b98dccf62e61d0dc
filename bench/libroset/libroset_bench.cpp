// Libroset with a library of 10,000 cards in 100 class folders: start-up (process start to the
// tree of class folders, the window answering again) against a bare walk of the same folders plus Wine's
// notepad start, and the save under a new name (the card's move and the rescan) against the bare walk.
//   libroset_bench.exe <program folder, a scratch copy> <runs>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "files/files.h"
#include "libroset/libroset_ids.h"
#include "records/xml.h"
#include "services/quiet_services.h"
#include "text/wide.h"

namespace {

constexpr int kClasses = 100, kCardsPerClass = 100, kEntries = kClasses + kClasses * kCardsPerClass;
const char* const kLibrary = "benchlib";

class AnyTime : public svc::Clock {
 public:
  svc::LocalTime Now() const override { return {2024, 1, 2, 3, 4, 0, 2}; }
  void Sleep(unsigned) override {}
};
double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return 1000.0 * static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The library, registered as the only one, with its lists taken from the template.
void MakeLibrary(const std::string& folder) {
  const std::string lib = folder + "\\" + kLibrary;
  files::CreateFolder(lib);
  files::CreateFolder(lib + "\\_ _SETS_ _");
  for (const char* list : {"class.list", "source.list", "lineindex.list", "bookmark.list"})
    files::CopyFileTo(folder + "\\set\\null.daum\\_ _SETS_ _\\" + list, lib + "\\_ _SETS_ _\\" + list);
  AnyTime clock;
  QuietPrompts prompts;
  XML xml(clock, prompts);
  DatumRecord card;
  card.content = "一行内容\r\n第二行";
  for (int c = 0; c < kClasses; ++c) {
    card.className = "类别" + std::to_string(c);
    files::CreateFolder(lib + "\\" + card.className);
    for (int i = 0; i < kCardsPerClass; ++i) {
      card.title = "资料卡" + std::to_string(c * kCardsPerClass + i);
      std::string bytes;
      xml.WriteDatumRecord(bytes, card);
      files::WriteWhole(lib + "\\" + card.className + "\\" + card.title + ".datum." +
                            std::to_string(c * kCardsPerClass + i) + ".xml",
                        bytes);
    }
  }
  std::string registry = "count=1\r\nuse=0\r\n";
  for (int i = 0; i < 50; ++i)
    registry += "name" + std::to_string(i) + "=" + (i ? "" : "bench") + "\r\npath" + std::to_string(i) + "=" +
                (i ? "" : kLibrary) + "\r\n";
  files::WriteWhole(folder + "\\set\\datumlib.lst", registry);
}

// Every entry of every folder below `folder`, as a library scan lists them.
int Walk(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW((folder + L"*.*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                   nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int entries = 0;
  do {
    if (found.cFileName[0] == L'.') continue;
    ++entries;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) entries += Walk(folder + found.cFileName + L"\\");
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

struct Found {
  DWORD pid;
  std::function<bool(HWND)> match;
  HWND window = nullptr;
};

HWND FindWindowOf(DWORD pid, std::function<bool(HWND)> match) {
  Found f{pid, std::move(match)};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Found*>(lp);
        DWORD p = 0;
        GetWindowThreadProcessId(h, &p);
        if (p != f->pid || !IsWindowVisible(h) || !f->match(h)) return TRUE;
        f->window = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&f));
  return f.window;
}

HWND WaitWindowOf(DWORD pid, const std::function<bool(HWND)>& match) {
  for (int i = 0; i < 60000; ++i) {
    if (HWND h = FindWindowOf(pid, match)) return h;
    Sleep(1);
  }
  return nullptr;
}

int TreeCount(HWND main) {
  DWORD_PTR count = 0;
  SendMessageTimeoutW(GetDlgItem(main, IDC_LIB_TREE), TVM_GETCOUNT, 0, 0, SMTO_NORMAL, 60000, &count);
  return static_cast<int>(count);
}

PROCESS_INFORMATION Start(const std::wstring& commandLine, const std::wstring& folder) {
  std::wstring cmd = commandLine;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi);
  return pi;
}

void End(PROCESS_INFORMATION& pi, HWND window, int command) {
  if (window && command) {
    PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(command), 0);
    WaitForSingleObject(pi.hProcess, 5000);
  }
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
}

bool IsMainWindow(HWND h) { return GetDlgItem(h, IDC_LIB_TREE) != nullptr; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: libroset_bench <program folder> <runs>\n");
    return 2;
  }
  const std::wstring folder = argv[1];
  const std::string folderGbk = gbk::FromWide(folder);
  const int runs = _wtoi(argv[2]);
  MakeLibrary(folderGbk);
  const std::wstring libraryFolder = folder + L"\\" + gbk::ToWide(kLibrary) + L"\\";
  const std::wstring libroset = L"\"" + folder + L"\\Libroset.plus.EXE\"";

  std::vector<double> walk, notepad, start, rescan;
  for (int r = -1; r < runs; ++r) {  // run -1 warms the disk cache and is not counted
    double t = Now();
    const int entries = Walk(libraryFolder);
    const double walked = Now() - t;
    if (entries < kEntries) {
      std::printf("walk found %d entries\n", entries);
      return 1;
    }

    t = Now();
    PROCESS_INFORMATION pad = Start(L"notepad.exe", folder);
    HWND padWindow = WaitWindowOf(pad.dwProcessId, [](HWND) { return true; });
    const double padStart = Now() - t;
    End(pad, nullptr, 0);

    t = Now();
    PROCESS_INFORMATION pi = Start(libroset, folder);
    // Looking through the session's windows every millisecond would keep Wine's server busy while
    // Libroset makes its window and walks the library, both of which need that server: the bench
    // first waits for Libroset to wait for input. The end point is the tree's answer below.
    WaitForInputIdle(pi.hProcess, 60000);
    HWND main = WaitWindowOf(pi.dwProcessId, IsMainWindow);
    if (!main) {
      std::printf("no main window\n");
      End(pi, nullptr, 0);
      return 1;
    }
    // The tree shows the class folders; their cards come when one unfolds. The count is asked
    // of the window, which answers once its start-up is over.
    while (TreeCount(main) < kClasses) Sleep(1);
    const double started = Now() - t;

    // Open the first card and save it under a new name: the card moves, nothing is asked, and the
    // rescan shows it in its unfolded folder before the save returns.
    // Sent, not posted: a sent message would overtake a posted one.
    SendMessageW(main, WM_COMMAND, IDC_LIB_NEXT, 0);  // unfolds the first folder
    const int unfolded = TreeCount(main);
    const std::wstring title = L"新的" + std::to_wstring(r + 1);
    SendMessageW(GetDlgItem(main, IDC_LIB_TITLE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()));
    SendMessageW(main, WM_COMMAND, MAKEWPARAM(IDC_LIB_TITLE, EN_KILLFOCUS), 0);
    t = Now();
    DWORD_PTR saved = 0;
    SendMessageTimeoutW(main, WM_COMMAND, IDC_LIB_SAVE, 0, SMTO_NORMAL, 60000, &saved);
    if (TreeCount(main) != unfolded) {
      std::printf("the moved card is not in its folder\n");
      End(pi, main, IDOK);
      return 1;
    }
    const double rescanned = Now() - t;
    End(pi, main, IDOK);
    if (!main || !padWindow) {
      std::printf("a window did not show\n");
      return 1;
    }
    if (r < 0) continue;
    walk.push_back(walked);
    notepad.push_back(padStart);
    start.push_back(started);
    rescan.push_back(rescanned);
  }
  std::printf("%d cards in %d class folders, medians of %d runs (ms)\n", kClasses * kCardsPerClass, kClasses,
              runs);
  std::printf("bare walk %10.1f\nnotepad   %10.1f\nstart     %10.1f   ratio to walk + notepad %.2f\n",
              Median(walk), Median(notepad), Median(start), Median(start) / (Median(walk) + Median(notepad)));
  std::printf("rescan    %10.1f   ratio to walk %.2f\n", Median(rescan), Median(rescan) / Median(walk));
  return 0;
}

// Start-to-window time and peak memory of programs, each started the same way in the same session
// with the program folder as current directory; the first is the reference the others are
// compared with: startup_bench.exe <program folder> <runs> <label>=<command line>[!<exit command>] ...
// Each program is ended as a user would end it: by posting its exit command to its window when one
// is given, otherwise by closing the window; the next start waits until it has gone entirely. (A
// program still tearing down its windows slows the next start, and a terminated main program leaves
// its tray icon to the shell, which then stalls the next start by seconds.)
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Target {
  const char* label;
  std::wstring commandLine;
  std::wstring folder;
  int exitCommand;  // 0: close the window
};

struct Sample {
  double milliseconds;
  double peakMiB;
};

struct FindData {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM lp) {
  auto* d = reinterpret_cast<FindData*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == d->pid && IsWindowVisible(hwnd)) {
    d->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// Starts the program once and ends it; returns what went wrong, or nullptr.
const char* RunOnce(const Target& t, Sample& s) {
  // The main program refuses to start while its run marker says it runs, and a stopped run
  // leaves the marker behind.
  DeleteFileW((t.folder + L"\\set\\run.ing.m").c_str());
  std::wstring cmd = t.commandLine;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  LARGE_INTEGER freq, start, now;
  QueryPerformanceFrequency(&freq);
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, t.folder.c_str(), &si, &pi))
    return "not started";
  FindData d{pi.dwProcessId, nullptr};
  for (int i = 0; i < 20000 && !d.found; ++i) {
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&d));
    if (!d.found) Sleep(1);
  }
  QueryPerformanceCounter(&now);
  s.milliseconds =
      1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(freq.QuadPart);
  Sleep(300);  // let it settle before reading its peak memory
  PROCESS_MEMORY_COUNTERS pmc{};
  pmc.cb = sizeof pmc;
  GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof pmc);
  s.peakMiB = static_cast<double>(pmc.PeakWorkingSetSize) / (1024.0 * 1024.0);
  if (d.found) {
    if (t.exitCommand)
      PostMessageW(d.found, WM_COMMAND, static_cast<WPARAM>(t.exitCommand), 0);
    else
      PostMessageW(d.found, WM_CLOSE, 0, 0);
  }
  const bool exited = d.found && WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0;
  if (!exited) {
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
  }
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  // The session still takes the ended program's windows down after its process is gone; the next
  // start must not share the processor with that.
  Sleep(300);
  return !d.found ? "no window" : !exited ? "did not exit when closed" : nullptr;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: startup_bench <program folder> <runs> <label>=<command line> ...\n");
    return 2;
  }
  const std::wstring folder = argv[1];
  const int runs = _wtoi(argv[2]);
  std::vector<Target> targets;
  std::vector<std::string> labels;
  for (int a = 3; a < argc; ++a) {
    const std::wstring argument = argv[a];
    const size_t eq = argument.find(L'=');
    const size_t bang = argument.find(L'!', eq);
    labels.emplace_back(argument.begin(), argument.begin() + static_cast<long>(eq));
    const std::wstring command =
        argument.substr(eq + 1, bang == std::wstring::npos ? std::wstring::npos : bang - eq - 1);
    const int exitCommand = bang == std::wstring::npos ? 0 : _wtoi(argument.c_str() + bang + 1);
    targets.push_back({nullptr, command, folder, exitCommand});
  }
  for (size_t i = 0; i < targets.size(); ++i) targets[i].label = labels[i].c_str();
  std::vector<std::vector<double>> ms(targets.size()), mib(targets.size());
  Sample warm;
  for (const Target& t : targets) RunOnce(t, warm);  // the first start of each loads the disk cache
  // Each round starts with the next program: a start right after another program's end was seen to
  // be slower, so no program may always follow the same one.
  for (int r = 0; r < runs; ++r) {
    for (size_t k = 0; k < targets.size(); ++k) {
      const size_t i = (static_cast<size_t>(r) + k) % targets.size();
      Sample s;
      if (const char* fault = RunOnce(targets[i], s)) {
        std::printf("%s: %s\n", targets[i].label, fault);
        return 1;
      }
      ms[i].push_back(s.milliseconds);
      mib[i].push_back(s.peakMiB);
    }
  }
  std::printf("%-10s %14s %16s   (medians of %d runs)\n", "program", "start (ms)", "peak memory (MiB)", runs);
  for (size_t i = 0; i < targets.size(); ++i)
    std::printf("%-10s %14.1f %16.1f\n", targets[i].label, Median(ms[i]), Median(mib[i]));
  for (size_t i = 1; i < targets.size(); ++i)
    std::printf("ratio %s/%s: start %.2f, memory %.2f\n", targets[i].label, targets[0].label,
                Median(ms[i]) / Median(ms[0]), Median(mib[i]) / Median(mib[0]));
  return 0;
}

// The quick launch panel on a real window: the time from a hot key or a click reaching the panel
// to its shell call (our own work, the shell call itself not included), and the panel's start with
// 4 x 50 items whose icons come from 200 different program files, broken down into reading the
// lists, extracting the icons and the rest. usage: launch_bench <work folder> <runs>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "files/files.h"
#include "hotkey/hotkey.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/launch/launch_list.h"
#include "orvane/launch/run_wnd.h"
#include "orvane/panel_table.h"
#include "orvane/shell/shell_bar.h"
#include "services/quiet_services.h"
#include "text/wide.h"
#include "ui/controls.h"
#include "winui/dialog_host.h"
#include "winui/services_win.h"

namespace {

// Counter ticks per second, filled once at the start of wmain. Now() divides by it, so no time may
// be taken before that.
LARGE_INTEGER g_frequency;

// Seconds on the performance counter. A single value means nothing by itself; callers subtract two
// and scale by 1000 for milliseconds or 1e6 for microseconds.
double Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(g_frequency.QuadPart);
}

// Takes a copy, so sorting leaves the caller's samples in run order. For an even count it picks
// the upper of the two middle values: of four samples, v[2]. The vector must not be empty.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Notes when the panel asks the shell to open something, instead of starting it.
class TimingShell : public svc::Shell {
 public:
  // When the latest open request arrived, in seconds of Now(). Each request overwrites it, so it
  // has to be read before the next one is triggered.
  double calledAt = 0;
  bool Open(const std::string&, const std::string&, const std::string&, bool) override { return Called(); }
  bool OpenIn(const std::string&, const std::string&, const std::string&, const std::string&, bool) override {
    return Called();
  }
  bool OpenMaximised(const std::string&) override { return Called(); }

 private:
  // Stamps the time first and reports success, so the panel goes on as if the program had started.
  bool Called() {
    calledAt = Now();
    return true;
  }
};

// One object fills the three roles the bar's constructor asks for and declines each request: no
// panel, no window, and every modal box answered with cancel.
class NoPanels : public PanelFactory, public ui::ModelessMaker, public ui::ModalRunner {
 public:
  std::unique_ptr<CPanel> Make(PanelKind, CShellBar&) override { return nullptr; }
  bool Create(ui::Dialog&, svc::NativeWindow) override { return false; }
  void Destroy(ui::Dialog&) override {}
  int RunModal(ui::Dialog&, svc::NativeWindow) override { return ui::kResultCancel; }
};

// Distinct stored hot key values: Ctrl/Alt/Shift pairs and triples with letters, digits, F-keys.
long HotKeyOf(int k) {
  // Four modifier sets times 60 keys (26 letters, 10 digits, 24 F-keys) give 240 distinct values,
  // enough for the 200 items. A k of 240 or more would index past this table.
  static const int kModifiers[] = {0x07, 0x06, 0x05, 0x03};
  std::vector<int> keys;
  for (int c = 'A'; c <= 'Z'; ++c) keys.push_back(c);
  for (int c = '0'; c <= '9'; ++c) keys.push_back(c);
  for (int f = 0; f < 24; ++f) keys.push_back(VK_F1 + f);
  // The modifier set goes in the high byte and the key in the low one, moving to the next set
  // after each 60 keys. For k = 61 that is set 1 (0x06) and key 1 ('B', 0x42), so 0x0642.
  return (kModifiers[k / static_cast<int>(keys.size())] << 8) | keys[static_cast<size_t>(k) % keys.size()];
}

// How the items of a start are made.
struct Variant {
  const char* what;
  int items;  // per category
  bool iconsExist, hotKeys;
};

// The four list files; the items' icons from icons\p<k>.exe or from files that do not exist, with
// a hot key each or none.
void WriteLists(const std::string& folder, const Variant& v) {
  // Every category's file is written even when the variant has no items, so nothing of the
  // previous variant's lists is left for the next start.
  for (int c = 0; c < kLaunchCategories; ++c) {
    std::vector<RunItem> items;
    for (int i = 0; i < v.items; ++i) {
      // A number unique across categories: with 50 items each, item 49 of category 3 is 3 * 50 +
      // 49 = 199. It picks the item's own icon file and hot key, so no two items share either.
      const int k = c * kLaunchCapacity + i;
      RunItem item;
      item.name = "p" + std::to_string(k);
      item.path = folder + "\\icons\\p" + std::to_string(k) + ".exe";
      item.icon = v.iconsExist ? item.path : item.path + ".missing";
      item.hotkey = v.hotKeys ? HotKeyOf(k) : 0;
      item.keydes = "key " + std::to_string(k);
      items.push_back(item);
    }
    files::WriteWhole(LaunchListPath(c), LaunchListText(items));
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: launch_bench <work folder> <runs>\n");
    return 2;
  }
  QueryPerformanceFrequency(&g_frequency);
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  // _wtoi gives 0 for text that is no number; at least one run keeps Median from getting an empty
  // vector.
  const int runs = std::max(1, _wtoi(argv[2]));
  const std::wstring folder = std::wstring(argv[1]) + L"\\launch";
  // The results are ignored because the folders may remain from an earlier run. CreateDirectoryW
  // makes only the last level, so the work folder itself must exist.
  CreateDirectoryW(folder.c_str(), nullptr);
  SetCurrentDirectoryW(folder.c_str());
  CreateDirectoryW(L"set", nullptr);
  CreateDirectoryW(L"icons", nullptr);
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);  // a program file with an icon
  for (int k = 0; k < kLaunchCategories * kLaunchCapacity; ++k)
    CopyFileW(self, (L"icons\\p" + std::to_wstring(k) + L".exe").c_str(), FALSE);
  const std::string here = gbk::FromWide(folder);

  winui::WinServices win;
  TimingShell shell;
  QuietPrompts prompts;  // a hot key another program holds must not stop the run with a box
  // Everything but the shell and the prompts is the real Windows service, so icons, hot keys and
  // list views cost what they cost in use.
  svc::Services services{win.clock, shell, win.hotKeys, prompts, win.tray, win.instanceLocks, win.registry,
                           win.controls};
  NoPanels none;
  CShellBar bar(false, services, none, none, none);

  // Variant 0 is the full load and the others each take something away from it. The loop below
  // relies on it being first: only it gets the detailed timings.
  const Variant variants[] = {{"4 x 50 items, icons from 200 program files, 200 hot keys", kLaunchCapacity, true, true},
                              {"  the same, icon files missing", kLaunchCapacity, false, true},
                              {"  the same, no hot keys", kLaunchCapacity, true, false},
                              {"  empty lists", 0, true, false}};
  const size_t kVariants = std::size(variants);
  std::vector<std::vector<double>> start(kVariants);
  // hotKey and click hold microseconds, the rest milliseconds.
  std::vector<double> reading, extracting, missing, registering, filling, imaging, hotKey, click;
  double firstStart = 0;
  for (int run = 0; run < runs; ++run) {
    for (size_t v = 0; v < kVariants; ++v) {
      WriteLists(here, variants[v]);
      CRunWnd panel(services, bar);
      winui::DialogHost host(panel);
      const double t0 = Now();
      if (!host.CreateModeless(nullptr)) {
        std::printf("the panel's window could not be made (error %lu)\n", GetLastError());
        return 1;
      }
      const double ms = (Now() - t0) * 1000;
      start[v].push_back(ms);
      // Kept apart to show the cold start, though it counts in the median too.
      if (v == 0 && run == 0) firstStart = ms;
      if (v != 0) {
        panel.CloseForExit();
        continue;
      }
      double t = Now();
      panel.FillList(0);
      filling.push_back((Now() - t) * 1000);
      const int lastId = HOTKEY_ID_LAUNCH_FIRST + kLaunchCategories * kLaunchCapacity - 1;
      ui::ListView& list = services.controls.ListViewOf(host, IDC_LAUNCH_LIST);
      for (int i = 0; i < 2000; ++i) {
        const double h = Now();
        panel.OnHotKey(lastId);  // the last item of the last category: the longest search
        // The clock stops at the stamp taken inside the shell call, so whatever the panel does
        // after that call returns is left out.
        hotKey.push_back((shell.calledAt - h) * 1e6);
        // Set before the clock starts, so choosing the last row is not part of the click's time.
        list.SetSelectionMark(kLaunchCapacity - 1);
        const double c = Now();
        panel.OnNotify(IDC_LAUNCH_LIST, ui::kNotifyClick);
        click.push_back((shell.calledAt - c) * 1e6);
      }
      panel.CloseForExit();
    }
    // The variants end with empty lists on disk; the full ones are written again so that the
    // reading below has 200 items to parse.
    WriteLists(here, variants[0]);
    std::vector<RunItem> items;
    double t = Now();
    for (int c = 0; c < kLaunchCategories; ++c) ReadLaunchList(LaunchListPath(c), items);
    reading.push_back((Now() - t) * 1000);
    t = Now();
    for (int k = 0; k < kLaunchCategories * kLaunchCapacity; ++k)
      DestroyIcon(winui::ExtractFileIcon(here + "\\icons\\p" + std::to_string(k) + ".exe", 0, 32));
    extracting.push_back((Now() - t) * 1000);
    t = Now();
    for (int k = 0; k < kLaunchCategories * kLaunchCapacity; ++k)
      winui::ExtractFileIcon(here + "\\icons\\p" + std::to_string(k) + ".exe.missing", 0, 32);
    missing.push_back((Now() - t) * 1000);
    t = Now();
    {
      // The inner block ends the list's life before the time is taken, so freeing the images is
      // counted as well.
      std::unique_ptr<ui::ImageList> images = services.controls.MakeImageList(IDB_LAUNCH_DEFAULT_ICON, 96);
      for (int k = 0; k < kLaunchCapacity; ++k) images->AddFirstImage();
    }
    imaging.push_back((Now() - t) * 1000);
    HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    t = Now();
    // The same 200 combinations as the items carry, split back into modifiers and key as
    // registration takes them.
    for (int k = 0; k < kLaunchCategories * kLaunchCapacity; ++k) {
      const HotKeyRegistration r = SplitHotKeyValue(HotKeyOf(k));
      win.hotKeys.Register(window, HOTKEY_ID_LAUNCH_FIRST + k, r.modifiers, r.virtualKey);
    }
    registering.push_back((Now() - t) * 1000);
    // Not timed, but needed: Windows refuses a combination that is already registered, and the
    // next run's panel asks for these again.
    for (int k = 0; k < kLaunchCategories * kLaunchCapacity; ++k) win.hotKeys.Unregister(window, HOTKEY_ID_LAUNCH_FIRST + k);
    DestroyWindow(window);
  }
  std::printf("quick launch panel, 4 x 50 items, medians of %d runs\n", runs);
  // This median and the click's are over all 2000 calls of every run pooled together, not over one
  // figure per run.
  std::printf("  %-60s %8.2f us\n", "hot key reaching the panel -> shell call (last of 200 items)", Median(hotKey));
  std::printf("  %-60s %8.2f us\n", "click on the list -> shell call (real list view)", Median(click));
  std::printf("  panel start (first run %.1f ms)\n", firstStart);
  for (size_t v = 0; v < kVariants; ++v) std::printf("    %-58s %8.1f ms\n", variants[v].what, Median(start[v]));
  std::printf("  parts of the start, alone\n");
  std::printf("    %-58s %8.1f ms\n", "reading the four list files", Median(reading));
  std::printf("    %-58s %8.1f ms\n", "extracting the 200 icons", Median(extracting));
  std::printf("    %-58s %8.1f ms\n", "looking for 200 missing icon files", Median(missing));
  std::printf("    %-58s %8.1f ms\n", "registering the 200 hot keys", Median(registering));
  std::printf("    %-58s %8.1f ms\n", "an image list of 50 images (no extraction)", Median(imaging));
  std::printf("    %-58s %8.1f ms\n", "showing the 50 items of a category in the list", Median(filling));
  return 0;
}

// A launch list file, read, written back over itself and read again: the second read must give
// the items the first one did.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "orvane/launch/launch_list.h"

namespace {

bool Same(const std::vector<RunItem>& a, const std::vector<RunItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].path != b[i].path || a[i].icon != b[i].icon ||
        a[i].workdir != b[i].workdir || a[i].info != b[i].info || a[i].keydes != b[i].keydes ||
        a[i].hotkey != b[i].hotkey || a[i].iconint != b[i].iconint)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("fastrun_fuzz.lst", Input(data, size));
  std::vector<RunItem> items, again;
  const bool read = ReadLaunchList(path, items);
  Reached(read);
  if (!read) return 0;
  if (WriteLaunchList(path, items) && (!ReadLaunchList(path, again) || !Same(items, again))) std::abort();
  return 0;
}

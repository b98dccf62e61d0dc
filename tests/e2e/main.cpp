// The end-to-end driver: e2e_driver.exe <program folder> [screenshot folder] [case name filter]
// Runs every case on its own copy of the program folder and prints "N passed, N failed" last.
#include <windows.h>

#include <cstdio>
#include <string>

#include "harness.h"
#include "text/wide.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: e2e_driver <program folder> [screenshot folder] [case filter]\n");
    return 2;
  }
  const std::string programFolder = gbk::FromWide(std::wstring(argv[1]));
  if (argc > 2) e2e::SetShotFolder(gbk::FromWide(std::wstring(argv[2])));
  const std::string filter = argc > 3 ? gbk::FromWide(std::wstring(argv[3])) : "";
  int passed = 0, failed = 0;
  for (const e2e::Case& c : e2e::Cases()) {
    if (!filter.empty() && std::string(c.name).find(filter) == std::string::npos) continue;
    try {
      c.run(programFolder);
      std::printf("PASS %s\n", c.name);
      ++passed;
    } catch (const e2e::Failure& f) {
      std::printf("FAIL %s: %s\n", c.name, f.what.c_str());
      ++failed;
    }
    std::fflush(stdout);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

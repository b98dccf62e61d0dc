// CConfigFile::Open on any bytes, then the lookups and a save of what was loaded.
#include <cstdint>
#include <string>

#include "config/config_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("input.conf", Input(data, size));
  CConfigFile file;
  const bool opened = file.Open(path) == 1;
  Reached(opened);
  if (opened) {
    file.Get("count");
    file.Get("SYS", "count");
    file.Set("use", "1");
    file.Set("NOTE", "maxid", "2");
    file.Save();
  }
  file.Close();
  return 0;
}

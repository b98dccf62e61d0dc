// CConfigFile::Open on any bytes, then the lookups and a save of what was loaded.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "config/config_file.h"
#include "files/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/dev/shm/orvane-fuzz-config-" + std::to_string(::getpid());
  files::WriteWhole(path, std::string(reinterpret_cast<const char*>(data), size));
  CConfigFile file;
  if (file.Open(path) == 1) {
    file.Get("count");
    file.Get("SYS", "count");
    file.Set("use", "1");
    file.Set("NOTE", "maxid", "2");
    file.Save();
  }
  file.Close();
  return 0;
}

// Jotline's configuration file: every setting read, its colours taken, and the settings written
// back and saved; read again, the file must give the same settings.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/config_file.h"
#include "fuzz_input.h"
#include "jotline/jot_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("orvane.jotline.conf", Input(data, size));
  CConfigFile config;
  const bool opened = config.Open(path) == 1;
  Reached(opened);
  if (!opened) return 0;
  jot::Settings settings;
  settings.Read(config);
  jot::ColourOf(settings.border, "236,233,216");
  jot::ColourOf(settings.background, "255,255,255");
  jot::ColourOf(settings.text, "0,0,0");
  settings.Write(config);
  if (config.Save() != 1) return 0;
  CConfigFile again;
  jot::Settings reread;
  if (again.Open(path) != 1) std::abort();
  reread.Read(again);
#define JOT_SAME(member, letter, section, key, kind, fallback) \
  if (reread.member != settings.member) std::abort();
  JOT_KEYS(JOT_SAME)
#undef JOT_SAME
  return 0;
}

#pragma once
// Jotline's settings as its configuration file holds them, one member per key of jot_keys.h.
#include <string>

#include "jotline/jot_keys.h"
#include "services/services.h"

class Args;
class CConfigFile;

namespace jot {

struct Settings {
#define JOT_SETTINGS_MEMBER(member, letter, section, key, kind, fallback) kind member = fallback;
  JOT_KEYS(JOT_SETTINGS_MEMBER)
#undef JOT_SETTINGS_MEMBER

  // Reads every key; one that is missing or does not read keeps the value held.
  void Read(const CConfigFile& config);
  // Sets every key to the value held; a key that the file lacks is not added.
  void Write(CConfigFile& config) const;
};

// The -s option: stores the value of each letter given on the command line, as given.
void StoreOptions(CConfigFile& config, const Args& args);

// The colour a stored "r,g,b" text names; `fallback`'s colour when the text does not read.
svc::Colour ColourOf(const std::string& stored, const std::string& fallback);

}  // namespace jot

/*
 * Finds which stored setting already holds a hot key combination. KeeperOfHotKey asks the bar's
 * setting first, then Jotline's two, and the first match gives the name. Each question opens the
 * configuration file afresh, so nothing is cached between calls.
 */
#include "hotkey/hot_key_keepers.h"

#include "config/config_file.h"
#include "hotkey/hotkey.h"
#include "jotline/jot_keys.h"
#include "orvane/sets_keys.h"
#include "texts/core_texts.h"

namespace {

struct Keeper {
  KeptHotKey use;
  const char* section;
  const char* key;
  const char* name;
};

// Jotline's sections and keys, from its own key table.
#define JOT_KEY_OF(member, letter, section, key, kind, fallback) \
  constexpr const char* k_##member##_section = section;          \
  constexpr const char* k_##member##_key = key;
JOT_KEYS(JOT_KEY_OF)
#undef JOT_KEY_OF

const Keeper kJotlineKeepers[] = {
    {KeptHotKey::kJotlineWindow, k_windowHotKey_section, k_windowHotKey_key, core_texts::kJotlineWindowKey},
    {KeptHotKey::kJotlineText, k_textHotKey_section, k_textHotKey_key, core_texts::kJotlineTextKey},
};
const Keeper kBarKeeper = {KeptHotKey::kBar, kBarHotKey.section, kBarHotKey.key, core_texts::kBarKey};

bool Keeps(const std::string& path, const Keeper& keeper, long value) {
  CConfigFile config;
  if (config.Open(path) != 1) return false;
  // The fallback 0 has no virtual key, so a setting absent from the file matches nothing in
  // SameHotKey.
  const long kept = config.GetLong(keeper.section, keeper.key, 0);
  config.Close();
  return SameHotKey(kept, value);
}

}  // namespace

bool SameHotKey(long a, long b) {
  const HotKeyRegistration x = SplitHotKeyValue(a), y = SplitHotKeyValue(b);
  // 0x0A47 and 0x0247 are the same: both split into Ctrl and 0x47, as flag 0x08 is dropped.
  return x.virtualKey != 0 && x.virtualKey == y.virtualKey && x.modifiers == y.modifiers;
}

std::string KeeperOfHotKey(long value, const std::string& jotlineConfig, std::optional<KeptHotKey> self) {
  // An empty `self` differs from every use, so no setting is skipped then.
  if (self != kBarKeeper.use && Keeps(kSetsPath, kBarKeeper, value)) return kBarKeeper.name;
  for (const Keeper& keeper : kJotlineKeepers)
    if (self != keeper.use && Keeps(jotlineConfig, keeper, value)) return keeper.name;
  return std::string();
}

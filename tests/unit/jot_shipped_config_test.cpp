// The configuration file shipped in tools\jotline must hold every key Jotline reads or writes:
// Set never adds a key, so a key missing there would lose what is stored under it without a word.
#include <gtest/gtest.h>

#include "config/config_file.h"
#include "jotline/jot_keys.h"
#include "jotline/jot_settings.h"

namespace {

const std::string kShipped = std::string(ORVANE_SOURCE_DIR) + "/data/tools/jotline/orvane.jotline.conf";

// Reads a key as its kind with two different fallbacks: the same answer both times means the
// stored value reads, rather than falling back.
bool Reads(const CConfigFile& c, const char* section, const char* key, long) {
  return c.GetLong(section, key, 1) == c.GetLong(section, key, 2);
}
bool Reads(const CConfigFile& c, const char* section, const char* key, int) {
  return c.GetInt(section, key, 1) == c.GetInt(section, key, 2);
}
bool Reads(const CConfigFile& c, const char* section, const char* key, bool) {
  return c.GetBool(section, key, true) == c.GetBool(section, key, false);
}
bool Reads(const CConfigFile& c, const char* section, const char* key, const std::string&) {
  return c.GetText(section, key, "\x01") == c.GetText(section, key, "\x02");
}

TEST(JotShippedConfig, HoldsEveryKeyWithAValueOfItsKind) {
  CConfigFile c;
  ASSERT_EQ(c.Open(kShipped), 1) << kShipped;
  const jot::Settings kinds;
  const struct {
    const char* section;
    const char* key;
    bool reads;
  } keys[] = {
#define JOT_SHIPPED_KEY(member, letter, section, key, kind, fallback) \
  {section, key, Reads(c, section, key, kinds.member)},
      JOT_KEYS(JOT_SHIPPED_KEY)
#undef JOT_SHIPPED_KEY
  };
  for (const auto& k : keys) {
    EXPECT_TRUE(IsConfigValue(c.Get(k.section, k.key))) << "[" << k.section << "] " << k.key << " is missing";
    EXPECT_TRUE(k.reads) << "[" << k.section << "] " << k.key << " does not read as its kind";
  }
  for (const char* colour : {"border", "background", "text"})
    EXPECT_EQ(jot::ColourOf(c.Get("COLOR", colour), "1,2,3"), jot::ColourOf(c.Get("COLOR", colour), "4,5,6"))
        << colour << " is not r,g,b";
}

}  // namespace

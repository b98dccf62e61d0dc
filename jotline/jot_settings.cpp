/*
 * Carries values between the configuration file and jot::Settings by expanding JOT_KEYS once per
 * operation. The overloads of Get and Stored are picked by each member's type, so a new key needs
 * only its line in the list unless its kind has no overload yet.
 */
#include "jotline/jot_settings.h"

#include "args/args.h"
#include "config/config_file.h"
#include "text/scan.h"

namespace jot {
namespace {

long Get(const CConfigFile& c, const char* section, const char* key, long held) {
  return c.GetLong(section, key, held);
}
int Get(const CConfigFile& c, const char* section, const char* key, int held) {
  return c.GetInt(section, key, held);
}
bool Get(const CConfigFile& c, const char* section, const char* key, bool held) {
  return c.GetBool(section, key, held);
}
std::string Get(const CConfigFile& c, const char* section, const char* key, const std::string& held) {
  return c.GetText(section, key, held);
}

std::string Stored(long value) { return scan::FormatLong(value); }
std::string Stored(int value) { return scan::FormatLong(value); }
std::string Stored(bool value) { return value ? "true" : "false"; }
const std::string& Stored(const std::string& value) { return value; }

}  // namespace

void Settings::Read(const CConfigFile& config) {
// The member is passed as its own fallback: x becomes x = Get(config, "WINDOW", "x", x), which
// leaves it unchanged when the key gives no value.
#define JOT_READ(member, letter, section, key, kind, fallback) member = Get(config, section, key, member);
  JOT_KEYS(JOT_READ)
#undef JOT_READ
}

void Settings::Write(CConfigFile& config) const {
#define JOT_WRITE(member, letter, section, key, kind, fallback) config.Set(section, key, Stored(member));
  JOT_KEYS(JOT_WRITE)
#undef JOT_WRITE
}

void StoreOptions(CConfigFile& config, const Args& args) {
// Values go in as raw text without a check; one that does not read shows up only at a later Read.
#define JOT_STORE(member, letter, section, key, kind, fallback) \
  if (args.HasArg(letter)) config.Set(section, key, args.GetArg(letter));
  JOT_KEYS(JOT_STORE)
#undef JOT_STORE
}

// The second scan's result is not checked, so the fallback has to be a colour text that reads.
svc::Colour ColourOf(const std::string& stored, const std::string& fallback) {
  svc::Colour colour = 0;
  if (!scan::Colour(stored, colour)) scan::Colour(fallback, colour);
  return colour;
}

}  // namespace jot

#pragma once
// CConfigFile: a key=value file held in memory line by line. Lookups take the first match in
// file order; Set only changes keys that exist (it never adds a line); Save writes every kept
// line back in order with CR LF. Strings are GBK bytes, compared exactly, never trimmed.
#include <string>
#include <vector>

// Returned by Get when nothing is loaded, and when the key is not in the file.
extern const char* const CONFIG_NOT_LOADED;  // "\x01"
extern const char* const CONFIG_NO_KEY;      // "\x02"

struct ConfigNode {
  char type;          // 'n' comment, 'd' section line, 'o' option
  std::string key;    // option: text before the first '='; section: the whole line
  std::string value;  // option: text after the first '='; comment: the whole line
};

class CConfigFile {
 public:
  CConfigFile() = default;
  CConfigFile(const CConfigFile&) = delete;
  CConfigFile& operator=(const CConfigFile&) = delete;

  // 1 loaded; -2 something is already loaded; -1 the file cannot be opened (path kept).
  int Open(const std::string& path);
  // 1 written; -2 nothing loaded; -1 the file cannot be created.
  int Save();
  // Always 1: forgets the path and every line.
  int Close();

  std::string Get(const std::string& key) const;
  std::string Get(const std::string& section, const std::string& key) const;
  // 1 changed; -2 no such option (nothing is added); -1 nothing loaded.
  int Set(const std::string& key, const std::string& value);
  int Set(const std::string& section, const std::string& key, const std::string& value);

  // Typed reads: the stored value, or `fallback` when nothing is loaded, the key is missing or the
  // value does not read as its kind. Numbers follow the "%ld" and "%d" scans (text/scan.h); a
  // boolean is the word "true" or "false", nothing else.
  std::string GetText(const std::string& key, const std::string& fallback) const;
  std::string GetText(const std::string& section, const std::string& key, const std::string& fallback) const;
  long GetLong(const std::string& key, long fallback) const;
  long GetLong(const std::string& section, const std::string& key, long fallback) const;
  int GetInt(const std::string& key, int fallback) const;
  int GetInt(const std::string& section, const std::string& key, int fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  bool GetBool(const std::string& section, const std::string& key, bool fallback) const;
  // A section and a key without a fallback would otherwise read the section as a key.
  bool GetBool(const std::string& section, const char* key) const = delete;

  const std::string& Path() const { return path_; }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  // Index of the first option the lookup would find, or kNone; `section` null means any section.
  size_t Find(const std::string* section, const std::string& key) const;
  // The stored value the lookup finds; null when nothing is loaded or there is none.
  const std::string* Value(const std::string* section, const std::string& key) const;
  template <class T>
  T Typed(const std::string* section, const std::string& key, T fallback) const;

  std::string path_;
  bool loaded_ = false;
  std::vector<ConfigNode> records_;
};

// True when `value` came from the file, false when it is one of the two markers above.
inline bool IsConfigValue(const std::string& value) {
  return value != CONFIG_NOT_LOADED && value != CONFIG_NO_KEY;
}

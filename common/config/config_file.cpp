/*
 * Parses a key=value file into one ordered list of comment, section and option records, answers
 * lookups by walking that list, and rebuilds the file from it. Open must succeed before lookups,
 * Set or Save find anything to work on, and Close must run before another Open. Get, Set and the
 * typed getters all go through Find, so they agree on which duplicate wins. Set changes memory
 * only; the file changes at Save.
 */
#include "config/config_file.h"

#include <cstdio>

#include "config/line_reader.h"
#include "files/files.h"
#include "text/scan.h"

const char* const CONFIG_NOT_LOADED = "\x01";
const char* const CONFIG_NO_KEY = "\x02";

int CConfigFile::Open(const std::string& path) {
  if (loaded_) return -2;
  path_ = path;
  const files::File file = files::OpenForRead(path);
  if (!file) return -1;
  LineReader reader(file.get());
  std::string line;
  while (reader.ReadLine(line)) {
    // Only the first byte decides the kind, with no blanks skipped: " #a=b" is an option whose key
    // is " #a", and "[x]=1" is a section line.
    if (!line.empty() && line[0] == '#') {
      records_.push_back({'n', std::string(), line});
    } else if (!line.empty() && line[0] == '[') {
      records_.push_back({'d', line, std::string()});
    } else {
      // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c", and "a=" gives an
      // empty value. A blank line has no '=', so a later Save leaves it out.
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;  // lines without '=' are dropped
      records_.push_back({'o', line.substr(0, eq), line.substr(eq + 1)});
    }
  }
  loaded_ = true;
  return 1;
}

int CConfigFile::Save() {
  if (!loaded_) return -2;
  std::string out;
  for (const ConfigNode& r : records_) {
    switch (r.type) {
      case 'n':
        out += r.value;
        break;
      case 'd':
        out += r.key;
        break;
      default:
        out += r.key;
        out += '=';
        out += r.value;
        break;
    }
    out += "\r\n";
  }
  // WriteWhole replaces the file in one step, so a failed save leaves the old content on disk and
  // the records still loaded.
  return files::WriteWhole(path_, out) ? 1 : -1;
}

int CConfigFile::Close() {
  path_.clear();
  records_.clear();
  loaded_ = false;
  return 1;
}

size_t CConfigFile::Find(const std::string* section, const std::string& key) const {
  // The brackets are added because a section record keeps its whole line: "net" matches "[net]"
  // but not "[net] " with a trailing blank.
  const std::string wanted = section ? "[" + *section + "]" : std::string();
  const std::string* current = nullptr;  // the section line the walk is in; none before the first
  for (size_t i = 0; i < records_.size(); ++i) {
    const ConfigNode& r = records_[i];
    // A section name that occurs twice is searched in both places, since each section line just
    // replaces `current`.
    if (r.type == 'd')
      current = &r.key;
    else if (r.type == 'o' && r.key == key && (!section || (current && *current == wanted)))
      return i;
  }
  return kNone;
}

std::string CConfigFile::Get(const std::string& key) const {
  if (!loaded_) return CONFIG_NOT_LOADED;
  const size_t i = Find(nullptr, key);
  return i != kNone ? records_[i].value : CONFIG_NO_KEY;
}

std::string CConfigFile::Get(const std::string& section, const std::string& key) const {
  if (!loaded_) return CONFIG_NOT_LOADED;
  const size_t i = Find(&section, key);
  return i != kNone ? records_[i].value : CONFIG_NO_KEY;
}

int CConfigFile::Set(const std::string& key, const std::string& value) {
  if (!loaded_) return -1;
  const size_t i = Find(nullptr, key);
  if (i == kNone) return -2;
  records_[i].value = value;
  return 1;
}

int CConfigFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  if (!loaded_) return -1;
  const size_t i = Find(&section, key);
  if (i == kNone) return -2;
  records_[i].value = value;
  return 1;
}

// The pointer leads into `records_`, so it must not be kept past a Close.
const std::string* CConfigFile::Value(const std::string* section, const std::string& key) const {
  if (!loaded_) return nullptr;
  const size_t i = Find(section, key);
  return i != kNone ? &records_[i].value : nullptr;
}

namespace {

// The overload is chosen by the type of the fallback. Text always reads, so an empty stored value
// is returned as it is, not replaced by the fallback.
bool Read(const std::string& stored, std::string& value) {
  value = stored;
  return true;
}
bool Read(const std::string& stored, long& value) { return scan::Long(stored, value); }
bool Read(const std::string& stored, int& value) { return scan::Int(stored, value); }
bool Read(const std::string& stored, bool& value) {
  if (stored != "true" && stored != "false") return false;
  value = stored == "true";
  return true;
}

}  // namespace

template <class T>
T CConfigFile::Typed(const std::string* section, const std::string& key, T fallback) const {
  const std::string* stored = Value(section, key);
  T value = fallback;
  // A failed Read yields `fallback` itself, whatever the scan may have left in `value`.
  return stored && Read(*stored, value) ? value : fallback;
}

std::string CConfigFile::GetText(const std::string& key, const std::string& fallback) const {
  return Typed(nullptr, key, fallback);
}
std::string CConfigFile::GetText(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  return Typed(&section, key, fallback);
}
long CConfigFile::GetLong(const std::string& key, long fallback) const {
  return Typed(nullptr, key, fallback);
}
long CConfigFile::GetLong(const std::string& section, const std::string& key, long fallback) const {
  return Typed(&section, key, fallback);
}
int CConfigFile::GetInt(const std::string& key, int fallback) const { return Typed(nullptr, key, fallback); }
int CConfigFile::GetInt(const std::string& section, const std::string& key, int fallback) const {
  return Typed(&section, key, fallback);
}
bool CConfigFile::GetBool(const std::string& key, bool fallback) const {
  return Typed(nullptr, key, fallback);
}
bool CConfigFile::GetBool(const std::string& section, const std::string& key, bool fallback) const {
  return Typed(&section, key, fallback);
}

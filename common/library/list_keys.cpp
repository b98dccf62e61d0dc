/*
 * Builds the numbered keys and reads the numbers stored under such keys.
 */
#include "library/list_keys.h"

#include <algorithm>

#include "text/scan.h"

namespace library {

std::string NameKey(int index) { return "name" + std::to_string(index); }

std::string PathKey(int index) { return "path" + std::to_string(index); }

int ReadNumber(const CConfigFile& file, const std::string& key) {
  int value = 0;
  scan::Int(file.Get(key), value);
  return value;
}

int ReadCount(const CConfigFile& file, int limit) {
  // `limit` must not be negative; with a limit of 50, 70 gives 50 and -3 gives 0.
  return std::clamp(ReadNumber(file, kCountKey), 0, limit);
}

}  // namespace library

#pragma once
// The keys of a library's key=value files. Writing only replaces keys that exist, so every file
// as shipped holds every key that is ever read or written:
//   set\datumlib.lst           count, use, name0 path0 ... name49 path49
//   _ _SETS_ _\class.list      count, name0 path0 ... name99 path99
//   _ _SETS_ _\source.list     count, name0 ... name99
//   _ _SETS_ _\datum.conf      id (the next card's number), last ("1": tree.xml is up to date)
#include <string>

#include "config/config_file.h"

namespace library {

inline constexpr int kMaxLibraries = 50;
inline constexpr int kMaxClasses = 100;
inline constexpr int kMaxSources = 100;

inline constexpr const char* kCountKey = "count";
inline constexpr const char* kUseKey = "use";
inline constexpr const char* kIdKey = "id";
inline constexpr const char* kLastKey = "last";

// "name%d" and "path%d": the index in decimal, without leading zeros.
std::string NameKey(int index);
std::string PathKey(int index);

// The "%d" value of `key`; 0 when the key is missing or does not hold a number.
int ReadNumber(const CConfigFile& file, const std::string& key);
// The list's `count`, kept within 0 .. `limit`.
int ReadCount(const CConfigFile& file, int limit);

}  // namespace library

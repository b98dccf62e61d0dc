/*
 * Turns the numbered name and path keys of an open list file into rows, in key order; ReadCount
 * bounds the loop, and a missing key gives an empty string.
 */
#include "library/library_entries.h"

#include "library/list_keys.h"

namespace library {

std::vector<ClassEntry> ReadClassList(const CConfigFile& list) {
  std::vector<ClassEntry> classes;
  const int count = ReadCount(list, kMaxClasses);
  for (int i = 0; i < count; ++i)
    classes.push_back({list.GetText(NameKey(i), ""), list.GetText(PathKey(i), "")});
  return classes;
}

std::vector<std::string> ReadSourceList(const CConfigFile& list) {
  std::vector<std::string> sources;
  const int count = ReadCount(list, kMaxSources);
  for (int i = 0; i < count; ++i) sources.push_back(list.GetText(NameKey(i), ""));
  return sources;
}

}  // namespace library

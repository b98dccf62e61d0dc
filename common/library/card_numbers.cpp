#include "library/card_numbers.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "files/files.h"

namespace library {

long CardNumber(std::string_view name) {
  // From the end: ".xml", the digits before it, and the mark right before them. No later mark can
  // stand among the digits or in ".xml", so this is the name's last mark. Compared as views of
  // known length: the editor asks this of every card in its index as it starts.
  constexpr size_t kMark = kCardMark.size(), kEnd = kCardEnd.size();
  if (name.size() < kMark + kEnd || name.substr(name.size() - kEnd) != kCardEnd) return -1;
  const size_t end = name.size() - kEnd;
  size_t first = end;
  while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9') --first;
  if (first == end || first < kMark || name.substr(first - kMark, kMark) != kCardMark) return -1;
  if (name[first] == '0' && end - first > 1) return -1;
  long number = 0;
  for (size_t i = first; i < end; ++i) {
    if (number > (LONG_MAX - 9) / 10) return -1;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

long HighestCardNumber(const std::string& folder) {
  std::vector<files::FolderEntry> entries;
  long highest = -1;
  if (!files::ListFolder(folder, entries)) return highest;
  for (const files::FolderEntry& e : entries)
    if (!(e.attributes & files::kAttributeDirectory)) highest = std::max(highest, CardNumber(e.name));
  return highest;
}

}  // namespace library

#pragma once
// A list that the user edited while another program may have written the same file: the user's
// list, less what the other program removed since the list was read, plus what it added, in the
// other program's order at the end. Entries are the same when their keys are equal.
#include <algorithm>
#include <vector>

namespace library {

// `read`: the file as it was read; `edited`: the user's list; `onDisk`: the file as it is now.
template <class Entry, class Key>
std::vector<Entry> MergeChanges(const std::vector<Entry>& read, const std::vector<Entry>& edited,
                                const std::vector<Entry>& onDisk, Key key) {
  auto holds = [&](const std::vector<Entry>& list, const Entry& e) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& x) { return key(x) == key(e); });
  };
  std::vector<Entry> merged;
  for (const Entry& e : edited)
    if (!holds(read, e) || holds(onDisk, e)) merged.push_back(e);
  for (const Entry& e : onDisk)
    if (!holds(read, e) && !holds(edited, e)) merged.push_back(e);
  return merged;
}

}  // namespace library

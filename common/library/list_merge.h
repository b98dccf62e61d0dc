#pragma once
// A list that the user edited while another program may have written the same file: the user's
// list, less what the other program removed since the list was read, plus what it added, in the
// other program's order at the end. Entries are the same when their keys are equal; each key is
// made once and looked up in a hash set, so that a list of 10,000 cards merges at once.
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace library {

// `read`: the file as it was read; `edited`: the user's list; `onDisk`: the file as it is now.
template <class Entry, class Key>
std::vector<Entry> MergeChanges(const std::vector<Entry>& read, const std::vector<Entry>& edited,
                                const std::vector<Entry>& onDisk, Key key) {
  using Made = std::decay_t<decltype(key(std::declval<const Entry&>()))>;
  const auto keysOf = [&](const std::vector<Entry>& list) {
    std::unordered_set<Made> keys;
    keys.reserve(list.size());
    for (const Entry& e : list) keys.insert(key(e));
    return keys;
  };
  const std::unordered_set<Made> wasRead = keysOf(read), isOnDisk = keysOf(onDisk), isEdited = keysOf(edited);
  std::vector<Entry> merged;
  for (const Entry& e : edited) {
    const Made k = key(e);
    if (!wasRead.count(k) || isOnDisk.count(k)) merged.push_back(e);
  }
  for (const Entry& e : onDisk) {
    const Made k = key(e);
    if (!wasRead.count(k) && !isEdited.count(k)) merged.push_back(e);
  }
  return merged;
}

}  // namespace library

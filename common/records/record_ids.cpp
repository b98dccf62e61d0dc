/*
 * Turns record file names back into ids by stripping a fixed prefix and suffix and parsing what is
 * left as a decimal number. The path form cuts off the folder and the disk listing filters folder
 * entries, and both leave the decision to the same name parser, so they accept the same names.
 */
#include "records/record_ids.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "files/files.h"

namespace {

constexpr size_t kMaxDigits = 10;  // INT_MAX has ten

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

long long RecordIdOf(std::string_view name, const RecordFileNames& names) {
  const std::string_view prefix = names.prefix, suffix = names.suffix;
  // At least one byte must remain for the id, so "n..xml" gives -1; this also keeps prefix and
  // suffix from overlapping and the lengths below from wrapping.
  if (name.size() <= prefix.size() + suffix.size()) return -1;
  if (!SameIgnoringAsciiCase(name.substr(0, prefix.size()), prefix) ||
      !SameIgnoringAsciiCase(name.substr(name.size() - suffix.size()), suffix))
    return -1;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Ten digits at most keep the sum below far from overflowing; "0" passes, "05" does not.
  if (digits.size() > kMaxDigits || (digits.size() > 1 && digits[0] == '0')) return -1;
  long long id = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    id = id * 10 + (c - '0');
  }
  // Ten digits can still exceed an int: 2147483648 gives -1.
  return id <= INT_MAX ? id : -1;
}

long long RecordIdOfPath(std::string_view path, const RecordFileNames& names) {
  const std::string_view folder = names.folder;
  if (path.size() <= folder.size() || !SameIgnoringAsciiCase(path.substr(0, folder.size()), folder)) return -1;
  return RecordIdOf(path.substr(folder.size()), names);
}

std::vector<long long> RecordIdsOnDisk(const RecordFileNames& names) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(names.folder, entries);
  std::vector<long long> ids;
  for (const files::FolderEntry& e : entries) {
    if (e.attributes & files::kAttributeDirectory) continue;
    const long long id = RecordIdOf(e.name, names);
    if (id >= 0) ids.push_back(id);
  }
  // unique drops only neighbouring duplicates, so the sort must come first.
  std::sort(ids.begin(), ids.end());
  // One file may carry an id twice in two spellings of its name on a case-sensitive disk.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

#include "library/line_index_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "config/line_reader.h"
#include "files/files.h"
#include "library/block_lines.h"
#include "library/bytes_hash.h"
#include "library/card_list_file.h"
#include "records/record_text.h"
#include "services/quiet_services.h"

namespace library {
namespace {

using Field = std::string LineIndexEntry::*;
constexpr Field kFields[6] = {&LineIndexEntry::name, &LineIndexEntry::url,     &LineIndexEntry::className,
                              &LineIndexEntry::date, &LineIndexEntry::keyword, &LineIndexEntry::source};
constexpr int kUrlField = 1;

// A hash of a short text, eight bytes at a time: the lists' fields are a few dozen bytes, and a
// list of 100,000 entries hashes each of its 600,000 fields when it is read.
std::uint64_t HashOf(std::string_view text) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
  const char* p = text.data();
  const size_t n = text.size();
  const auto load8 = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  const auto load4 = [](const char* at) {
    std::uint32_t w;
    std::memcpy(&w, at, 4);
    return static_cast<std::uint64_t>(w);
  };
  std::uint64_t h = (n + 1) * kMix;
  const auto add = [&](std::uint64_t w) {
    h = (h ^ w) * kMix;
    h ^= h >> 32;
  };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) add(load8(p + i));
  // The last bytes, by loads that may overlap those before: the length is in the start value.
  if (n >= 8 && i < n)
    add(load8(p + n - 8));
  else if (n >= 4 && n < 8)
    add(load4(p) << 32 | load4(p + n - 4));
  else if (n > 0 && n < 4)
    add(static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
        static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 | static_cast<unsigned char>(p[n - 1]));
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ULL;
  return h ^ (h >> 32);
}

// What a list file holds: its readable entries and, after a malformed entry, the unread lines.
struct ListOnDisk {
  bool exists = false;
  std::vector<LineIndexEntry> entries;
  std::string unread;
  std::uint64_t hash = 0;
};

// The lines of `file` from byte `offset` up to the list's end line, as read; every line ends.
std::string LinesUpToEnd(std::FILE* file, long offset) {
  std::string lines;
  if (std::fseek(file, offset, SEEK_SET) != 0) return lines;
  LineReader reader(file);
  std::string_view line;
  while (reader.ReadLine(line) && !records::Contains(line, "</lineindex>"))
    lines.append(line).append(reader.Terminator());
  if (!lines.empty() && lines.back() != '\n') lines += "\r\n";
  return lines;
}

// Reads the list as the line index readers do (the head, then entries until one is malformed),
// while hashing every byte. The lines from a malformed entry to the list's end line are read
// again from where that entry starts, and kept. `entryRead(entries)` hears of each entry as it
// joins `entries`, while its bytes are at hand.
template <class EntryRead>
ListOnDisk ReadList(XML& xml, const std::string& path, EntryRead&& entryRead) {
  ListOnDisk list;
  const files::File file = files::OpenForRead(path);
  if (!file) return list;
  list.exists = true;
  const size_t size = SizeFromStart(file.get());
  BlockLines reader(file.get());
  size_t offset = 0;  // of the next line
  std::string_view line;
  const auto next = [&](std::string_view& read) {
    if (!reader.ReadLine(read)) return false;
    offset += read.size() + reader.Terminator().size();
    return true;
  };
  bool headRead = false;
  long malformedAt = -1;  // where the malformed entry starts
  size_t firstEntry = 0;
  std::string value;
  for (;;) {
    if (headRead && malformedAt < 0) {
      // An entry as written is taken whole from the block; any other, line by line below.
      if (const size_t taken = XML::ReadWrittenLineIndexEntry(reader.Ahead(), list.entries.emplace_back())) {
        reader.SkipCrLfLines(taken);
        offset += taken;
        MakeRoomOnceSampled(list.entries, offset - firstEntry, size);
        entryRead(list.entries);
        continue;
      }
      list.entries.pop_back();
    }
    if (!next(line)) break;
    if (!headRead) {
      // The title line, then the keyword line right after it.
      if (!records::Between(line, "<title>", "</title>", value)) continue;
      headRead = next(line) && records::Between(line, "<keyword>", "</keyword>", value);
      // A head without its keyword reads no entries; the rest is read for the hash alone.
      if (!headRead) {
        while (next(line)) continue;
        break;
      }
      firstEntry = offset;
      continue;
    }
    if (malformedAt >= 0 || !records::Contains(line, "<link>")) continue;
    const size_t entryStart = offset - line.size() - reader.Terminator().size();
    if (!xml.ReadLineIndexFields(next, list.entries.emplace_back())) {
      list.entries.pop_back();
      malformedAt = static_cast<long>(entryStart);
      continue;  // on to the end, for the hash
    }
    MakeRoomOnceSampled(list.entries, offset - firstEntry, size);
    entryRead(list.entries);
  }
  if (malformedAt >= 0) list.unread = LinesUpToEnd(file.get(), malformedAt);
  list.hash = reader.Hash();
  return list;
}

std::uint64_t HashOfFile(const std::string& path, bool& exists) {
  const files::File file = files::OpenForRead(path);
  exists = static_cast<bool>(file);
  BytesHash hash;
  if (!file) return hash.Value();
  std::string block(BlockLines::kBlockSize, '\0');
  for (size_t n; (n = std::fread(&block[0], 1, block.size(), file.get())) > 0;)
    hash.Add(std::string_view(block.data(), n));
  return hash.Value();
}

// An entry's identity across the three lists of a merge: its url, and which repetition of that
// url it is.
struct Key {
  std::uint64_t url;
  int repetition;
  bool operator==(const Key& o) const { return url == o.url && repetition == o.repetition; }
};
struct KeyHash {
  size_t operator()(const Key& k) const { return static_cast<size_t>(k.url * 31 + k.repetition); }
};

// The keys of a list's entries, in order, from the hashes of their urls.
std::vector<Key> KeysOf(const std::vector<std::uint64_t>& urls) {
  std::vector<Key> keys;
  keys.reserve(urls.size());
  std::unordered_map<std::uint64_t, int> seen;
  for (std::uint64_t url : urls) keys.push_back(Key{url, seen[url]++});
  return keys;
}

std::unordered_map<Key, size_t, KeyHash> IndexOf(const std::vector<Key>& keys) {
  std::unordered_map<Key, size_t, KeyHash> index;
  index.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) index.emplace(keys[i], i);
  return index;
}

std::vector<std::uint64_t> UrlHashes(const std::vector<LineIndexEntry>& entries) {
  std::vector<std::uint64_t> urls;
  urls.reserve(entries.size());
  for (const LineIndexEntry& e : entries) urls.push_back(HashOf(e.url));
  return urls;
}

}  // namespace

bool LineIndexStore::Unchanged(const LineIndexEntry& entry, const Print& base) {
  for (int f = 0; f < 6; ++f)
    if (HashOf(entry.*kFields[f]) != base.field[f]) return false;
  return true;
}

// Three lists: `base` as read, `mine` the caller's, `theirs` the file now. The file's order leads;
// our new entries come last.
std::vector<LineIndexEntry> LineIndexStore::Merge(const std::vector<Print>& base,
                                                  const std::vector<LineIndexEntry>& mine,
                                                  std::vector<LineIndexEntry>& theirs) {
  std::vector<std::uint64_t> baseUrls;
  baseUrls.reserve(base.size());
  for (const Print& p : base) baseUrls.push_back(p.field[kUrlField]);
  const auto baseIndex = IndexOf(KeysOf(baseUrls));
  const std::vector<Key> mineKeys = KeysOf(UrlHashes(mine));
  const auto mineIndex = IndexOf(mineKeys);
  const std::vector<Key> theirKeys = KeysOf(UrlHashes(theirs));

  std::vector<LineIndexEntry> merged;
  merged.reserve(theirs.size() + mine.size());
  std::vector<bool> mineTaken(mine.size(), false);
  for (size_t i = 0; i < theirs.size(); ++i) {
    LineIndexEntry& t = theirs[i];
    const auto inBase = baseIndex.find(theirKeys[i]);
    const auto inMine = mineIndex.find(theirKeys[i]);
    if (inMine == mineIndex.end()) {
      // Removed here: it stays removed unless it was edited there since.
      if (inBase == baseIndex.end() || !Unchanged(t, base[inBase->second])) merged.push_back(std::move(t));
      continue;
    }
    const LineIndexEntry& m = mine[inMine->second];
    mineTaken[inMine->second] = true;
    if (inBase == baseIndex.end()) {
      merged.push_back(m);  // both sides added the same url: ours
      continue;
    }
    // Field by field: what we changed, else what the file holds.
    const Print& b = base[inBase->second];
    for (int f = 0; f < 6; ++f)
      if (HashOf(m.*kFields[f]) != b.field[f]) t.*kFields[f] = m.*kFields[f];
    merged.push_back(std::move(t));
  }
  for (size_t i = 0; i < mine.size(); ++i) {
    if (mineTaken[i]) continue;
    // Ours and not in the file: new here, or removed there (kept only when edited here since).
    const auto inBase = baseIndex.find(mineKeys[i]);
    if (inBase == baseIndex.end() || !Unchanged(mine[i], base[inBase->second])) merged.push_back(mine[i]);
  }
  return merged;
}

LineIndexStore::LineIndexStore(XML& xml, std::string path, LineIndexHead head)
    : xml_(xml), path_(std::move(path)), head_(std::move(head)) {}

LineIndexStore::Print LineIndexStore::PrintOf(const LineIndexEntry& entry) {
  Print p;
  for (int f = 0; f < 6; ++f) p.field[f] = HashOf(entry.*kFields[f]);
  return p;
}

// The prints of a list's entries, each taken as the entry is read.
auto LineIndexStore::PrintsInto(std::vector<Print>& prints) {
  prints.clear();
  return [&prints](const std::vector<LineIndexEntry>& entries) {
    if (prints.capacity() < entries.capacity()) prints.reserve(entries.capacity());
    prints.push_back(PrintOf(entries.back()));
  };
}

bool LineIndexStore::Load(std::vector<LineIndexEntry>& entries) {
  ListOnDisk list = ReadList(xml_, path_, PrintsInto(base_));
  existed_ = list.exists;
  fileHash_ = list.hash;
  unread_ = std::move(list.unread);
  entries = std::move(list.entries);
  return existed_;
}

bool LineIndexStore::ChangedOnDisk() const {
  bool exists = false;
  const std::uint64_t hashNow = HashOfFile(path_, exists);
  return exists && (!existed_ || hashNow != fileHash_);
}

bool LineIndexStore::TakeInChanges(std::vector<LineIndexEntry>& entries) {
  if (!ChangedOnDisk()) return false;
  QuietPrompts silent;  // a malformed entry was reported when the list was loaded
  FixedClock noClock;
  XML quiet(noClock, silent);
  // What the file holds now is the base of the next merge; the caller's edits stay its own.
  std::vector<Print> read;
  ListOnDisk theirs = ReadList(quiet, path_, PrintsInto(read));
  entries = Merge(base_, entries, theirs.entries);
  base_ = std::move(read);
  existed_ = true;
  fileHash_ = theirs.hash;
  unread_ = std::move(theirs.unread);
  return true;
}

bool LineIndexStore::Save(std::vector<LineIndexEntry>& entries) {
  std::vector<LineIndexEntry> merged;
  std::string unread = unread_;
  // A file that has gone since the read is written from the caller's list alone.
  const bool changedOnDisk = ChangedOnDisk();
  if (changedOnDisk) {
    // Read again without a word: the user was told of a malformed entry when the list was loaded.
    QuietPrompts silent;
    FixedClock noClock;
    XML quiet(noClock, silent);
    ListOnDisk theirs = ReadList(quiet, path_, [](const std::vector<LineIndexEntry>&) {});
    unread = std::move(theirs.unread);

    merged = Merge(base_, entries, theirs.entries);
  }
  const std::vector<LineIndexEntry>& written = changedOnDisk ? merged : entries;

  // Room for the whole list at once: a string that doubles as it grows would hold twice the list.
  size_t size = 512 + head_.title.size() + head_.keyword.size() + unread.size();
  for (const LineIndexEntry& e : written) {
    size += kShortestEntry;
    for (Field f : kFields) size += (e.*f).size();
  }
  std::string bytes;
  bytes.reserve(size);
  xml_.WriteLineIndexHead(bytes, head_.title, head_.keyword);
  for (const LineIndexEntry& e : written) xml_.WriteLineIndexEntry(bytes, e);
  bytes += unread;
  xml_.WriteLineIndexTail(bytes);
  if (!files::WriteWhole(path_, bytes)) return false;

  if (changedOnDisk) entries = std::move(merged);
  existed_ = true;
  fileHash_ = BytesHash::Of(bytes);
  unread_ = std::move(unread);
  base_.clear();
  base_.reserve(entries.size());
  for (const LineIndexEntry& e : entries) base_.push_back(PrintOf(e));
  return true;
}

}  // namespace library

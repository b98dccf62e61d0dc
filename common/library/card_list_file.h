#pragma once
// A library's list of cards (the line index or the bookmark list) as one file: read whole or not
// at all, and written whole. A list is read only when its head, every entry and its end line all
// read; anything else (another layout, foreign XML, random bytes, a list cut short) is unreadable,
// and a list that is unreadable is never written over.
#include <string>
#include <string_view>
#include <vector>

#include "records/line_index_record.h"
#include "records/xml.h"

namespace library {

// What a list read found.
enum class ListState { kRead, kMissing, kUnreadable };

struct CardList {
  LineIndexHead head;
  std::vector<LineIndexEntry> entries;
};

// The shortest entry of a list, its markup alone: no list holds more entries than its size
// divided by this.
inline constexpr size_t kShortestEntry = 131;

// Room for all the entries of a list of `fileSize` bytes, made once `entries` holds the first few
// and `entryBytes` says how many bytes they took, so that the list does not move while it grows;
// never more than the file can hold.
void MakeRoomOnceSampled(std::vector<LineIndexEntry>& entries, size_t entryBytes, size_t fileSize);

// Reads the list at `path` without a word to the user; `list` holds what was read, which on
// kUnreadable may be only a part. `bytes`, when given, keeps the bytes read.
ListState ReadCardList(const std::string& path, CardList& list, std::string* bytes = nullptr);
// The same from the list's bytes in memory.
ListState ReadCardListBytes(std::string_view bytes, CardList& list);
// The bytes of `list`, as every program writes it.
std::string CardListBytes(XML& xml, const CardList& list);

}  // namespace library

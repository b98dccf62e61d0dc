#pragma once
// A library's list of cards (the line index or the bookmark list) as one file: read whole or not
// at all, and written whole. A list is read only when its head, every entry and its end line all
// read; anything else (another layout, foreign XML, random bytes, a list cut short) is unreadable,
// and a list that is unreadable is never written over.
#include <string>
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

// Reads the list at `path` without a word to the user; `list` holds what was read, which on
// kUnreadable may be only a part. `bytes`, when given, keeps the bytes read.
ListState ReadCardList(const std::string& path, CardList& list, std::string* bytes = nullptr);
// The bytes of `list`, as every program writes it.
std::string CardListBytes(XML& xml, const CardList& list);

}  // namespace library

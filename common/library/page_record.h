#pragma once
// The record beside a library view's card pages ("card\\cards.lst"): for each card whose page is
// written, the card's path below the library folder with the last write time and size it had
// then. A build opens only the cards whose time or size differs from the record's. The record
// starts with a line naming its version and ends with a line holding its entry count and a hash
// of everything before it: a record cut short, damaged or written by another version is not
// trusted at all (every page is written again).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace library {

struct CardStamp {
  std::uint64_t lastWrite = 0;
  std::uint64_t size = 0;
  bool operator==(const CardStamp& other) const { return lastWrite == other.lastWrite && size == other.size; }
};

// The hash the end line holds of everything before it.
std::uint64_t PageRecordHash(std::string_view bytes);

// A record as read: its entries point into the bytes it keeps.
class PageRecord {
 public:
  struct Entry {
    std::string_view card;  // the card's path below the library folder
    CardStamp stamp;
    bool met = false;  // a card of the current walk
  };

  // Reads the record at `path`. False (and no entries) when it is missing or not trusted.
  bool Read(const std::string& path);

  // The entry of the card at `relativePath`, or null. Cards are asked for in the order the record
  // was written in, most of the time: that order is tried before a lookup.
  Entry* Find(std::string_view relativePath);

  std::vector<Entry>& Entries() { return entries_; }

 private:
  std::string bytes_;
  std::vector<Entry> entries_;
  size_t next_ = 0;                                     // the entry after the one found last
  std::unordered_map<std::string_view, size_t> index_;  // made at the first lookup out of order
};

// The text of a record, an entry at a time.
class PageRecordText {
 public:
  PageRecordText();
  void Add(std::string_view relativePath, const CardStamp& stamp);
  // The whole record, its end line added.
  std::string Finish();

 private:
  std::string text_;
  size_t count_ = 0;
};

}  // namespace library

#pragma once
// A library's line index (or bookmark list) as one program holds it while another program may
// change the same file. Load reads the list and remembers what it read; Save writes the list back
// through files::WriteWhole, first taking in what was changed on disk since the read:
//   - entries another program added or edited are kept, in the file's order;
//   - the caller's edits win field by field over the file's, and its new entries come last;
//   - an entry one side removed and the other did not touch stays removed.
// Entries are told apart by their url (and, for repeated urls, which repetition they are).
// A list whose reading stopped at a malformed entry is never written shorter: the lines from that
// entry to the list's end line are kept as they are and written back after the entries.
#include <cstdint>
#include <string>
#include <vector>

#include "records/line_index_record.h"
#include "records/xml.h"

namespace library {

class LineIndexStore {
 public:
  // `xml` reads (it reports a malformed entry) and writes; `head` is what Save writes as the head.
  LineIndexStore(XML& xml, std::string path, LineIndexHead head);

  // Reads the list into `entries`. False when the file cannot be opened: the list is then empty.
  bool Load(std::vector<LineIndexEntry>& entries);
  // False when the last read stopped at a malformed entry.
  bool ReadWhole() const { return unread_.empty(); }

  // Writes `entries`, merged with the changes made on disk since the last Load or Save. On success
  // `entries` becomes what the file now holds; false when the file cannot be written (nothing
  // changes then).
  bool Save(std::vector<LineIndexEntry>& entries);

  // Takes into `entries` what was changed on disk since the last Load, Save or take-in, merged as
  // Save merges, without writing. False when the file is unchanged or gone: `entries` stays.
  bool TakeInChanges(std::vector<LineIndexEntry>& entries);

  const std::string& Path() const { return path_; }

 private:
  // What identifies the content of one entry: a hash of each of its six fields.
  struct Print {
    std::uint64_t field[6];
  };
  static Print PrintOf(const LineIndexEntry& entry);
  // What ReadList calls for each entry read: its print joins `prints`, which starts empty.
  static auto PrintsInto(std::vector<Print>& prints);
  // Whether the file holds other bytes than those read or written last (false when it is gone).
  bool ChangedOnDisk() const;
  static bool Unchanged(const LineIndexEntry& entry, const Print& base);
  static std::vector<LineIndexEntry> Merge(const std::vector<Print>& base,
                                           const std::vector<LineIndexEntry>& mine,
                                           std::vector<LineIndexEntry>& theirs);

  XML& xml_;
  std::string path_;
  LineIndexHead head_;
  bool existed_ = false;        // the file existed at the last read or write
  std::uint64_t fileHash_ = 0;  // of the bytes read or written last
  std::vector<Print> base_;     // the entries as read or written last
  std::string unread_;          // the lines from a malformed entry on, as read
};

}  // namespace library

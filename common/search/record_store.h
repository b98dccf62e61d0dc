#pragma once
// The records the search window looks through, read into memory once and kept up to date: a
// refresh reads again only the files whose write time changed, reads new ones and forgets those
// that are gone. Notes are "note\\n.<id>.xml", contacts "communication\\com.<id>.xml", cards those
// that the line index of each library registered in set\datumlib.lst names. A file that cannot be
// opened or read is left out and counted.
#include <map>
#include <string>
#include <vector>

#include "records/record_ids.h"
#include "search/search_record.h"

namespace search {

class RecordStore {
 public:
  // Brings the records of `kind` up to date with the disk.
  void Refresh(RecordKind kind);
  const std::vector<SearchRecord>& Records(RecordKind kind) const { return records_[Slot(kind)]; }
  // Files of `kind` that could not be read at its last refresh.
  int Unreadable(RecordKind kind) const { return unreadable_[Slot(kind)]; }

 private:
  static int Slot(RecordKind kind) { return static_cast<int>(kind); }
  // Takes the note or contact of `file` from the last refresh when its write time is unchanged,
  // else reads it; false when it cannot be read.
  bool TakeNumbered(RecordKind kind, const std::string& file, std::uint64_t lastWrite, SearchRecord& record);
  void RefreshNumbered(RecordKind kind, const RecordFileNames& names);
  void RefreshCards();

  std::vector<SearchRecord> records_[3];
  std::map<std::string, SearchRecord> previous_;  // during a refresh: the kind's records by file
  int unreadable_[3] = {0, 0, 0};
};

}  // namespace search

#pragma once
// The line index and bookmark lists of a library as Libroset reads and writes them. Every write
// of either list goes through WriteCardList: the list on disk may have changed since it was read
// (the main program's card editor rewrites the line index at its exit), and those changes are
// merged into what is written, never overwritten.
#include <string>
#include <vector>

#include "records/line_index_record.h"
#include "records/xml.h"

namespace managers {

// Head and entries. False, with `error` saying why and no entries, when the file cannot be opened
// or does not read whole.
bool ReadCardList(XML& xml, const std::string& path, LineIndexHead& head,
                  std::vector<LineIndexEntry>& entries, std::string& error);

// Writes `entries` with Libroset's head ("索引;书签", "资料卡"). `read` is the list as it was read:
// entries that another program added since then are appended, those it removed are left out, and
// `entries` becomes what was written. Entries are the same card when their urls are equal in any
// letter case. False, with `error` saying why, when the list on disk cannot be read or the file
// cannot be written; it is then as before.
bool WriteCardList(XML& xml, const std::string& path, const std::vector<LineIndexEntry>& read,
                   std::vector<LineIndexEntry>& entries, std::string& error);

}  // namespace managers

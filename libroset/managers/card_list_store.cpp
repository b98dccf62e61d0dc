#include "libroset/managers/card_list_store.h"

#include "config/line_reader.h"
#include "files/files.h"
#include "library/list_merge.h"
#include "libroset/managers/manager_texts.h"
#include "library/folder_paths.h"

namespace managers {

bool ReadCardList(XML& xml, const std::string& path, LineIndexHead& head,
                  std::vector<LineIndexEntry>& entries, std::string& error) {
  entries.clear();
  const files::File file = files::OpenForRead(path);
  if (!file) {
    error = texts::kCannotOpen + path;
    return false;
  }
  LineReader reader(file.get());
  if (!xml.ReadLineIndexHead(reader, head)) {
    error = texts::kBadHead;
    return false;
  }
  for (LineIndexEntry e; xml.ReadLineIndexEntry(reader, e); e = LineIndexEntry()) entries.push_back(e);
  return true;
}

bool WriteCardList(XML& xml, const std::string& path, const std::vector<LineIndexEntry>& read,
                   std::vector<LineIndexEntry>& entries, std::string& error) {
  LineIndexHead head;
  std::vector<LineIndexEntry> onDisk;
  std::string unread;
  // A list that cannot be read now has nothing to merge: taking it for empty would drop every entry.
  if (ReadCardList(xml, path, head, onDisk, unread))
    entries = library::MergeChanges(read, entries, onDisk,
                           [](const LineIndexEntry& e) { return library::LowerCase(e.url); });
  std::string out;
  if (!xml.WriteLineIndexHead(out, kManagerListTitle, kManagerListKeyword)) {
    error = texts::kHeadNotWritten;
    return false;
  }
  for (const LineIndexEntry& e : entries)
    if (!xml.WriteLineIndexEntry(out, e)) {
      error = texts::kEntryNotWritten;
      return false;
    }
  if (!xml.WriteLineIndexTail(out)) {
    error = texts::kTailNotWritten;
    return false;
  }
  if (!files::WriteWhole(path, out)) {
    error = texts::kCannotOpen + path + texts::kForWriting;
    return false;
  }
  return true;
}

}  // namespace managers

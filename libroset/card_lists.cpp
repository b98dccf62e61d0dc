/*
 * Rewrites a list file after a card was renamed: it reads the whole file, parses the head and the
 * entries, changes the matching entries and writes everything back. The checks come before the
 * write, so a list that cannot be parsed whole is left alone.
 */
#include "libroset/card_lists.h"

#include <vector>

#include "config/line_reader.h"
#include "files/files.h"
#include "libroset/lib_paths.h"

namespace lib {
namespace {

// Matches do not overlap, as the search resumes behind the last one. The text sought must not be
// empty, or the search would stay at the same place forever.
size_t CountOf(const std::string& bytes, const std::string& what) {
  size_t count = 0;
  for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + what.size())) ++count;
  return count;
}

}  // namespace

FollowResult FollowRename(XML& xml, const std::string& listFile, const RenamedCard& card) {
  std::string bytes;
  if (!files::ReadWhole(listFile, bytes)) return files::Exists(listFile) ? FollowResult::kNotWritten
                                                                          : FollowResult::kUnchanged;
  LineReader reader{std::string_view(bytes)};
  LineIndexHead head;
  if (!xml.ReadLineIndexHead(reader, head)) return FollowResult::kNotWritten;
  std::vector<LineIndexEntry> entries;
  LineIndexEntry entry;
  while (xml.ReadLineIndexEntry(reader, entry)) entries.push_back(entry);
  // A list whose reading stopped at a damaged entry would lose the entries after it.
  if (entries.size() != CountOf(bytes, "<link>")) return FollowResult::kNotWritten;

  bool changed = false;
  for (LineIndexEntry& e : entries) {
    // The loop goes on after a match, so a card listed twice has both entries changed.
    if (!SameFile(e.url, card.oldUrl)) continue;
    e.url = card.newUrl;
    e.name = card.title;
    e.className = card.className;
    changed = true;
  }
  if (!changed) return FollowResult::kUnchanged;

  std::string out;
  xml.WriteLineIndexHead(out, head.title, head.keyword);
  for (const LineIndexEntry& e : entries) xml.WriteLineIndexEntry(out, e);
  xml.WriteLineIndexTail(out);
  return files::WriteWhole(listFile, out) ? FollowResult::kUpdated : FollowResult::kNotWritten;
}

}  // namespace lib

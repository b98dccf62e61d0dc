/*
 * Builds note paths, id 7 giving "n.7.xml" in the note folder, from one pattern.
 */
#include "orvane/notes/note_files.h"

#include <cstdio>

#include "orvane/shell/highest_file_id.h"

std::string NotePath(int id) {
  char path[32];
  std::snprintf(path, sizeof path, "note\\n.%d.xml", id);
  return path;
}

int HighestNoteId() { return HighestFileId("note\\", "n.", ".xml"); }

#pragma once
// A note as read back from its file "note\\n.<id>.xml". The type is read on its own.
#include <string>

// Note types: the number stored in a note is the index into this list; -1 when none was chosen.
inline constexpr const char* kNoteTypeNames[] = {"全部", "普通", "日记", "随感", "笔记", "其它"};

struct NoteRecord {
  std::string content;
  std::string buildtime;
};

#pragma once
// The records of a line index or bookmark list: the list's head and one card per entry.
#include <string>

struct LineIndexHead {
  std::string title;
  std::string keyword;
};

// The heads the two programs write.
inline constexpr const char* kEditorIndexTitle = "资料卡索引";
inline constexpr const char* kEditorIndexKeyword = "资料";
inline constexpr const char* kManagerListTitle = "索引;书签";
inline constexpr const char* kManagerListKeyword = "资料卡";

struct LineIndexEntry {
  std::string name;  // the card's title
  std::string url;   // the card file's path as the writing program opens it
  std::string className;
  std::string date;
  std::string keyword;
  std::string source;
};

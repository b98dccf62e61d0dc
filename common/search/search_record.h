#pragma once
// One record as the search window knows it: where it is kept, what the list shows of it, and the
// text that is searched.
#include <cstdint>
#include <string>

namespace search {

enum class RecordKind { kCard, kNote, kContact };

struct SearchRecord {
  RecordKind kind = RecordKind::kNote;
  std::string file;     // as the programs open it: "note\\n.3.xml", a card's url
  long long id = -1;    // notes and contacts: the number in the file's name
  std::string library;  // cards: the library folder in use, ending with a backslash
  std::string title;    // card title, contact's name, a note's first line
  std::string where;    // the card's library and class, the note's type, the contact's class
  std::string date;
  std::string text;    // the fields searched, one to a line
  std::string folded;  // the text folded for comparison
  std::uint64_t lastWrite = 0;
};

}  // namespace search

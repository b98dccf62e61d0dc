#pragma once
// Where the notes live: one file "note\\n.<id>.xml" per note, the id written with "%d".
#include <string>

std::string NotePath(int id);
// The highest id among the note files in the note folder; -1 when there is none.
int HighestNoteId();

// A note's type, then its build time and content, on the same reader.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  LineReader reader(Input(data, size));
  const int type = fuzz.xml.ReadNoteType(reader);
  NoteRecord note;
  Reached(fuzz.xml.ReadNote(reader, note) || type != -1);
  return 0;
}

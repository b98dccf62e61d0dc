// A note's type, then its build time and content, on the same reader.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  LineReader reader(Input(data, size));
  fuzz.xml.ReadNoteType(reader);
  NoteRecord note;
  fuzz.xml.ReadNote(reader, note);
  return 0;
}

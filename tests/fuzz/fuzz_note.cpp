// A note's type, then its build time and content, on the same reader.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = OpenInput(data, size);
  if (!f) return 0;
  static FuzzXml fuzz;
  LineReader reader(f);
  fuzz.xml.ReadNoteType(reader);
  NoteRecord note;
  fuzz.xml.ReadNote(reader, note);
  std::fclose(f);
  return 0;
}

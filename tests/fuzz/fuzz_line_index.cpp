// A line index or bookmark list: the head, then entries until one fails.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  LineReader reader(Input(data, size));
  LineIndexHead head;
  Reached(fuzz.xml.ReadLineIndexHead(reader, head));
  LineIndexEntry entry;
  while (fuzz.xml.ReadLineIndexEntry(reader, entry)) {
  }
  return 0;
}

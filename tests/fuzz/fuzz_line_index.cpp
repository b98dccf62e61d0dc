// A line index or bookmark list: the head, then entries until one fails.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = OpenInput(data, size);
  if (!f) return 0;
  static FuzzXml fuzz;
  LineReader reader(f);
  LineIndexHead head;
  fuzz.xml.ReadLineIndexHead(reader, head);
  LineIndexEntry entry;
  while (fuzz.xml.ReadLineIndexEntry(reader, entry)) {
  }
  std::fclose(f);
  return 0;
}

// A contact card, read once and then written back from what was read.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* f = OpenInput(data, size);
  if (!f) return 0;
  static FuzzXml fuzz;
  LineReader reader(f);
  ContactRecord contact;
  fuzz.xml.ReadContact(reader, contact);
  std::fclose(f);
  std::string out;
  fuzz.xml.WriteContact(out, contact);
  return 0;
}

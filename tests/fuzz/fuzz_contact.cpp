// A contact card, read once and then written back from what was read.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  LineReader reader(Input(data, size));
  ContactRecord contact;
  Reached(fuzz.xml.ReadContact(reader, contact));
  std::string out;
  fuzz.xml.WriteContact(out, contact);
  return 0;
}

// A datum card: the whole read, then the head and part readers on their own, and the record
// written back.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  DatumRecord card;
  {
    LineReader reader(Input(data, size));
    Reached(fuzz.xml.ReadDatum(reader, card));
  }
  {
    LineReader reader(Input(data, size));
    DatumRecord parts;
    fuzz.xml.ReadDatumHead(reader, parts);
    while (fuzz.xml.ReadDatumPart(reader, parts)) {
    }
  }
  std::string out;
  fuzz.xml.WriteDatumRecord(out, card);
  return 0;
}

// A card file as the library's browser view reads it, its related links included, and the page
// made of it.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "library/card_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  const std::string path = WriteInputFile("card.datum.1.xml", Input(data, size));
  library::CardView view;
  const bool read = library::ReadCardView(fuzz.xml, path, view);
  Reached(read);
  if (read) library::CardPageHtml(view, "card");
  return 0;
}

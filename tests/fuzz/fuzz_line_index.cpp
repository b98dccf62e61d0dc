// A line index or bookmark list: the head, then entries until one fails. Entries the reader takes
// whole, as written, must be those it reads line by line through the field reader.
#include "fuzz_input.h"
#include "records/record_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzXml fuzz;
  LineReader reader(Input(data, size)), byLine(Input(data, size));
  LineIndexHead head, headByLine;
  const bool headRead = fuzz.xml.ReadLineIndexHead(reader, head);
  if (fuzz.xml.ReadLineIndexHead(byLine, headByLine) != headRead) std::abort();
  Reached(headRead);
  const auto next = [&](std::string_view& line) { return byLine.ReadLine(line); };
  for (;;) {
    LineIndexEntry entry, entryByLine;
    const bool read = fuzz.xml.ReadLineIndexEntry(reader, entry);
    bool readByLine = false;
    std::string_view line;
    while (next(line))
      if (records::Contains(line, "<link>")) {
        readByLine = fuzz.xml.ReadLineIndexFields(next, entryByLine);
        break;
      }
    if (read != readByLine || entry.name != entryByLine.name || entry.url != entryByLine.url ||
        entry.className != entryByLine.className || entry.date != entryByLine.date ||
        entry.keyword != entryByLine.keyword || entry.source != entryByLine.source ||
        reader.Terminator() != byLine.Terminator())
      std::abort();
    if (!read) return 0;
  }
}

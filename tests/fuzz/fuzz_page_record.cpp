// The record of a library view's card pages ("cards.lst"). Its end line holds a hash of what
// comes before it, which no mutation finds: the record is read as given, and once more with the
// hash of its last line made right (the count it claims kept), so that the body and the count
// are read too. A record read in, written again from its entries, reads back the same; every
// entry is found by its path.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "library/page_record.h"

namespace {

// `bytes` with the hash of its end line ("end\t<count>\t<hash>\r\n") made right; as it is when
// its last line is no end line.
std::string WithRightHash(const std::string& bytes) {
  const size_t lastLine = bytes.size() < 2 ? 0 : bytes.rfind('\n', bytes.size() - 2) + 1;
  const size_t countEnd = bytes.find('\t', lastLine + 4);
  if (bytes.compare(lastLine, 4, "end\t") != 0 || countEnd == std::string::npos) return bytes;
  const std::string before = bytes.substr(0, lastLine);
  char hash[32];
  std::snprintf(hash, sizeof hash, "\t%016llx\r\n",
                static_cast<unsigned long long>(library::PageRecordHash(before)));
  return bytes.substr(0, countEnd) + hash;
}

bool ReadBack(const std::string& bytes) {
  const std::string path = WriteInputFile("cards.lst", bytes);
  library::PageRecord record;
  if (!record.Read(path)) return false;
  library::PageRecordText text;
  for (const auto& entry : record.Entries()) {
    const library::PageRecord::Entry* found = record.Find(entry.card);
    if (!found || found->card != entry.card) std::abort();
    text.Add(entry.card, entry.stamp);
  }
  if (record.Find("no\r\ncard") != nullptr) std::abort();  // no entry holds a line break
  library::PageRecord again;
  if (!again.Read(WriteInputFile("cards.lst", text.Finish())) ||
      again.Entries().size() != record.Entries().size())
    std::abort();
  for (size_t i = 0; i < record.Entries().size(); ++i)
    if (again.Entries()[i].card != record.Entries()[i].card ||
        !(again.Entries()[i].stamp == record.Entries()[i].stamp))
      std::abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(Input(data, size));
  const bool asGiven = ReadBack(bytes);
  Reached(ReadBack(WithRightHash(bytes)) || asGiven);
  return 0;
}

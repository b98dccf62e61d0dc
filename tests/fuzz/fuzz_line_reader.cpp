// LineReader over the same bytes in memory and from a file: both must give the same lines and
// terminators, whatever the bytes and wherever the buffer's edges fall.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/line_reader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorkFolder();
  std::FILE* file = std::fopen("lines", "w+b");
  if (!file) std::abort();
  std::fwrite(data, 1, size, file);
  std::rewind(file);
  LineReader fromMemory(Input(data, size));
  LineReader fromFile(file);
  std::string_view memoryLine;
  std::string fileLine;
  bool anyLine = false;
  for (;;) {
    const bool inMemory = fromMemory.ReadLine(memoryLine), inFile = fromFile.ReadLine(fileLine);
    if (inMemory != inFile || memoryLine != fileLine || fromMemory.Terminator() != fromFile.Terminator())
      std::abort();
    if (!inMemory) break;
    anyLine = true;
  }
  Reached(anyLine);
  std::fclose(file);
  return 0;
}

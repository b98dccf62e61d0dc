#pragma once
// What every reader target shares: the input as an open file for a LineReader, and services
// that answer every message box with OK.
#include <cstdint>
#include <cstdio>

#include "quiet_services.h"
#include "records/xml.h"

// The input as a read-only file; null for empty input, which no reader can be handed anyway.
inline std::FILE* OpenInput(const uint8_t* data, size_t size) {
  return size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
}

struct FuzzXml {
  FixedClock clock;
  QuietPrompts prompts;
  XML xml{clock, prompts};
};

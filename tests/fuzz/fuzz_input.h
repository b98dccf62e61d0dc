#pragma once
// What every reader target shares: the input as the bytes a LineReader reads, and services
// that answer every message box with OK.
#include <cstdint>
#include <string_view>

#include "services/quiet_services.h"
#include "records/xml.h"

inline std::string_view Input(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

struct FuzzXml {
  FixedClock clock;
  QuietPrompts prompts;
  XML xml{clock, prompts};
};

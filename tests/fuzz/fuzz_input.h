#pragma once
// What every reader target shares: the input as an open file for a LineReader, and services
// that answer every message box with OK.
#include <cstdint>
#include <cstdio>

#include "records/xml.h"
#include "services/services.h"

class QuietPrompts : public svc::Prompts {
 public:
  int ShowMessage(svc::NativeWindow, const std::string&, const std::string&, unsigned) override {
    return svc::kIdOk;
  }
  bool SaveAs(svc::NativeWindow, const std::string&, std::string&) override { return false; }
  bool ChooseColour(svc::NativeWindow, svc::Colour&) override { return false; }
};

class FixedClock : public svc::Clock {
 public:
  svc::LocalTime Now() const override { return {}; }
  void Sleep(unsigned) override {}
};

// The input as a read-only file; null for empty input, which no reader can be handed anyway.
inline std::FILE* OpenInput(const uint8_t* data, size_t size) {
  return size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
}

struct FuzzXml {
  FixedClock clock;
  QuietPrompts prompts;
  XML xml{clock, prompts};
};

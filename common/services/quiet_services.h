#pragma once
// Services for a reader whose messages nobody is to see (a list read again to merge it before a
// write; benchmarks and fuzz targets that run a reader millions of times): a clock that always
// tells one time and prompts that answer every box with OK and keep nothing.
#include <string>

#include "services/services.h"

class QuietPrompts : public svc::Prompts {
 public:
  int ShowMessage(svc::NativeWindow, const std::string&, const std::string&, unsigned) override {
    return svc::kIdOk;
  }
  bool SaveAs(svc::NativeWindow, const std::string&, std::string&) override { return false; }
  bool ChooseColour(svc::NativeWindow, svc::Colour&) override { return false; }
  bool BrowseFolder(svc::NativeWindow, const std::string&, std::string&) override { return false; }
  bool OpenFile(svc::NativeWindow, const std::string&, const std::string&, std::string&) override {
    return false;
  }
};

class FixedClock : public svc::Clock {
 public:
  explicit FixedClock(const svc::LocalTime& time = {}) : time_(time) {}
  svc::LocalTime Now() const override { return time_; }
  void Sleep(unsigned) override {}

 private:
  svc::LocalTime time_;
};

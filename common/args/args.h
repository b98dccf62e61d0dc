#pragma once
// Args: single-letter command-line options ("-C path", "-S"), each with an optional one-word value.
#include <string>

class Args {
 public:
  static constexpr int kMaxEntries = 54;
  static constexpr size_t kMaxLine = 511;  // longer command lines are cut to this many bytes

  // Appends the options found in `commandLine` (without the program name). Always true.
  bool Parse(const std::string& commandLine);
  bool HasArg(char letter) const;
  // The value of the first entry with `letter`, or "no such arg.".
  std::string GetArg(char letter) const;
  int Count() const { return count_; }

 private:
  char letters_[kMaxEntries] = {};
  std::string values_[kMaxEntries];
  int count_ = 0;
};

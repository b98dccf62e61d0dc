#include "args/args.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool Args::Parse(const std::string& commandLine) {
  // A fixed working copy: what does not fit is ignored, as are options beyond the last entry.
  const std::string line = commandLine.substr(0, kMaxLine);
  const size_t n = line.size();
  auto at = [&](size_t i) { return i < n ? line[i] : '\0'; };
  for (size_t i = 0; i < n && count_ < kMaxEntries; ++i) {
    if (line[i] != '-') continue;
    letters_[count_] = at(i + 1);
    std::string& value = values_[count_];
    value.clear();
    i += 2;
    while (i < n && IsBlank(line[i])) ++i;
    if (at(i) == '-') {
      --i;  // no value: the loop's step lands on this hyphen again
    } else {
      while (i < n && !IsBlank(line[i])) value += line[i++];
    }
    ++count_;
  }
  return true;
}

bool Args::HasArg(char letter) const {
  for (int k = 0; k < count_; ++k)
    if (letters_[k] == letter) return true;
  return false;
}

std::string Args::GetArg(char letter) const {
  for (int k = 0; k < count_; ++k)
    if (letters_[k] == letter) return values_[k];
  return "no such arg.";
}

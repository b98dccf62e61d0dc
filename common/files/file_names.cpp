#include "files/file_names.h"

#include <cstdio>

#include "text/gbk.h"
#include "texts/core_texts.h"

namespace files {

namespace {

constexpr std::string_view kRefused = "\\/:*?\"<>|";

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Windows opens the device, not a file, for these names, with or without an extension.
bool IsDeviceName(std::string_view name) {
  const std::string_view stem = name.substr(0, name.find('.'));
  std::string upper;
  for (char c : stem) upper += AsciiUpper(c);
  while (!upper.empty() && upper.back() == ' ') upper.pop_back();
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
  return upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
         upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

size_t CharacterCount(std::string_view name) {
  size_t count = 0;
  for (size_t i = 0; i < name.size(); i += gbk::CharLength(name, i)) ++count;
  return count;
}

NameFault CheckName(std::string_view name, size_t longest) {
  NameFault fault;
  if (name.find_first_not_of(' ') == std::string_view::npos) {
    fault.kind = NameFault::kEmpty;
    return fault;
  }
  for (size_t i = 0; i < name.size(); i += gbk::CharLength(name, i)) {
    if (gbk::CharLength(name, i) == 2) continue;
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) {
      char shown[8];
      std::snprintf(shown, sizeof shown, "\\x%02X", c);
      fault.kind = NameFault::kCharacter;
      fault.character = shown;
      return fault;
    }
    if (kRefused.find(static_cast<char>(c)) != std::string_view::npos) {
      fault.kind = NameFault::kCharacter;
      fault.character = std::string(1, static_cast<char>(c));
      return fault;
    }
  }
  if (name == "." || name == "..") {
    fault.kind = NameFault::kDots;
  } else if (name.back() == '.' || name.back() == ' ') {
    fault.kind = NameFault::kEndsInDotOrBlank;
  } else if (IsDeviceName(name)) {
    fault.kind = NameFault::kDeviceName;
  } else if (CharacterCount(name) > longest) {
    fault.kind = NameFault::kTooLong;
    fault.character = std::to_string(longest);
  }
  return fault;
}

NameFault CheckFolderPath(std::string_view path, size_t longest) {
  size_t start = 0;
  for (size_t i = 0;; i += i < path.size() ? gbk::CharLength(path, i) : 1) {
    if (i < path.size() && path[i] != '\\') continue;
    const NameFault fault = CheckName(path.substr(start, i - start), longest);
    if (fault.kind != NameFault::kNone || i >= path.size()) return fault;
    start = i + 1;
  }
}

std::string DescribeNameFault(const NameFault& fault, const std::string& what) {
  switch (fault.kind) {
    case NameFault::kNone:
      return "";
    case NameFault::kEmpty:
      return core_texts::NameEmpty(what);
    case NameFault::kCharacter:
      return core_texts::NameHasCharacter(what, fault.character);
    case NameFault::kDots:
      return core_texts::NameIsDots(what);
    case NameFault::kEndsInDotOrBlank:
      return core_texts::NameEndsInDotOrBlank(what);
    case NameFault::kDeviceName:
      return core_texts::NameIsDevice(what);
    case NameFault::kTooLong:
      return core_texts::NameTooLong(what, fault.character);
  }
  return "";
}

}  // namespace files

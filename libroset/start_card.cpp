/*
 * Takes the card path out of the argument text and finds the index of the registered library whose
 * folder contains it, keeping no state between calls.
 */
#include "libroset/start_card.h"

#include "library/folder_paths.h"

namespace lib {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string CardOnCommandLine(const std::string& arguments) {
  size_t begin = 0, end = arguments.size();
  while (begin < end && IsBlank(arguments[begin])) ++begin;
  if (begin < end && arguments[begin] == '"') {
    // A quote is never part of a file name, and no byte of a GBK character is one.
    const size_t close = arguments.find('"', begin + 1);
    // Blanks inside the quotes stay, and a missing closing quote takes the rest of the line.
    return arguments.substr(begin + 1, (close == std::string::npos ? end : close) - begin - 1);
  }
  while (end > begin && IsBlank(arguments[end - 1])) --end;
  return arguments.substr(begin, end - begin);
}

int LibraryHolding(const std::vector<std::string>& libraryPaths, int inUse, const std::string& cardPath,
                   const std::string& programFolder) {
  auto holds = [&](size_t i) {
    return !libraryPaths[i].empty() && library::LiesBelow(cardPath, libraryPaths[i], programFolder);
  };
  // The sign is tested before the cast, because -1 as a size_t would be a huge index.
  if (inUse >= 0 && static_cast<size_t>(inUse) < libraryPaths.size() && holds(static_cast<size_t>(inUse)))
    return inUse;
  for (size_t i = 0; i < libraryPaths.size(); ++i)
    if (holds(i)) return static_cast<int>(i);
  return -1;
}

}  // namespace lib

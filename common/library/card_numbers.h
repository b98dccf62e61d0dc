#pragma once
// The numbers that card file names carry: title + ".datum." + number + ".xml". No two cards of a
// folder share a number, so a new card never takes the name of another.
#include <string>
#include <string_view>

namespace library {

inline constexpr std::string_view kCardMark = ".datum.";
inline constexpr std::string_view kCardEnd = ".xml";

// The number of a card file named title + ".datum." + number + ".xml" (the last such suffix;
// decimal, no leading zeros); -1 when the name has none. `name` may carry its folder.
long CardNumber(std::string_view name);
// The highest card number in `folder` (ending with a backslash); -1 when it holds none.
long HighestCardNumber(const std::string& folder);

}  // namespace library

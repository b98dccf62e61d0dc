#pragma once
// A library's lists of cards (the line index and the bookmark list) following a card that was
// saved under a new name. The list is read from disk right before it is written back, so
// whatever another program wrote into it meanwhile is kept.
#include <string>

#include "records/xml.h"

namespace lib {

// What a list entry of the renamed card says now.
struct RenamedCard {
  std::string oldUrl;  // the card's former path, compared without regard to letter case
  std::string newUrl;
  std::string title;
  std::string className;
};

enum class FollowResult {
  kUnchanged,   // no entry named the old path (or there is no list): nothing written
  kUpdated,     // the entries that named it were changed and the list written
  kNotWritten,  // the list could not be read whole or not written: it is as it was
};

FollowResult FollowRename(XML& xml, const std::string& listFile, const RenamedCard& card);

}  // namespace lib

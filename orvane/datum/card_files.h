#pragma once
// What the datum editor needs to know of the card files on disk: the numbers their names carry,
// the fields another program stored in a card, and which titles can name a card file.
#include <string>
#include <string_view>
#include <vector>

#include "records/datum_record.h"
#include "records/xml.h"

namespace datum {

// The number of a card file named title + ".datum." + number + ".xml" (the last such suffix;
// decimal, no leading zeros); -1 when the name has none. `name` may carry its folder.
long CardNumber(std::string_view name);
// The highest card number in `folder` (ending with a backslash); -1 when it holds none.
long HighestCardNumber(const std::string& folder);

// A title names a file inside its class folder: no '/', no '\\' and no "..".
bool TitleStaysInFolder(const std::string& title);

// What a card file holds besides what the editor changes: its style sheet, found date, source,
// keyword and related links. False when the file cannot be opened; fields that could not be
// read stay empty.
struct StoredCard {
  DatumRecord card;
  std::vector<DatumLink> links;
};
bool ReadStoredCard(XML& xml, const std::string& path, StoredCard& stored);

}  // namespace datum

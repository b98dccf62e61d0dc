#pragma once
// What the datum editor needs to know of the card files on disk: the numbers their names carry,
// the fields another program stored in a card, and which titles can name a card file.
#include <string>
#include <string_view>
#include <vector>

#include "files/file_names.h"
#include "library/card_numbers.h"
#include "records/datum_record.h"
#include "records/xml.h"

namespace datum {

using library::CardNumber;
using library::HighestCardNumber;

// Why `title` cannot begin the name of a card file in its class folder (title + ".datum." +
// number + ".xml"): the name check Windows applies, with room left for the suffix.
files::NameFault CheckCardTitle(const std::string& title);

// What a card file holds besides what the editor changes: its style sheet, found date, source,
// keyword and related links. False when the file cannot be opened; fields that could not be
// read stay empty.
struct StoredCard {
  DatumRecord card;
  std::vector<DatumLink> links;
};
bool ReadStoredCard(XML& xml, const std::string& path, StoredCard& stored);
// The bytes of a card saved with this title, class and content: what another program stored in
// it (`kept`) stays, and a card without a style sheet gets the shipped one of `programFolder`.
std::string CardBytes(XML& xml, const StoredCard& kept, const std::string& title, const std::string& className,
                      const std::string& content, const std::string& programFolder);

}  // namespace datum

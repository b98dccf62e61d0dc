#pragma once
// The card pages of a library's browser view: one HTML page per card in the view folder's
// "card\\" folder, named after the card's path below the library folder. A record beside them,
// "cards.lst" (library/page_record.h), holds the last write time and size of each card when its
// page was written, so that a new build opens only the cards that are new or changed, and removes
// the pages of cards that are gone.
#include <string>
#include <string_view>

#include "library/view_walk.h"
#include "records/xml.h"

namespace library {

inline constexpr const char* kCardPageFolder = "card\\";
inline constexpr const char* kCardPageRecord = "cards.lst";

// A card's page file name, from its path below the library folder: a hash of the path, so that
// the name is short and the same at every build. Appended to `out` by the second form, which the
// view's build calls for each card.
std::string CardPageName(std::string_view relativePath);
void AppendCardPageName(std::string& out, std::string_view relativePath);

// The card page folder of the library folder in use, made (with the view folder) when missing.
std::string MakeCardPageFolder(const std::string& folderInUse);

// Writes the page of the card at `cardPath` to `pagePath`; false when it cannot be written.
bool WriteCardPage(XML& xml, const std::string& cardPath, const std::string& pagePath);

// Brings the pages of the walk's cards up to date. A walk that did not finish (`complete` false)
// removes no page. False when the page folder, a page or the record could not be written; the
// pages not written are then tried again at the next build.
bool UpdateCardPages(XML& xml, const LibraryWalk& walk, bool complete);

}  // namespace library

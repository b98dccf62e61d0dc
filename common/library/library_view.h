#pragma once
// The library's view in the web browser, as the card editor's view button and Libroset's browser
// buttons open it: everything in "_ _VIEW_ _\\" that the view page shows from the disk.
#include <string>

#include "records/xml.h"

namespace library {

// Builds the view of the library folder in use `folderInUse`: tree.xml in its fixed format, the
// same tree as tree.js for the view page, and the card pages (only those of cards that are new or
// changed since the last build are written). The view folder is made when missing; a missing view
// page, or one from before tree.js, is replaced by the template's. The caller decides whether the view is out
// of date. False when a folder cannot be listed or a file cannot be written (what could be written is; a
// later build completes it).
bool WriteLibraryView(XML& xml, const std::string& folderInUse);

// The file to open in the browser for the whole view.
std::string ViewPagePath(const std::string& folderInUse);

// Writes the page of one card of the library now and returns the file to open in the browser for
// it; empty when the page cannot be written. `cardPath` is the card's path as the programs open it.
std::string WriteCardView(XML& xml, const std::string& folderInUse, const std::string& cardPath);

}  // namespace library

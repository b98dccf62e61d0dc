#pragma once
// The library's view in the web browser: the page "_ _VIEW_ _\\ViewDatum.html" with the tree and
// the card pages written beside it.
#include <string>

#include "records/xml.h"
#include "services/services.h"

namespace datum {

// Builds the library's view (tree.xml, tree.js, the card pages) unless `current` says it is up to
// date, then opens the view page through the shell. Returns whether the view is now up to date.
bool RefreshLibraryView(XML& xml, svc::Shell& shell, const std::string& folderInUse, bool current);

}  // namespace datum

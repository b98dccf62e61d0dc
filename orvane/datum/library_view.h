#pragma once
// The library's view in the web browser: the page "_ _VIEW_ _\\ViewDatum.html" shows the tree
// "_ _VIEW_ _\\tree.xml" that is written here.
#include <string>

#include "records/xml.h"
#include "services/services.h"

namespace datum {

// Writes the library's tree.xml unless `current` says it is up to date, then opens the view page
// through the shell. Returns whether tree.xml is now up to date.
bool RefreshLibraryView(XML& xml, svc::Shell& shell, const std::string& folderInUse, bool current);

}  // namespace datum

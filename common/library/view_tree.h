#pragma once
// The library's browser view: "_ _VIEW_ _\\tree.xml" lists the class folders as branches and the
// cards as leaves, as the folders are listed, for the view page beside it.
#include <string>

#include "library/view_walk.h"
#include "records/xml.h"

namespace library {

// Appends the whole view tree of the library folder in use `folderInUse` to `out`. Each
// leaf's url leads from the view folder back to the card: "..\\..\\..\\" + folder + file name,
// for a library two levels below the program folder. False when a folder cannot be listed (the
// tree is then closed after what was written).
bool WriteViewTree(XML& xml, std::string& out, const std::string& folderInUse);
// The same from a walk already made.
void WriteViewTree(XML& xml, std::string& out, const LibraryWalk& walk);

}  // namespace library

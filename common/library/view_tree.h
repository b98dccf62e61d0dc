#pragma once
// The library's browser view: "_ _VIEW_ _\\tree.xml" lists the class folders as branches and the
// cards as leaves, as the folders are listed, for the view page beside it.
#include <string>

#include "files/files.h"
#include "library/view_walk.h"
#include "records/xml.h"

namespace library {

// Writes "_ _VIEW_ _\\tree.xml" of the library folder in use `folderInUse` while walking the
// library. Each leaf's url leads from the view folder back to the card: "..\\..\\..\\" + folder +
// file name, for a library two levels below the program folder. False when a folder cannot be
// listed (the tree is then closed after what was written) or the file cannot be written.
bool WriteViewTreeFile(XML& xml, const std::string& folderInUse);
// The same tree from a walk already made, into `out`.
void WriteViewTree(XML& xml, files::RebuildableOutput& out, const LibraryWalk& walk);

}  // namespace library

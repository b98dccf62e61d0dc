#pragma once
// The card file Libroset is started with (the search window starts it so for a card of a library
// other than the datum editor's), and the registered library that holds it.
#include <string>
#include <vector>

namespace lib {

// The card file named by Libroset's command line arguments (after the program's own name): the
// text between the first pair of quotes when it starts with one, else the whole line; blanks
// around it dropped. It is always a file name: a leading '-' or '/' is part of the path, never a
// switch. Empty when the line names nothing.
std::string CardOnCommandLine(const std::string& arguments);

// The index in `libraryPaths` (the registry's stored paths, relative to `programFolder` or
// absolute) of the library whose folder holds `cardPath` (relative to `programFolder` or
// absolute): `inUse` when it holds it, else the first that does; -1 when none does.
int LibraryHolding(const std::vector<std::string>& libraryPaths, int inUse, const std::string& cardPath,
                   const std::string& programFolder);

}  // namespace lib

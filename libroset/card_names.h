#pragma once
// Whether a card can be written as the form names it: its title and class become a file and
// folder name, and its file must lie inside the library the window shows, whatever was typed or
// chosen in the save-name dialog.
#include <string>

namespace lib {

// The message that tells why the card titled `title` of class `className` cannot be written to
// `path` in the library whose folder in use is `folderInUse` (paths relative to `programFolder` or
// absolute); empty when it can. An empty class is the library folder itself; an empty path names
// no file at all and is left to the write, which reports it.
std::string CardSaveFault(const std::string& title, const std::string& className, const std::string& path,
                          const std::string& folderInUse, const std::string& programFolder);

}  // namespace lib

#pragma once
// The web browser's two views: one card, and a library's view page, both as the library view
// writes them (common/library/library_view.h), so that a current browser shows them from the disk.
// A card's name may be anything with ".datum." in it: one named like a program ("x.datum.1.exe")
// is refused, so that nothing of the kind ever reaches the shell.
#include <string>

#include "services/services.h"

namespace lib {

// Shows the card file `path` (relative to the program folder) of the library whose folder in use
// is `folderInUse` in the browser, as its card page; a file with another extension is refused
// with a message owned by `owner`.
void OpenCardInBrowser(const svc::Services& services, svc::NativeWindow owner, const std::string& folderInUse,
                       const std::string& path);
// Builds the view of the library whose folder in use is `folderInUse` and opens its page.
void OpenLibraryView(const svc::Services& services, const std::string& folderInUse);

}  // namespace lib

#pragma once
// The web browser's two views: one card, and a library's view page. Each goes through the
// shell's default action, so a file is handed over only when its extension names a document:
// a card's name may be anything with ".datum." in it, and "x.datum.1.exe" would be run.
#include <string>

#include "services/services.h"

namespace lib {

// Extensions the shell may open for a card: the card's own and the other document types a
// card file may carry.
bool IsDocumentToOpen(const std::string& path);

// Opens the card file `path` (relative to the program folder) in the browser; a file with
// another extension is refused with a message owned by `owner`.
void OpenCardInBrowser(const svc::Services& services, svc::NativeWindow owner, const std::string& path);
// Opens the view page of the library whose folder in use is `folderInUse`.
void OpenLibraryView(const svc::Services& services, const std::string& folderInUse);

}  // namespace lib

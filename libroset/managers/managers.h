#pragma once
// How Libroset's main window opens its managers. Each runs modally over `owner` and says whether
// it changed a list that the window shows and should read again. Paths are relative to the
// program folder, the current directory; `libraryFolder` is the library folder in use (the
// stored path + "\\").
#include <string>

#include "services/services.h"
#include "ui/dialog_windows.h"

namespace managers {

// The library registry; true after OK wrote "set\\datumlib.lst".
bool EditLibraries(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner);
// The library's class and source lists; true after OK wrote the list.
bool EditClasses(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                 const std::string& libraryFolder);
bool EditSources(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                 const std::string& libraryFolder);
// The style sheets; they change on disk at once, so the window reads them again in any case.
void EditStyles(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner);

// The root every card of a list must lie in: the lower-case absolute library folder.
// `programFolder`: the program folder's absolute path, without a trailing backslash.
std::string LibraryRoot(const std::string& programFolder, const std::string& libraryFolder);
// The library's line index and bookmark lists; true after OK wrote the list.
bool EditLineIndex(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                   const std::string& programFolder, const std::string& libraryFolder);
bool EditBookmarks(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                   const std::string& programFolder, const std::string& libraryFolder);
// "加入书签": adds the card file `cardPath` (relative to the program folder) to the library's
// bookmark list and tells the user how it went. True when the card was added and the list written.
bool AddToBookmarks(svc::NativeWindow owner, const svc::Services& services, const std::string& programFolder,
                    const std::string& libraryFolder, const std::string& cardPath);

}  // namespace managers

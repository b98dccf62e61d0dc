/*
 * The managers are built as local dialog objects and run modally through the caller's runner.
 * Where a bool comes back from a dialog, it is true only when the dialog ended with OK, so
 * cancelling or a failed start counts as no change. List files are found by joining the library's
 * settings folder and a list name. Adding a bookmark uses the same class as the two card list
 * dialogs, but loads, changes and writes the list without running it as a dialog.
 */
#include "libroset/managers/managers.h"

#include "libroset/managers/class_mang.h"
#include "libroset/managers/index_bookmark_mang.h"
#include "libroset/managers/lib_mang.h"
#include "libroset/managers/manager_texts.h"
#include "libroset/managers/source_mang.h"
#include "libroset/managers/style_mang.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"

namespace managers {
namespace {

// The line index and the bookmarks differ only in `listName`; the root and the settings folder are
// worked out the same way for both.
bool EditCardList(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                  const std::string& programFolder, const std::string& libraryFolder, const char* listName) {
  CIndexBookmarkMang dialog(LibraryRoot(programFolder, libraryFolder), services);
  // The list file has to be set before the dialog runs, because the constructor is given only the
  // root and the services.
  dialog.SetListFile(library::SettingsFolder(libraryFolder) + listName);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

}  // namespace

bool EditLibraries(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner) {
  CDatumLibMang dialog(services, runner);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

bool EditClasses(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                 const std::string& libraryFolder) {
  CClassMang dialog(libraryFolder, library::SettingsFolder(libraryFolder) + library::kClassList, services);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

bool EditSources(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                 const std::string& libraryFolder) {
  CSourceMang dialog(library::SettingsFolder(libraryFolder) + library::kSourceList, services);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

void EditStyles(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner) {
  CStyleMang dialog(services);
  runner.RunModal(dialog, owner);
}

std::string LibraryRoot(const std::string& programFolder, const std::string& libraryFolder) {
  // `libraryFolder` brings its own trailing backslash, so the root ends with one too: "C:\Ros" and
  // "Data\Lib\" give "c:\ros\data\lib\".
  return library::LowerCase(programFolder + "\\" + libraryFolder);
}

bool EditLineIndex(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                   const std::string& programFolder, const std::string& libraryFolder) {
  return EditCardList(owner, services, runner, programFolder, libraryFolder, library::kLineIndexList);
}

bool EditBookmarks(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                   const std::string& programFolder, const std::string& libraryFolder) {
  return EditCardList(owner, services, runner, programFolder, libraryFolder, library::kBookmarkList);
}

bool AddToBookmarks(svc::NativeWindow owner, const svc::Services& services, const std::string& programFolder,
                    const std::string& libraryFolder, const std::string& cardPath) {
  CIndexBookmarkMang list(LibraryRoot(programFolder, libraryFolder), services);
  list.SetListFile(library::SettingsFolder(libraryFolder) + library::kBookmarkList);
  // Each step runs only when the one before it succeeded, so a list that could not be loaded is
  // not written back. The card path is made absolute first, as the root it must lie in is
  // absolute. Whichever step fails, the message comes from the list's own error text.
  const bool added = list.Load() && list.AddCardFile(programFolder + "\\" + cardPath) && list.Write();
  if (added)
    services.prompts.ShowMessage(owner, texts::kBookmarked, texts::kInformation,
                                 svc::kMbOk | svc::kMbIconInformation);
  else
    services.prompts.ShowMessage(owner, list.ErrorText(), texts::kError, svc::kMbOk | svc::kMbIconError);
  return added;
}

}  // namespace managers

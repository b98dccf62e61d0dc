/*
 * Opens each manager as a dialog object that lives only for the call: it is built, run modally
 * over the owner and reduced to true when it ended with OK. The line index and the bookmarks share
 * one dialog class, told apart by a List value. AddToBookmarks uses that same class without
 * running it as a dialog, so the list object does the work and the message boxes are shown here.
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

// The library folder is passed twice: as given, relative to the program folder, and as the
// absolute lower-case root from LibraryRoot.
bool EditCardList(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                  const std::string& programFolder, const std::string& libraryFolder,
                  CIndexBookmarkMang::List list) {
  CIndexBookmarkMang dialog(libraryFolder, LibraryRoot(programFolder, libraryFolder), list, services);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

}  // namespace

bool EditLibraries(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner) {
  CDatumLibMang dialog(services, runner);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

bool EditClasses(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                 const std::string& libraryFolder) {
  CClassMang dialog(libraryFolder, services);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

bool EditSources(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                 const std::string& libraryFolder) {
  CSourceMang dialog(libraryFolder, services);
  return runner.RunModal(dialog, owner) == ui::kResultOk;
}

// The result of the run is dropped, because the style dialog changes files while it is open and
// Cancel does not undo that.
void EditStyles(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner) {
  CStyleMang dialog(services);
  runner.RunModal(dialog, owner);
}

// With "D:\\App" and "data\\lib\\" the result is "d:\app\data\lib\". The trailing backslash comes
// from `libraryFolder` and keeps a neighbour such as "lib2" from matching as a prefix.
std::string LibraryRoot(const std::string& programFolder, const std::string& libraryFolder) {
  return library::LowerCase(programFolder + "\\" + libraryFolder);
}

bool EditLineIndex(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                   const std::string& programFolder, const std::string& libraryFolder) {
  return EditCardList(owner, services, runner, programFolder, libraryFolder, CIndexBookmarkMang::List::kLineIndex);
}

bool EditBookmarks(svc::NativeWindow owner, const svc::Services& services, ui::ModalRunner& runner,
                   const std::string& programFolder, const std::string& libraryFolder) {
  return EditCardList(owner, services, runner, programFolder, libraryFolder, CIndexBookmarkMang::List::kBookmarks);
}

bool AddToBookmarks(svc::NativeWindow owner, const svc::Services& services, const std::string& programFolder,
                    const std::string& libraryFolder, const std::string& cardPath) {
  // Never run modally, so this object has no window of its own and the messages below use `owner`.
  CIndexBookmarkMang list(libraryFolder, LibraryRoot(programFolder, libraryFolder),
                          CIndexBookmarkMang::List::kBookmarks, services);
  // The card path is made absolute first, in the same form as the root: "D:\\App" and
  // "data\\lib\\a.xml" give "D:\App\data\lib\a.xml".
  const bool added = list.AddBookmark(programFolder + "\\" + cardPath);
  // The reason for a failure is kept in `list`, so it is read from there before the object goes
  // away.
  if (added)
    services.prompts.ShowMessage(owner, texts::kBookmarked, texts::kInformation,
                                 svc::kMbOk | svc::kMbIconInformation);
  else
    services.prompts.ShowMessage(owner, list.ErrorText(), texts::kError, svc::kMbOk | svc::kMbIconError);
  return added;
}

}  // namespace managers

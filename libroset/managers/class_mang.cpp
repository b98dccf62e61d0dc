/*
 * Adds and deletes the classes of one library, each kept as a name with a folder path. Both
 * commands change the disk first, then `entries_`, and end in Fill. A folder that cannot be made
 * adds no entry, while a deleted class leaves the list even if its folder stays.
 */
#include "libroset/managers/class_mang.h"

#include "files/files.h"
#include "libroset/managers/manager_texts.h"
#include "library/folder_paths.h"

namespace texts = managers::texts;

CClassMang::CClassMang(const std::string& libraryFolder, const std::string& listPath,
                       const svc::Services& services)
    : CNameListMang(listPath, true, texts::kClassesFull, services), libraryFolder_(libraryFolder) {}

void CClassMang::Add() {
  const std::string name = Wnd().ItemText(IDC_NAMES_NEW);
  if (name.empty() || Holds(name) || IsFull()) return;
  // The name `art\ink` gives the folder `art\ink\` below the library, which is how a subclass is
  // written.
  const std::string folder = libraryFolder_ + name + "\\";
  // A class is a folder of its library: a name through ".." would make one anywhere.
  if (!library::LiesBelow(folder, libraryFolder_, files::CurrentDirectory())) {
    ShowError(name + texts::kClassNameOutside);
    return;
  }
  if (!files::CreateFolder(folder)) {
    Show(texts::kCreateFolder + libraryFolder_ + name + texts::kClassFailed, texts::kProgram, svc::kMbOk);
    return;
  }
  entries_.push_back({name, folder});
  Fill();
}

void CClassMang::Delete() {
  const int row = SelectedRow();
  if (row < 0) return;
  if (Show(texts::kDeleteClass, texts::kQues, svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes) return;
  const ClassEntry entry = entries_[static_cast<size_t>(row)];
  // A subclass has its parent's name and a backslash in front. For `art` the first four characters
  // are compared with `art\`: `art\ink` stops the deletion, while `arts` and `art` itself do not
  // match.
  for (const ClassEntry& e : entries_)
    if (e.name.compare(0, entry.name.size() + 1, entry.name + "\\") == 0) {
      ShowError(texts::kHasSubclasses);
      return;
    }
  // The folder comes from the list file, which anyone may have written: only a folder inside
  // the library is removed.
  if (!library::LiesBelow(entry.folder, libraryFolder_, files::CurrentDirectory()))
    Show(texts::kFolder + entry.folder + texts::kClassOutside, texts::kError,
         svc::kMbOk | svc::kMbIconInformation);
  else if (!files::RemoveFolder(entry.folder))
    Show(texts::kCannotRemove + entry.folder + texts::kRemoveClassByHand, texts::kError,
         svc::kMbOk | svc::kMbIconInformation);
  entries_.erase(entries_.begin() + row);
  Fill();
}

#include "libroset/managers/class_mang.h"

#include "files/files.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "libroset/managers/manager_texts.h"

namespace texts = managers::texts;

CClassMang::CClassMang(const std::string& libraryFolder, const svc::Services& services)
    : CNameListMang(libraryFolder, library::kClassList, texts::kClassesFull, services) {}

library::ListState CClassMang::Read(std::vector<library::ClassEntry>& entries) const {
  return store_.ReadClasses(entries);
}

library::Result CClassMang::Apply(const std::vector<library::ClassEntry>& read,
                                  const std::vector<library::ClassEntry>& edited) {
  return store_.ApplyClassTable(read, edited);
}

void CClassMang::Add() {
  const std::string name = Wnd().ItemText(IDC_NAMES_NEW);
  if (name.empty() || Holds(name) || IsFull()) return;
  std::string folder;
  if (Done(store_.AddClass(name, folder))) TakeInList();
}

void CClassMang::Delete() {
  const int row = SelectedRow();
  if (row < 0) return;
  if (Show(texts::kDeleteClass, texts::kQues, svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes) return;
  const library::ClassEntry entry = entries_[static_cast<size_t>(row)];
  for (const library::ClassEntry& e : entries_)
    if (e.name.compare(0, entry.name.size() + 1, entry.name + "\\") == 0) {
      ShowError(texts::kHasSubclasses);
      return;
    }
  if (!Done(store_.RemoveClass(entry.name))) return;
  // The class is gone from the list. Its folder goes only from inside the library, and only when
  // empty: one that stays is the user's to see to.
  if (!library::LiesBelow(entry.folder, store_.Folder(), files::CurrentDirectory()))
    Show(texts::kFolder + entry.folder + texts::kClassOutside, texts::kError, svc::kMbOk | svc::kMbIconInformation);
  else if (files::Exists(entry.folder))
    Show(texts::kCannotRemove + entry.folder + texts::kRemoveClassByHand, texts::kError,
         svc::kMbOk | svc::kMbIconInformation);
  TakeInList();
}

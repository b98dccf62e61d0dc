#pragma once
// What the main window needs of its surroundings beyond ui::Window: its tree of class folders and
// cards, screen coordinates for the popup, the save-name dialog, and the manager dialogs. The
// Windows side implements them over dialog 102; tests keep them in memory.
#include <string>

#include "services/services.h"

namespace lib {

// A tree item; 0 is none (and, as a parent, the root).
using TreeItem = void*;

class LibrarianPort {
 public:
  virtual ~LibrarianPort() = default;
  // While held, the tree is not redrawn: a folder's hundreds of items are inserted in one go, and
  // it is laid out again once when the hold ends.
  virtual void HoldTreeRedraw(bool hold) = 0;
  // Inserts an item labelled `text` under `parent` right after its item `after` (first when
  // `after` is none). `folds`: it shows the + that unfolds it, before it has items below it.
  virtual TreeItem InsertTreeItem(TreeItem parent, TreeItem after, const std::string& text, bool folds) = 0;
  virtual void SetTreeItemFolds(TreeItem item, bool folds) = 0;
  // Deletes `item` with every item below it.
  virtual void DeleteTreeItem(TreeItem item) = 0;
  // Selects `item`; none selects nothing.
  virtual void SelectTreeItem(TreeItem item) = 0;
  virtual TreeItem SelectedTreeItem() const = 0;
  // The screen point of the main window's client point x, y.
  virtual void ClientToScreen(int& x, int& y) const = 0;
  // The save-as dialog, asking before an existing file is replaced, preset with `path` (in and
  // out); `defaultExtension` is added to a name typed without one. True on OK.
  virtual bool ChooseSaveName(const std::string& filter, const std::string& defaultExtension,
                              std::string& path) = 0;
};

// The manager dialogs. Each runs modally over `owner` and tells whether it wrote its list (the
// window then reads that list again). `folderInUse` is the library folder in use ("lib\\"),
// `programFolder` the program folder's absolute path.
class Managers {
 public:
  virtual ~Managers() = default;
  virtual bool EditLibraries(svc::NativeWindow owner) = 0;
  virtual bool EditClasses(svc::NativeWindow owner, const std::string& folderInUse) = 0;
  virtual bool EditSources(svc::NativeWindow owner, const std::string& folderInUse) = 0;
  // The style folder's files change at once; the window rescans it whatever the result.
  virtual void EditStyles(svc::NativeWindow owner) = 0;
  virtual void EditLineIndex(svc::NativeWindow owner, const std::string& programFolder,
                             const std::string& folderInUse) = 0;
  virtual void EditBookmarks(svc::NativeWindow owner, const std::string& programFolder,
                             const std::string& folderInUse) = 0;
  // "加入书签": adds the card file `cardPath` (relative to the program folder) to the bookmarks
  // without showing the list, and tells the user how it went.
  virtual void AddToBookmarks(svc::NativeWindow owner, const std::string& programFolder,
                              const std::string& folderInUse, const std::string& cardPath) = 0;
};

}  // namespace lib

#pragma once
// What the main window needs of its surroundings beyond ui::Window: its tree of class folders and
// cards, screen coordinates for the popup, the save-name dialog, and the manager dialogs. The
// Windows side implements them over dialog 102; tests keep them in memory.
#include <string>

namespace lib {

// A tree item; 0 is none (and, as a parent, the root).
using TreeItem = void*;

class LibrarianPort {
 public:
  virtual ~LibrarianPort() = default;
  virtual void ClearTree() = 0;
  // While held, the tree is not redrawn: a library's thousands of items are inserted in one go.
  virtual void HoldTreeRedraw(bool hold) = 0;
  // Appends an item labelled `text` under `parent`.
  virtual TreeItem InsertTreeItem(TreeItem parent, const std::string& text) = 0;
  virtual void SelectTreeItem(TreeItem item) = 0;
  virtual TreeItem SelectedTreeItem() const = 0;
  // The screen point of the main window's client point x, y.
  virtual void ClientToScreen(int& x, int& y) const = 0;
  // The save-as dialog, asking before an existing file is replaced, preset with `path` (in and
  // out); `defaultExtension` is added to a name typed without one. True on OK.
  virtual bool ChooseSaveName(const std::string& filter, const std::string& defaultExtension,
                              std::string& path) = 0;
};

// The manager dialogs. Each runs modally and tells whether it wrote its list (the window then
// reads that list again).
class Managers {
 public:
  virtual ~Managers() = default;
  virtual bool EditLibraries() = 0;
  // The library folder in use and its class list file.
  virtual bool EditClasses(const std::string& folderInUse, const std::string& listFile) = 0;
  virtual bool EditSources(const std::string& listFile) = 0;
  // The style folder's files change at once; the window rescans it whatever the result.
  virtual void EditStyles() = 0;
  // The line index or bookmark list `listFile` of the library whose root is `libraryRoot`.
  virtual void EditCardList(const std::string& libraryRoot, const std::string& listFile) = 0;
  // Adds the card file `cardFile` (absolute) to the list `listFile` without showing a window,
  // as "加入书签" does; false with `error` set when loading, adding or writing failed.
  virtual bool AddToCardList(const std::string& libraryRoot, const std::string& listFile,
                             const std::string& cardFile, std::string& error) = 0;
};

}  // namespace lib

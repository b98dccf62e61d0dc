#include "orvane/datum/library_view.h"

#include "files/files.h"
#include "library/library_layout.h"
#include "library/view_tree.h"

namespace datum {

bool RefreshLibraryView(XML& xml, svc::Shell& shell, const std::string& folderInUse, bool current) {
  const std::string viewFolder = library::ViewFolder(folderInUse);
  if (!current) {
    std::string tree;
    const bool scanned = library::WriteViewTree(xml, tree, folderInUse);
    // A tree cut short by a folder that could not be listed is written, but not taken as current.
    current = files::WriteWhole(viewFolder + library::kTreeFile, tree) && scanned;
  }
  shell.Open("", viewFolder + library::kViewPage, "", true);
  return current;
}

}  // namespace datum

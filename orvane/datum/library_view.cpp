#include "orvane/datum/library_view.h"

#include "library/library_view.h"

namespace datum {

bool RefreshLibraryView(XML& xml, svc::Shell& shell, const std::string& folderInUse, bool current) {
  // A view cut short by a folder that could not be listed or a file that could not be written is
  // not taken as current: the next press builds it again.
  if (!current) current = library::WriteLibraryView(xml, folderInUse);
  shell.Open("", library::ViewPagePath(folderInUse), "", true);
  return current;
}

}  // namespace datum

#include "library/library_view.h"

#include "files/files.h"
#include "library/card_pages.h"
#include "library/library_layout.h"
#include "library/view_script.h"
#include "library/view_tree.h"
#include "library/view_walk.h"

namespace library {
namespace {

// A library made before the view page loaded tree.js keeps a page that can only ask the user to
// pick tree.xml; the template's page takes its place, as it does when the page is missing.
void RenewOldViewPage(const std::string& folderInUse) {
  std::string page;
  if (files::ReadWhole(ViewPagePath(folderInUse), page) && page.find("src=\"tree.js\"") != std::string::npos)
    return;
  const std::string renewed = std::string(kTemplateFolder) + "_ _VIEW_ _\\" + kViewPage;
  if (files::Exists(renewed)) files::CopyFileTo(renewed, ViewPagePath(folderInUse));
}

}  // namespace

bool WriteLibraryView(XML& xml, const std::string& folderInUse) {
  LibraryWalk walk;
  std::string failed;
  const bool complete = WalkLibrary(folderInUse, files::ListTimes::kYes, walk, failed);
  bool ok = UpdateCardPages(xml, walk, complete);
  const std::string view = ViewFolder(folderInUse);
  files::RebuildableOutput script(view + kViewScript);
  WriteViewScript(script, walk);
  ok = script.Finish() && ok;
  files::RebuildableOutput tree(view + kTreeFile);
  WriteViewTree(xml, tree, walk);
  ok = tree.Finish() && ok;
  RenewOldViewPage(folderInUse);
  return complete && ok;
}

std::string ViewPagePath(const std::string& folderInUse) { return ViewFolder(folderInUse) + kViewPage; }

std::string WriteCardView(XML& xml, const std::string& folderInUse, const std::string& cardPath) {
  const std::string folder = MakeCardPageFolder(folderInUse);
  const bool inLibrary = cardPath.compare(0, folderInUse.size(), folderInUse) == 0;
  const std::string page = folder + CardPageName(inLibrary ? cardPath.substr(folderInUse.size()) : cardPath);
  return WriteCardPage(xml, cardPath, page) ? page : std::string();
}

}  // namespace library

#include "library/view_tree.h"

#include "library/library_layout.h"
#include "library/recognition.h"

namespace library {

void WriteViewTree(XML& xml, std::string& out, const LibraryWalk& walk) {
  xml.WriteTreeHead(out, kTreeDoctype);
  // Each leaf's url is made in the same string, which stops growing after the first few cards.
  std::string url;
  for (const ViewItem& item : walk.items) {
    switch (item.kind) {
      case ViewItem::Kind::kClassOpen:
        xml.WriteBranchOpen(out, item.name);
        break;
      case ViewItem::Kind::kClassClose:
        xml.WriteBranchClose(out);
        break;
      case ViewItem::Kind::kCard:
        url.assign("..\\..\\..\\").append(walk.folders[item.folder]).append(item.name);
        xml.WriteLeaf(out, CardLabel(item.name), url, "");
        break;
    }
  }
  xml.WriteTreeTail(out);
}

bool WriteViewTree(XML& xml, std::string& out, const std::string& folderInUse) {
  LibraryWalk walk;
  std::string failed;
  const bool scanned = WalkLibrary(folderInUse, files::ListTimes::kNo, walk, failed);
  WriteViewTree(xml, out, walk);
  return scanned;
}

}  // namespace library

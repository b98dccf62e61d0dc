#include "library/view_tree.h"

#include "library/library_layout.h"
#include "library/library_scan.h"
#include "library/recognition.h"

namespace library {
namespace {

// The tree an entry at a time, in walk order, poured into its file as it grows. Each leaf's url
// is made in the same string, which stops growing after the first few cards.
class TreeWriter {
 public:
  TreeWriter(XML& xml, files::RebuildableOutput& out) : xml_(xml), out_(out) {
    xml_.WriteTreeHead(out_.Text(), kTreeDoctype);
  }
  void Branch(std::string_view name) {
    xml_.WriteBranchOpen(out_.Text(), name);
    out_.Pour();
  }
  void Close() { xml_.WriteBranchClose(out_.Text()); }
  void Leaf(std::string_view folder, std::string_view name) {
    url_.assign("..\\..\\..\\").append(folder).append(name);
    xml_.WriteLeaf(out_.Text(), CardLabel(name), url_, {});
    out_.Pour();
  }
  void Finish() { xml_.WriteTreeTail(out_.Text()); }

 private:
  XML& xml_;
  files::RebuildableOutput& out_;
  std::string url_;
};

// Writes the tree while the library is walked: tree.xml alone needs nothing kept of the walk.
class WritingVisitor : public LibraryVisitor {
 public:
  explicit WritingVisitor(TreeWriter& tree) : tree_(tree) {}
  void EnterClass(const std::string&, const std::string& name) override { tree_.Branch(name); }
  void LeaveClass() override { tree_.Close(); }
  void Card(const std::string& folder, const std::string& name) override { tree_.Leaf(folder, name); }

 private:
  TreeWriter& tree_;
};

}  // namespace

void WriteViewTree(XML& xml, files::RebuildableOutput& out, const LibraryWalk& walk) {
  TreeWriter tree(xml, out);
  for (const ViewItem& item : walk.items) {
    switch (item.kind) {
      case ViewItem::Kind::kClassOpen:
        tree.Branch(walk.Name(item));
        break;
      case ViewItem::Kind::kClassClose:
        tree.Close();
        break;
      case ViewItem::Kind::kCard:
        tree.Leaf(walk.folders[item.folder], walk.Name(item));
        break;
    }
  }
  tree.Finish();
}

bool WriteViewTreeFile(XML& xml, const std::string& folderInUse) {
  files::RebuildableOutput out(ViewFolder(folderInUse) + kTreeFile);
  TreeWriter tree(xml, out);
  WritingVisitor visitor(tree);
  std::string failed;
  const bool scanned = ScanLibrary(folderInUse, visitor, failed);
  tree.Finish();
  return out.Finish() && scanned;
}

}  // namespace library

#include "libroset/scan_list.h"

#include "library/library_scan.h"
#include "library/recognition.h"
#include "libroset/libroset_texts.h"

namespace lib {
namespace {

class TreeBuilder : public library::LibraryVisitor {
 public:
  TreeBuilder(std::vector<ScanEntry>& entries, LibrarianPort& tree) : entries_(entries), tree_(tree) {}

  void EnterClass(const std::string&, const std::string& name) override {
    TreeItem item = tree_.InsertTreeItem(parents_.back(), name);
    entries_.push_back({ScanEntry::kFolderPath, "", name, item});
    parents_.push_back(item);
  }
  void LeaveClass() override { parents_.pop_back(); }
  void Card(const std::string& folder, const std::string& name) override {
    const std::string label = library::CardLabel(name);
    entries_.push_back({folder + name, "", label, tree_.InsertTreeItem(parents_.back(), label)});
  }

 private:
  std::vector<ScanEntry>& entries_;
  LibrarianPort& tree_;
  std::vector<TreeItem> parents_{nullptr};
};

}  // namespace

bool ScanList::Build(const std::string& folder, LibrarianPort& tree, std::string& error) {
  tree.HoldTreeRedraw(true);
  tree.ClearTree();
  entries_.clear();
  TreeBuilder builder(entries_, tree);
  std::string failed;
  const bool scanned = library::ScanLibrary(folder, builder, failed);
  tree.HoldTreeRedraw(false);
  entries_.push_back(EndMarker());
  if (!scanned) error = texts::NoFolder(failed);
  return scanned;
}

size_t ScanList::Find(TreeItem item) const {
  for (size_t i = 0; i + 1 < entries_.size(); ++i)
    if (entries_[i].item == item) return i;
  return EndIndex();
}

size_t ScanList::FindLabel(const std::string& label) const {
  for (size_t i = 0; i + 1 < entries_.size(); ++i)
    if (entries_[i].label == label) return i;
  return EndIndex();
}

}  // namespace lib

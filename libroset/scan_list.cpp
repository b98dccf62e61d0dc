#include "libroset/scan_list.h"

#include <unordered_map>

#include "library/folder_paths.h"
#include "library/library_scan.h"
#include "library/recognition.h"
#include "libroset/libroset_texts.h"

namespace lib {
namespace {

constexpr size_t kTop = ScanEntry::kTop;

// Collects the walk of a library into entries, without tree items.
class EntryCollector : public library::LibraryVisitor {
 public:
  explicit EntryCollector(std::vector<ScanEntry>& entries) : entries_(entries) {}

  void EnterClass(const std::string& folder, const std::string& name) override {
    const size_t parent = parents_.back();
    parents_.push_back(entries_.size());
    ScanEntry& e = entries_.emplace_back();
    e.path = ScanEntry::kFolderPath;
    e.label = name;
    e.parent = parent;
    e.folder = folder + name + "\\";
  }
  void LeaveClass() override {
    entries_[parents_.back()].end = entries_.size();
    parents_.pop_back();
  }
  void Card(const std::string& folder, const std::string& name) override {
    ScanEntry& e = entries_.emplace_back();
    e.path = folder + name;
    e.label = library::CardLabel(name);
    e.parent = parents_.back();
  }

 private:
  std::vector<ScanEntry>& entries_;
  std::vector<size_t> parents_{kTop};
};

// What tells an entry from the same entry of an earlier scan.
const std::string& Key(const ScanEntry& e) { return e.IsFolder() ? e.folder : e.path; }

TreeItem ParentItem(const std::vector<ScanEntry>& entries, size_t i) {
  return entries[i].parent == kTop ? nullptr : entries[entries[i].parent].item;
}

bool HasEntries(const std::vector<ScanEntry>& entries, size_t i) {
  return entries[i].IsFolder() && entries[i].end > i + 1;
}

// The tree for a scan's changes. Its redraw is held from the ninth change on: a few items are
// cheaper drawn as they come than the whole tree laid out again, hundreds the other way round.
class ChangingTree {
 public:
  explicit ChangingTree(LibrarianPort& tree) : tree_(tree) {}
  ChangingTree(const ChangingTree&) = delete;
  ChangingTree& operator=(const ChangingTree&) = delete;
  ~ChangingTree() {
    if (changes_ > kFewChanges) tree_.HoldTreeRedraw(false);
  }
  LibrarianPort& Change() {
    if (++changes_ == kFewChanges + 1) tree_.HoldTreeRedraw(true);
    return tree_;
  }

 private:
  static constexpr int kFewChanges = 8;
  LibrarianPort& tree_;
  int changes_ = 0;
};

// Gives every entry of `fresh` that can be seen (the library's own, and those of folders that were
// unfolded) the item its entry of `old` had, when that stood under the same parent item and keeps
// its order among the items placed before it; inserts items for the others, and deletes the items
// of `old` that were not taken.
void Reconcile(const std::vector<ScanEntry>& old, std::vector<ScanEntry>& fresh, LibrarianPort& port) {
  ChangingTree tree(port);
  std::unordered_map<std::string, size_t> shown;
  for (size_t i = 0; i < old.size(); ++i)
    if (old[i].item) shown.emplace(Key(old[i]), i);
  std::vector<bool> kept(old.size(), false);
  // Per parent (the library's own entries in the last slot): the item placed last below it, and one
  // more than the index in `old` of the last item taken over below it.
  const size_t topSlot = fresh.size();
  std::vector<TreeItem> last(fresh.size() + 1, nullptr);
  std::vector<size_t> lastTaken(fresh.size() + 1, 0);
  for (size_t i = 0; i + 1 < fresh.size(); ++i) {
    ScanEntry& e = fresh[i];
    if (e.parent != kTop && !fresh[e.parent].unfolded) continue;
    const size_t slot = e.parent == kTop ? topSlot : e.parent;
    const TreeItem parent = ParentItem(fresh, i);
    const auto found = shown.find(Key(e));
    const bool take = found != shown.end() && ParentItem(old, found->second) == parent &&
                      found->second + 1 > lastTaken[slot];
    if (take) {
      const size_t o = found->second;
      e.item = old[o].item;
      kept[o] = true;
      lastTaken[slot] = o + 1;
      e.unfolded = old[o].unfolded;
      if (e.IsFolder() && HasEntries(old, o) != HasEntries(fresh, i))
        tree.Change().SetTreeItemFolds(e.item, HasEntries(fresh, i));
    } else {
      e.item = tree.Change().InsertTreeItem(parent, last[slot], e.label, HasEntries(fresh, i));
    }
    last[slot] = e.item;
  }
  // An item goes with the items below it: only the uppermost of those left over are deleted.
  for (size_t i = 0; i < old.size(); ++i)
    if (old[i].item && !kept[i] && (old[i].parent == kTop || kept[old[i].parent]))
      tree.Change().DeleteTreeItem(old[i].item);
}

}  // namespace

ScanWalk WalkLibraryFolder(const std::string& folder, size_t expectedEntries) {
  ScanWalk walk;
  // Room for all at once, the end marker and a few new entries: a library of thousands of cards
  // would otherwise be moved a dozen times while it grows.
  walk.entries.reserve(expectedEntries + 64);
  EntryCollector collector(walk.entries);
  walk.scanned = library::ScanLibrary(folder, collector, walk.failedFolder);
  return walk;
}

bool ScanList::Take(ScanWalk walk, LibrarianPort& tree, std::string& error) {
  std::vector<ScanEntry>& fresh = walk.entries;
  fresh.push_back(EndMarker());
  Reconcile(entries_, fresh, tree);
  entries_ = std::move(fresh);
  if (!walk.scanned) error = texts::NoFolder(walk.failedFolder);
  return walk.scanned;
}

void ScanList::Unfold(size_t index, LibrarianPort& tree) {
  ScanEntry& folder = entries_[index];
  if (!folder.IsFolder() || folder.unfolded || !folder.item) return;
  folder.unfolded = true;
  tree.HoldTreeRedraw(true);
  TreeItem after = nullptr;
  for (size_t i = index + 1; i < folder.end; i = entries_[i].IsFolder() ? entries_[i].end : i + 1) {
    entries_[i].item = tree.InsertTreeItem(folder.item, after, entries_[i].label, HasEntries(entries_, i));
    after = entries_[i].item;
  }
  tree.HoldTreeRedraw(false);
}

void ScanList::Reveal(size_t index, LibrarianPort& tree) {
  std::vector<size_t> above;
  for (size_t p = entries_[index].parent; p != kTop; p = entries_[p].parent) above.push_back(p);
  for (auto p = above.rbegin(); p != above.rend(); ++p) Unfold(*p, tree);
}

size_t ScanList::Find(TreeItem item) const {
  for (size_t i = 0; i + 1 < entries_.size(); ++i)
    if (entries_[i].item == item) return i;
  return EndIndex();
}

size_t ScanList::FindSame(const ScanEntry& entry) const {
  if (entry.IsEndMarker()) return EndIndex();
  for (size_t i = 0; i + 1 < entries_.size(); ++i)
    if (entries_[i].IsFolder() == entry.IsFolder() && Key(entries_[i]) == Key(entry)) return i;
  return EndIndex();
}

size_t ScanList::FindCard(const std::string& path, const std::string& programFolder) const {
  for (size_t i = 0; i + 1 < entries_.size(); ++i)
    if (!entries_[i].IsFolder() && library::SamePath(entries_[i].path, path, programFolder)) return i;
  return EndIndex();
}

}  // namespace lib

/*
 * Flattens a library scan into one list of items. The scan calls the recorder for each class and
 * card it meets. Nesting survives only as paired open and close items, so their order matters.
 */
#include "library/view_walk.h"

#include "library/library_scan.h"

namespace library {
namespace {

class Recorder : public LibraryVisitor {
 public:
  explicit Recorder(LibraryWalk& walk) : walk_(walk) {}
  void EnterClass(const std::string&, const std::string& name) override {
    Add(ViewItem::Kind::kClassOpen, 0, name, 0, 0);
  }
  void LeaveClass() override { Add(ViewItem::Kind::kClassClose, 0, {}, 0, 0); }
  // A card reported without its listing entry is kept with time and size 0.
  void Card(const std::string& folder, const std::string& name) override { AddCard(folder, name, 0, 0); }
  void CardEntry(const std::string& folder, const files::FolderEntry& entry) override {
    AddCard(folder, entry.name, entry.lastWrite, entry.size);
  }

 private:
  // The cards of one folder come one after another (until a class folder comes between), so a
  // folder is kept once for each run of its cards.
  void AddCard(const std::string& folder, const std::string& name, std::uint64_t lastWrite, std::uint64_t size) {
    // Only the last folder is compared: runs in A, then B, then A again store three folders.
    if (walk_.folders.empty() || walk_.folders.back() != folder) walk_.folders.push_back(folder);
    Add(ViewItem::Kind::kCard, walk_.folders.size() - 1, name, lastWrite, size);
  }
  void Add(ViewItem::Kind kind, size_t folder, std::string_view name, std::uint64_t lastWrite,
           std::uint64_t size) {
    // The start is taken before the name is appended: after "ab", "cde" gets start 2 and size 3.
    walk_.items.push_back({kind, static_cast<std::uint32_t>(folder), static_cast<std::uint32_t>(walk_.names.size()),
                           static_cast<std::uint32_t>(name.size()), lastWrite, size});
    walk_.names.append(name);
  }

  LibraryWalk& walk_;
};

}  // namespace

bool WalkLibrary(const std::string& folderInUse, files::ListTimes times, LibraryWalk& walk,
                 std::string& failedFolder) {
  // Drops what an earlier walk left, so name offsets start from 0 again.
  walk = LibraryWalk();
  walk.library = folderInUse;
  Recorder recorder(walk);
  return ScanLibrary(folderInUse, recorder, failedFolder, times);
}

}  // namespace library

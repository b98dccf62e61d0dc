#include "library/view_walk.h"

#include "library/library_scan.h"

namespace library {
namespace {

class Recorder : public LibraryVisitor {
 public:
  explicit Recorder(LibraryWalk& walk) : walk_(walk) {}
  void EnterClass(const std::string&, const std::string& name) override {
    walk_.items.push_back({ViewItem::Kind::kClassOpen, name});
  }
  void LeaveClass() override { walk_.items.push_back({ViewItem::Kind::kClassClose, {}}); }
  void Card(const std::string& folder, const std::string& name) override { Add(folder, name, 0, 0); }
  void CardEntry(const std::string& folder, const files::FolderEntry& entry) override {
    Add(folder, entry.name, entry.lastWrite, entry.size);
  }

 private:
  // The cards of one folder come one after another (until a class folder comes between), so a
  // folder is kept once for each run of its cards.
  void Add(const std::string& folder, const std::string& name, std::uint64_t lastWrite, std::uint64_t size) {
    if (walk_.folders.empty() || walk_.folders.back() != folder) walk_.folders.push_back(folder);
    walk_.items.push_back({ViewItem::Kind::kCard, name, walk_.folders.size() - 1, lastWrite, size});
  }

  LibraryWalk& walk_;
};

}  // namespace

bool WalkLibrary(const std::string& folderInUse, files::ListTimes times, LibraryWalk& walk,
                 std::string& failedFolder) {
  walk = LibraryWalk();
  walk.library = folderInUse;
  Recorder recorder(walk);
  return ScanLibrary(folderInUse, recorder, failedFolder, times);
}

}  // namespace library

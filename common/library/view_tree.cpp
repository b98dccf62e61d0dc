#include "library/view_tree.h"

#include "library/library_layout.h"
#include "library/library_scan.h"
#include "library/recognition.h"

namespace library {
namespace {

class TreeWriter : public LibraryVisitor {
 public:
  TreeWriter(XML& xml, std::FILE* file) : xml_(xml), file_(file) {}
  void EnterClass(const std::string&, const std::string& name) override {
    xml_.WriteBranchOpen(file_, name);
  }
  void LeaveClass() override { xml_.WriteBranchClose(file_); }
  void Card(const std::string& folder, const std::string& name) override {
    xml_.WriteLeaf(file_, CardLabel(name), "..\\..\\..\\" + folder + name, "");
  }

 private:
  XML& xml_;
  std::FILE* file_;
};

}  // namespace

bool WriteViewTree(XML& xml, std::FILE* file, const std::string& folderInUse) {
  xml.WriteTreeHead(file, kTreeDoctype);
  TreeWriter writer(xml, file);
  std::string failed;
  const bool scanned = ScanLibrary(folderInUse, writer, failed);
  xml.WriteTreeTail(file);
  return scanned;
}

}  // namespace library

#include "library/view_tree.h"

#include "library/library_layout.h"
#include "library/library_scan.h"
#include "library/recognition.h"

namespace library {
namespace {

class TreeWriter : public LibraryVisitor {
 public:
  TreeWriter(XML& xml, std::string& out) : xml_(xml), out_(out) {}
  void EnterClass(const std::string&, const std::string& name) override { xml_.WriteBranchOpen(out_, name); }
  void LeaveClass() override { xml_.WriteBranchClose(out_); }
  void Card(const std::string& folder, const std::string& name) override {
    xml_.WriteLeaf(out_, CardLabel(name), "..\\..\\..\\" + folder + name, "");
  }

 private:
  XML& xml_;
  std::string& out_;
};

}  // namespace

bool WriteViewTree(XML& xml, std::string& out, const std::string& folderInUse) {
  xml.WriteTreeHead(out, kTreeDoctype);
  TreeWriter writer(xml, out);
  std::string failed;
  const bool scanned = ScanLibrary(folderInUse, writer, failed);
  xml.WriteTreeTail(out);
  return scanned;
}

}  // namespace library

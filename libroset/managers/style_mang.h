#pragma once
// CStyleMang: the style sheets of "xmlstyle\\datumstyle\\", shared by every library. Adding
// copies an .xsl file into the folder, deleting removes the file; both take effect at once.
#include <string>
#include <vector>

#include "libroset/managers/mang_dialog.h"
#include "libroset/managers/table_rows.h"

class CStyleMang : public managers::CMangDialog {
 public:
  explicit CStyleMang(const svc::Services& services);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  // False when the style folder cannot be searched.
  bool Scan();
  void Fill() override;
  void Add();
  void Delete();

  std::string programFolder_;
  std::vector<StyleEntry> styles_;
};

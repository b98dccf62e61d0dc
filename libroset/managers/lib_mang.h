#pragma once
// CDatumLibMang: the library registry "set\\datumlib.lst" as a table the user changes: new
// libraries made from the template in an empty or new folder, names edited, entries removed (and
// their empty folders, on request), the default chosen. The file is written whole on OK only;
// folders are made, filled and removed at once.
#include <string>
#include <vector>

#include "libroset/managers/mang_dialog.h"
#include "libroset/managers/table_rows.h"
#include "ui/dialog_windows.h"

class CDatumLibMang : public managers::CMangDialog {
 public:
  // Library names and folders are asked for in CDatumLibInfo, run through `runner`.
  CDatumLibMang(const svc::Services& services, ui::ModalRunner& runner);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  void Load();
  void Fill() override;
  void New();
  void Edit();
  void Delete();
  // Makes `folder` (ending with a backslash) a new library: created when missing (after asking),
  // refused when it holds anything, then filled from the template. False after telling why.
  bool MakeLibraryFolder(const std::string& folder);

  ui::ModalRunner& runner_;
  std::vector<LibraryEntry> entries_;
  int defaultIndex_ = 0;
};

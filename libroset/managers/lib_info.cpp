#include "libroset/managers/lib_info.h"

#include "files/files.h"
#include "libroset/managers/manager_ids.h"
#include "libroset/libroset_texts.h"
#include "library/folder_paths.h"

CDatumLibInfo::CDatumLibInfo(const svc::Services& services)
    : ui::Dialog(IDD_DATUM_LIB_INFO), services_(services) {}

void CDatumLibInfo::OnInitDialog() {
  Wnd().SetItemText(IDC_LIB_INFO_NAME, name);
  Wnd().SetItemText(IDC_LIB_INFO_PATH, path);
}

void CDatumLibInfo::OnCommand(int id, int code) {
  if (id == IDC_LIB_INFO_BROWSE)
    Browse();
  else
    ui::Dialog::OnCommand(id, code);
}

void CDatumLibInfo::OnOK() {
  // Both edits are read before the dialog ends, while they still exist.
  name = Wnd().ItemText(IDC_LIB_INFO_NAME);
  path = Wnd().ItemText(IDC_LIB_INFO_PATH);
  Wnd().EndDialog(ui::kResultOk);
}

void CDatumLibInfo::Browse() {
  // Every relative path of the program is taken from the program folder: the picker may move it.
  const std::string programFolder = files::CurrentDirectory();
  std::string folder;
  const bool chosen = services_.prompts.BrowseFolder(Wnd().Native(), managers::texts::kChooseFolder, folder);
  // Restored before the choice is looked at, so a cancelled picker cannot leave the program in
  // another folder either.
  files::ChangeDirectory(programFolder);
  if (chosen) Wnd().SetItemText(IDC_LIB_INFO_PATH, library::WithTrailingBackslash(folder));
}

#include "libroset/managers/lib_mang.h"

#include <algorithm>

#include "config/config_file.h"
#include "files/files.h"
#include "libroset/managers/folder_copy.h"
#include "libroset/managers/lib_info.h"
#include "libroset/libroset_texts.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/list_keys.h"
#include "text/scan.h"
#include "ui/dpi.h"

namespace texts = managers::texts;

CDatumLibMang::CDatumLibMang(const svc::Services& services, ui::ModalRunner& runner)
    : CMangDialog(IDD_DATUM_LIB_MANG, services), runner_(runner) {}

void CDatumLibMang::OnInitDialog() {
  ui::Window& w = Wnd();
  w.SetListColumns(IDC_MANG_LIST, {{texts::kLibraryColumn, ui::Scaled(w, 80)}, {texts::kPathColumn, ui::Scaled(w, 167)}});
  Load();
  Fill();
}

// If the registry does not open, the table stays empty and the dialog stays open.
void CDatumLibMang::Load() {
  CConfigFile registry;
  if (registry.Open(library::kRegistryFile) != 1) {
    ShowError(std::string(texts::kNoRegistry) + library::kRegistryFile);
    return;
  }
  // With 3 libraries a stored default of 7 becomes 2. With none the upper bound is -1, and the
  // outer max brings the result back to 0.
  const int count = library::ReadCount(registry, library::kMaxLibraries);
  // A default beyond the table is lowered to its last entry; never below the first.
  defaultIndex_ = std::max(0, std::min(library::ReadNumber(registry, library::kUseKey), count - 1));
  for (int i = 0; i < count; ++i)
    entries_.push_back({registry.Get(library::NameKey(i)), registry.Get(library::PathKey(i))});
}

void CDatumLibMang::Fill() {
  std::vector<std::vector<std::string>> rows;
  // The default mark is joined to the shown name only, not to the entry, so it does not reach the
  // registry.
  for (size_t i = 0; i < entries_.size(); ++i)
    rows.push_back({entries_[i].name + (static_cast<int>(i) == defaultIndex_ ? texts::kDefaultMark : ""),
                    entries_[i].path});
  Wnd().SetListRows(IDC_MANG_LIST, rows);
}

void CDatumLibMang::OnCommand(int id, int code) {
  switch (id) {
    case IDC_MANG_ADD:
      New();
      break;
    case IDC_LIBS_EDIT:
      Edit();
      break;
    case IDC_MANG_DELETE:
      Delete();
      break;
    case IDC_LIBS_DEFAULT:
      if (SelectedRow() >= 0) {
        defaultIndex_ = SelectedRow();
        Fill();
      }
      break;
    default:
      CMangDialog::OnCommand(id, code);
  }
}

void CDatumLibMang::New() {
  // The registry keeps 50 libraries: a 51st would have no keys to be stored under.
  if (static_cast<int>(entries_.size()) >= library::kMaxLibraries) {
    ShowError(texts::kLibrariesFull);
    return;
  }
  CDatumLibInfo info(services_);
  if (runner_.RunModal(info, Wnd().Native()) != ui::kResultOk) return;
  // A folder typed without its backslash is the same folder.
  const std::string folder = library::WithTrailingBackslash(info.path);
  if (!MakeLibraryFolder(folder)) return;
  // The path is stored without its closing backslash, `lib\art\` as `lib\art`; Delete puts the
  // backslash back when it removes the folder.
  entries_.push_back({info.name, folder.substr(0, folder.size() - 1)});
  Fill();
}

bool CDatumLibMang::MakeLibraryFolder(const std::string& folder) {
  std::vector<files::FolderEntry> found;
  if (!files::ListFolder(folder, found)) {
    if (Show(texts::kFolder + folder + texts::kCreateNow, texts::kQuestion,
             svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes)
      return false;
    if (!files::CreateFolder(folder)) {
      ShowError(texts::kCreateFolder + folder + texts::kFailed);
      return false;
    }
  } else {
    for (const files::FolderEntry& e : found)
      if (e.name[0] != '.' && !files::IsSaveTemporary(e.name)) {
        ShowError(texts::kFolder + folder + texts::kNotEmpty);
        return false;
      }
  }
  if (!managers::CopyFolderTree(services_.prompts, library::kTemplateFolder, folder)) {
    ShowError(texts::kTemplateCopyFailed);
    return false;
  }
  return true;
}

void CDatumLibMang::Edit() {
  const int row = SelectedRow();
  if (row < 0) return;
  // A reference, so the new name goes straight into the table. It relies on `entries_` neither
  // growing nor shrinking while the inner dialog runs.
  LibraryEntry& entry = entries_[static_cast<size_t>(row)];
  CDatumLibInfo info(services_);
  info.name = entry.name;
  info.path = entry.path;
  // Only the name changes: the library's files stay where they are.
  if (runner_.RunModal(info, Wnd().Native()) == ui::kResultOk) entry.name = info.name;
  Fill();
}

void CDatumLibMang::Delete() {
  const int row = SelectedRow();
  if (row < 0) return;
  // The default stays the same library: a row above it moves it up by one.
  if (row == defaultIndex_)
    defaultIndex_ = 0;
  else if (row < defaultIndex_)
    --defaultIndex_;
  const std::string path = entries_[static_cast<size_t>(row)].path;
  entries_.erase(entries_.begin() + row);
  if (Show(texts::kRemoveLibraryFolder, texts::kQuestion, svc::kMbYesNo | svc::kMbIconQuestion) ==
      svc::kIdYes) {
    // Only a folder of the program folder is removed: a stored path that leads out of it (an
    // absolute one, or through "..") may name any folder of the disk.
    const std::string programFolder = files::CurrentDirectory();
    if (!library::LiesBelow(path, programFolder, programFolder))
      Show(texts::kFolder + path + texts::kLibraryOutside, texts::kInformation,
           svc::kMbOk | svc::kMbIconInformation);
    else if (!files::RemoveFolder(path + "\\"))
      Show(texts::kCannotRemove + path + texts::kRemoveByHand, texts::kInformation,
           svc::kMbOk | svc::kMbIconInformation);
  }
  Fill();
}

void CDatumLibMang::OnOK() {
  CConfigFile registry;
  if (registry.Open(library::kRegistryFile) != 1) {
    ShowError(std::string(texts::kNoRegistry) + library::kRegistryFile);
    return;
  }
  // The count limits what is read back: after a cut from 5 libraries to 3, the loop below does not
  // touch the keys of rows 3 and 4, and Load does not reach them.
  registry.Set(library::kCountKey, scan::FormatLong(static_cast<long>(entries_.size())));
  registry.Set(library::kUseKey, scan::FormatLong(defaultIndex_));
  for (size_t i = 0; i < entries_.size(); ++i) {
    registry.Set(library::NameKey(static_cast<int>(i)), entries_[i].name);
    registry.Set(library::PathKey(static_cast<int>(i)), entries_[i].path);
  }
  if (registry.Save() != 1) {
    // The dialog stays open, so the edited table is kept for another try.
    ShowError(std::string(texts::kCannotSave) + library::kRegistryFile);
    return;
  }
  Wnd().EndDialog(ui::kResultOk);
}

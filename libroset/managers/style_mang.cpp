/*
 * Lists the style sheets of the style folder and lets the user copy one in or delete one. Scan
 * fills `styles_` once when the dialog opens; after that Add and Delete change the disk and the
 * table side by side, without a new scan. The style folder path is relative, so the current
 * directory has to stay the program folder.
 */
#include "libroset/managers/style_mang.h"

#include "files/files.h"
#include "libroset/libroset_texts.h"
#include "library/library_layout.h"
#include "library/recognition.h"
#include "text/gbk.h"

namespace texts = managers::texts;

namespace {

// The style sheets a table holds, as many as the manager window's.
constexpr size_t kMaxStyles = 100;

// The file name of a path: what follows its last backslash.
std::string FileName(const std::string& path) {
  // Steps by whole GBK characters, because the second byte of one can equal a backslash. For
  // "D:\\a\\b.xsl" `start` ends at 5, which leaves "b.xsl"; without a backslash the whole path is
  // returned.
  size_t start = 0;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i))
    if (path[i] == '\\') start = i + 1;
  return path.substr(start);
}

}  // namespace

CStyleMang::CStyleMang(const svc::Services& services) : CMangDialog(IDD_STYLE_MANG, services) {}

void CStyleMang::OnInitDialog() {
  SetOneColumn("", 150);
  // Must be set before Scan, which builds each entry's path from it.
  programFolder_ = files::CurrentDirectory();
  if (!Scan()) {
    ShowError(texts::kNoStyleFolder);
    Wnd().EndDialog(ui::kResultCancel);
    return;
  }
  Fill();
}

// Appends to `styles_` without clearing it, so it suits a single call. Style sheets beyond the
// first 100 are left out without a message.
bool CStyleMang::Scan() {
  std::vector<files::FolderEntry> entries;
  if (!files::ListFolder(library::kStyleFolder, entries)) return false;
  for (const files::FolderEntry& e : entries)
    if (library::IsStyleSheet(e.name, e.attributes) && styles_.size() < kMaxStyles)
      styles_.push_back({library::StyleName(e.name), library::StyleHref(programFolder_, e.name)});
  return true;
}

void CStyleMang::Fill() {
  std::vector<std::vector<std::string>> rows;
  for (const StyleEntry& s : styles_) rows.push_back({s.name});
  Wnd().SetListRows(IDC_MANG_LIST, rows);
}

void CStyleMang::OnCommand(int id, int code) {
  if (id == IDC_MANG_ADD)
    Add();
  else if (id == IDC_MANG_DELETE)
    Delete();
  else
    CMangDialog::OnCommand(id, code);
}

void CStyleMang::Add() {
  if (styles_.size() >= kMaxStyles) {
    ShowError(texts::kStylesFull);
    return;
  }
  std::string chosen;
  const bool picked =
      services_.prompts.OpenFile(Wnd().Native(), texts::kStyleFilter, texts::kStyleExtension, chosen);
  // Comes before the test of `picked`, so a cancelled file dialog also gets the directory
  // restored.
  files::ChangeDirectory(programFolder_);  // the file dialog may have moved it
  if (!picked) return;
  const std::string fileName = FileName(chosen);
  // Cuts at the last dot only: "blue.v2.xsl" is shown as "blue.v2". A name without a dot is kept
  // whole, since substr then takes everything.
  const StyleEntry style{fileName.substr(0, fileName.rfind('.')),
                         library::StyleHref(programFolder_, fileName)};
  // A style sheet of the same name is never replaced: cards shown with it would change.
  if (files::Exists(style.path) || !files::CopyFileTo(chosen, style.path)) {
    // Reached for a name already taken as well as for a failed copy; in both cases the table stays
    // unchanged.
    ShowError(texts::kCopyFile + chosen + texts::kCopyFileTo + style.path + texts::kCopyFileFailed);
    return;
  }
  styles_.push_back(style);
  Fill();
}

// The row leaves the table even when the file could not be removed; the user is told first.
void CStyleMang::Delete() {
  const int row = SelectedRow();
  if (row < 0) return;
  const std::string path = styles_[static_cast<size_t>(row)].path;
  if (!files::RemoveFile(path)) ShowError(texts::kCannotDeleteFile + path);
  styles_.erase(styles_.begin() + row);
  Fill();
}

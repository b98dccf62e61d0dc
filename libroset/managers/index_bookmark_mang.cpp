/*
 * Keeps a card list in memory while it is edited and writes it back through the shared card list
 * store. Load fills `entries_` and a second copy, `read_`, which Write hands over as the base for
 * telling the user's changes from another program's. Rows are shown in the order of `entries_`, so
 * a selected row is the index of its entry. Load, AddCardFile and Write leave the reason for a
 * failure in `error_`, and their callers in the window show it.
 */
#include "libroset/managers/index_bookmark_mang.h"

#include "config/line_reader.h"
#include "files/files.h"
#include "libroset/managers/card_list_store.h"
#include "libroset/managers/manager_texts.h"
#include "library/card_opening.h"
#include "library/folder_paths.h"

namespace texts = managers::texts;

CIndexBookmarkMang::CIndexBookmarkMang(const std::string& libraryRoot, const svc::Services& services)
    : CMangDialog(IDD_INDEX_BOOKMARK_MANG, services), xml_(services), root_(libraryRoot) {}

bool CIndexBookmarkMang::Load() {
  if (!managers::ReadCardList(xml_, listFile_, head_, entries_, error_)) return false;
  read_ = entries_;
  return true;
}

bool CIndexBookmarkMang::AddCardFile(const std::string& path) {
  const std::string lower = library::LowerCase(path);
  // The closing backslash of the root matters: it keeps `c:\lib2\a.xml` out of the library
  // `c:\lib\`.
  if (lower.compare(0, root_.size(), root_) != 0) {
    error_ = texts::kNotInLibrary;
    return false;
  }
  const files::File file = files::OpenForRead(path);
  if (!file) {
    error_ = texts::kCannotOpen + lower;
    return false;
  }
  LineReader reader(file.get());
  DatumRecord card;
  if (!xml_.ReadDatum(reader, card)) {
    error_ = texts::kNotACard;
    return false;
  }
  // The url is relative to the program folder, which the programs run in.
  const std::string programFolder = library::LowerCase(files::CurrentDirectory() + "\\");
  // With the programs in `c:\p`, the card `c:\p\lib\a.xml` is listed as `lib\a.xml`; a card
  // elsewhere keeps its full path, in lower case.
  const std::string url =
      lower.compare(0, programFolder.size(), programFolder) == 0 ? lower.substr(programFolder.size()) : lower;
  for (const LineIndexEntry& e : entries_)
    if (library::LowerCase(e.url) == url) {
      error_ = texts::kAlreadyListed;
      return false;
    }
  // The values fill the entry by position, so their order must follow its declaration.
  entries_.push_back({card.title, url, card.className, card.foundDate, card.keyword, card.source});
  return true;
}

bool CIndexBookmarkMang::Write() {
  if (!managers::WriteCardList(xml_, listFile_, read_, entries_, error_)) return false;
  // The list just written becomes the next base. With the old one, a card added, written and then
  // deleted would count as another program's addition and come back at the next write.
  read_ = entries_;
  return true;
}

void CIndexBookmarkMang::OnInitDialog() {
  SetOneColumn(texts::kCardsColumn, 320);
  Wnd().EnableItem(IDC_CARDS_EDIT, false);
  if (!Load()) {
    ShowError(error_);
    // Without a list that was read there is no base to merge against, so the dialog closes instead
    // of offering an empty list for editing.
    Wnd().EndDialog(ui::kResultCancel);
    return;
  }
  Fill();
}

void CIndexBookmarkMang::Fill() {
  std::vector<std::vector<std::string>> rows;
  for (const LineIndexEntry& e : entries_)
    rows.push_back(
        {e.name + "  (" + e.className + "," + e.keyword + "," + e.source + "," + e.url + "," + e.date + ")"});
  Wnd().SetListRows(IDC_MANG_LIST, rows);
}

void CIndexBookmarkMang::OnCommand(int id, int code) {
  switch (id) {
    case IDC_MANG_ADD:
      AddChosenFile();
      break;
    case IDC_MANG_DELETE:
      Delete();
      break;
    case IDC_CARDS_OPEN:
      OpenSelected();
      break;
    case IDC_MANG_UP:
      MoveSelected(entries_, -1);
      break;
    case IDC_MANG_DOWN:
      MoveSelected(entries_, +1);
      break;
    default:
      CMangDialog::OnCommand(id, code);
  }
}

void CIndexBookmarkMang::AddChosenFile() {
  // Taken before the file dialog opens, because AddCardFile cuts the current folder off the card's
  // path to make the url.
  const std::string programFolder = files::CurrentDirectory();
  std::string chosen;
  const bool picked =
      services_.prompts.OpenFile(Wnd().Native(), texts::kCardFilter, texts::kCardExtension, chosen);
  files::ChangeDirectory(programFolder);  // the file dialog may have moved it
  if (!picked) return;
  if (!AddCardFile(chosen)) {
    ShowError(error_);
    return;
  }
  Fill();
}

void CIndexBookmarkMang::Delete() {
  const int row = SelectedRow();
  if (row < 0) return;
  entries_.erase(entries_.begin() + row);
  Fill();
}

void CIndexBookmarkMang::OpenSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  const std::string& url = entries_[static_cast<size_t>(row)].url;
  // A list file may name any file; the shell would start a program as readily as show a card.
  if (!library::OpensAsDocument(url)) {
    ShowError(texts::kNotShown + url);
    return;
  }
  services_.shell.OpenMaximised(url);
}

void CIndexBookmarkMang::OnOK() {
  // After a failed write the dialog stays open with its entries, so OK can be pressed again.
  if (!Write()) {
    ShowError(error_);
    return;
  }
  Wnd().EndDialog(ui::kResultOk);
}

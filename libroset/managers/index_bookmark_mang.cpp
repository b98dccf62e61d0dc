#include "libroset/managers/index_bookmark_mang.h"

#include "config/line_reader.h"
#include "files/files.h"
#include "libroset/managers/manager_texts.h"
#include "library/card_opening.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"

namespace texts = managers::texts;

namespace {

bool SameEntries(const std::vector<LineIndexEntry>& a, const std::vector<LineIndexEntry>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const LineIndexEntry& x, const LineIndexEntry& y) {
    return x.name == y.name && x.url == y.url && x.className == y.className && x.date == y.date &&
           x.keyword == y.keyword && x.source == y.source;
  });
}

}  // namespace

CIndexBookmarkMang::CIndexBookmarkMang(const std::string& libraryFolder, const std::string& libraryRoot, List list,
                                       const svc::Services& services)
    : CMangDialog(IDD_INDEX_BOOKMARK_MANG, services),
      xml_(services),
      store_(xml_, libraryFolder, files::CurrentDirectory(), LineIndexHead{kManagerListTitle, kManagerListKeyword}),
      libraryFolder_(libraryFolder),
      root_(libraryRoot),
      list_(list) {}

std::string CIndexBookmarkMang::ListFile() const {
  return library::SettingsFolder(libraryFolder_) +
         (list_ == List::kLineIndex ? library::kLineIndexList : library::kBookmarkList);
}

bool CIndexBookmarkMang::Load() {
  entries_.clear();
  state_ = list_ == List::kLineIndex ? store_.ReadIndex(entries_) : store_.ReadBookmarks(entries_);
  if (state_ != library::ListState::kRead) {
    entries_.clear();
    error_ = state_ == library::ListState::kMissing ? texts::kCannotOpen + ListFile()
                                                    : texts::UnreadableCardList(ListFile());
    return false;
  }
  read_ = entries_;
  return true;
}

bool CIndexBookmarkMang::CardEntry(const std::string& path, LineIndexEntry& entry) {
  const std::string lower = library::LowerCase(path);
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
  const std::string url =
      lower.compare(0, programFolder.size(), programFolder) == 0 ? lower.substr(programFolder.size()) : lower;
  for (const LineIndexEntry& e : entries_)
    if (library::LowerCase(e.url) == url) {
      error_ = texts::kAlreadyListed;
      return false;
    }
  entry = {card.title, url, card.className, card.foundDate, card.keyword, card.source};
  return true;
}

bool CIndexBookmarkMang::AddCardFile(const std::string& path) {
  LineIndexEntry entry;
  if (!CardEntry(path, entry)) return false;
  entries_.push_back(entry);
  return true;
}

bool CIndexBookmarkMang::AddBookmark(const std::string& path) {
  LineIndexEntry entry;
  if (!Load() || !CardEntry(path, entry)) return false;
  const library::Result result = store_.AddBookmark(entry);
  if (!result) error_ = result.message;
  return static_cast<bool>(result);
}

bool CIndexBookmarkMang::Done(const library::Result& result) {
  if (!result) ShowError(result.message);
  return static_cast<bool>(result);
}

void CIndexBookmarkMang::OnInitDialog() {
  SetOneColumn(texts::kCardsColumn, 320);
  Wnd().EnableItem(IDC_CARDS_EDIT, false);
  if (!Load() && !OfferRebuild()) {
    if (state_ != library::ListState::kUnreadable || list_ != List::kLineIndex) ShowError(error_);
    Wnd().EndDialog(ui::kResultCancel);
    return;
  }
  Fill();
}

bool CIndexBookmarkMang::OfferRebuild() {
  if (state_ != library::ListState::kUnreadable || list_ != List::kLineIndex) return false;
  if (Show(error_ + texts::kOfferRebuild, texts::kQuestion, svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes)
    return false;
  std::string keptAs;
  if (!Done(store_.RebuildIndex(keptAs))) return false;
  Show(texts::IndexRebuilt(keptAs), texts::kInformation, svc::kMbOk | svc::kMbIconInformation);
  if (Load()) return true;
  ShowError(error_);
  return false;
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
  // A list left as it was read is not written.
  if (!SameEntries(read_, entries_) &&
      !Done(list_ == List::kLineIndex ? store_.ApplyIndexTable(read_, entries_)
                                      : store_.ApplyBookmarkTable(read_, entries_)))
    return;
  Wnd().EndDialog(ui::kResultOk);
}

#include "libroset/librarian_dlg.h"

#include <algorithm>

#include "config/config_file.h"
#include "config/line_reader.h"
#include "files/files.h"
#include "library/library_layout.h"
#include "library/list_keys.h"
#include "library/recognition.h"
#include "libroset/card_browser.h"
#include "libroset/card_names.h"
#include "libroset/lib_paths.h"
#include "libroset/libroset_ids.h"
#include "libroset/managers/folder_copy.h"
#include "libroset/start_card.h"
#include "ui/dpi.h"
#include "ui/unsaved.h"

namespace texts = lib::texts;

namespace {

// A file name is cut at the first place this occurs: the part from there on is the ending that is
// kept when the title changes.
constexpr const char* kCardMark = ".datum.";

}  // namespace

bool lib::operator==(const CardForm& a, const CardForm& b) {
  return a.title == b.title && a.keyword == b.keyword && a.className == b.className && a.source == b.source &&
         a.style == b.style && a.fileName == b.fileName && a.content == b.content;
}

CLibrarianDlg::CLibrarianDlg(const svc::Services& services, ui::ModelessMaker& modeless,
                             lib::LibrarianPort& port, lib::Managers& managers)
    : ui::Dialog(IDD_LIBRARIAN), services_(services), modeless_(modeless), port_(port), managers_(managers),
      xml_(services) {}

void CLibrarianDlg::OnInitDialog() {
  popupMade_ = modeless_.Create(popup_, Wnd().Native());
  programFolder_ = files::CurrentDirectory();
  schemaPath_ = library::SchemaPath(programFolder_);
  // The save button's text is the window's, with the mark it gets while the form is edited.
  Wnd().SetItemText(IDC_LIB_SAVE, ui::WithUnsavedMark(texts::kSaveButton, markShown_));
  Wnd().SetTimer(kStartTimer, 10);
}

void CLibrarianDlg::OnTimer(int id) {
  if (id != kStartTimer) return;
  Wnd().KillTimer(kStartTimer);
  // A tick that still arrives after the timer was stopped must not start everything a second time.
  if (started_) return;
  started_ = true;
  StartUp();
}

// ---- Start-up and the lists ----

void CLibrarianDlg::StartUp() {
  Step(texts::kReadingRegistry, &CLibrarianDlg::ReadRegistry, texts::kRegistryFailed);
  if (libraries_.empty()) {
    // Nothing to scan: the window stays, with an empty tree, and offers the library manager.
    Step(texts::kScanningStyles, &CLibrarianDlg::ScanStyles, texts::kStylesFailed);
    HidePopup();
    OfferLibraryManager();
    return;
  }
  const bool startCardFound = !startCard_.empty() && UseLibraryOfStartCard();
  // A library that cannot be shown leaves the tree empty; the window stays, its managers at hand.
  const bool loaded = LoadLibraryInUse();
  Step(texts::kScanningStyles, &CLibrarianDlg::ScanStyles, texts::kStylesFailed);
  HidePopup();
  if (loaded && !startCard_.empty()) ShowStartCard(startCardFound);
}

bool CLibrarianDlg::UseLibraryOfStartCard() {
  std::vector<std::string> paths;
  for (const lib::LibraryEntry& l : libraries_) paths.push_back(l.path);
  const int holding = lib::LibraryHolding(paths, currentLibrary_, startCard_, programFolder_);
  // No library holds the card: the library chosen by the registry stays in use.
  if (holding < 0) return false;
  currentLibrary_ = holding;
  Wnd().SetListSelection(IDC_LIB_LIBRARY, currentLibrary_);
  Wnd().SetItemText(IDC_LIB_PATH, libraries_[static_cast<size_t>(currentLibrary_)].path);
  return true;
}

void CLibrarianDlg::ShowStartCard(bool libraryFound) {
  if (!libraryFound) {
    Message(texts::CardInNoLibrary(startCard_), texts::kInformation, svc::kMbIconInformation);
    return;
  }
  const size_t found = scan_.FindCard(startCard_, programFolder_);
  if (found == scan_.EndIndex()) {
    Message(texts::CantOpenCard(startCard_), texts::kError, svc::kMbIconError);
    return;
  }
  cursor_ = found;
  SelectCursor();
  if (!OpenCard(scan_[cursor_].path)) {
    cursor_ = 0;  // the form holds no card: the cursor names none either
    SelectCursor();
    return;
  }
  // The card asked for is the one to see: its tree item shows as selected only in a focused tree.
  Wnd().FocusItem(IDC_LIB_TREE);
}

bool CLibrarianDlg::LoadLibraryInUse() {
  UseLibrary(Wnd().ItemText(IDC_LIB_PATH));
  if (folderInUse_.empty()) {
    HidePopup();
    if (Message(texts::EmptyLibraryPath(libraries_[static_cast<size_t>(currentLibrary_)].name), texts::kQuestion,
                svc::kMbYesNo | svc::kMbIconQuestion) == svc::kIdYes)
      ManageLibraries();
    return false;
  }
  // Taken before anything is read: whatever changes later changes it again.
  stamp_ = store_->Stamp();
  if (!Step(texts::kScanningLibrary, &CLibrarianDlg::Rescan, texts::kScanFailed) && !RepairLibraryFolder())
    return false;
  cursor_ = 0;
  SelectCursor();
  // A list that cannot be read stays empty in its drop-down; the tree is there.
  ReadList(texts::kReadingClasses, &CLibrarianDlg::ReadClasses, texts::kClassesFailed, library::kClassList);
  ReadList(texts::kReadingSources, &CLibrarianDlg::ReadSources, texts::kSourcesFailed, library::kSourceList);
  return true;
}

bool CLibrarianDlg::RepairLibraryFolder() {
  if (Message(texts::OfferFolderFromTemplate(folderInUse_, library::kTemplateFolder), texts::kQuestion,
              svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes)
    return false;
  if (!files::CreateFolder(folderInUse_) ||
      !managers::CopyFolderTree(services_.prompts, library::kTemplateFolder, folderInUse_)) {
    Message(texts::CantRepair(folderInUse_), texts::kError, svc::kMbIconError);
    return false;
  }
  return Step(texts::kScanningLibrary, &CLibrarianDlg::Rescan, texts::kScanFailed);
}

bool CLibrarianDlg::ReadList(const char* progress, bool (CLibrarianDlg::*read)(), const texts::Failure& failure,
                             const char* name) {
  if (Step(progress, read, failure)) return true;
  const std::string path = ListFile(name);
  if (files::Exists(path) ||
      Message(texts::OfferListFromTemplate(path, library::kTemplateFolder), texts::kQuestion,
              svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes)
    return false;
  if (!files::CopyFileTo(library::SettingsFolder(library::kTemplateFolder) + name, path)) {
    Message(texts::CantRepair(path), texts::kError, svc::kMbIconError);
    return false;
  }
  return Step(progress, read, failure);
}

// Runs one reading method behind the progress popup. A method that returns false must have set
// error_, because Fail appends it to the message. On success the popup stays up for a following
// step, and the caller hides it after the last one.
bool CLibrarianDlg::Step(const char* progress, bool (CLibrarianDlg::*read)(), const texts::Failure& failure) {
  ShowProgress(progress);
  if ((this->*read)()) return true;
  Fail(failure);
  return false;
}

void CLibrarianDlg::Fail(const texts::Failure& failure) {
  if (popupMade_) popup_.SetText(failure.popup);
  services_.clock.Sleep(1000);
  HidePopup();
  // The window stays: what could not be read is empty, and the managers can repair it.
  Message(failure.prefix + error_, texts::kError, svc::kMbIconError);
}

void CLibrarianDlg::OfferLibraryManager() {
  if (Message(texts::kNoLibrary, texts::kQuestion, svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes) return;
  ManageLibraries();
}

bool CLibrarianDlg::ReadRegistry() {
  lib::LibraryRegistry registry = lib::ReadLibraryRegistry();
  libraries_ = std::move(registry.libraries);
  currentLibrary_ = registry.inUse;
  std::vector<std::string> names;
  for (const lib::LibraryEntry& l : libraries_) names.push_back(l.name);
  Wnd().SetListItems(IDC_LIB_LIBRARY, names);
  // Below 0 no library is in use, and the value must not be used as an index into libraries_.
  if (currentLibrary_ < 0) {
    Wnd().SetItemText(IDC_LIB_PATH, "");
    return true;
  }
  Wnd().SetListSelection(IDC_LIB_LIBRARY, currentLibrary_);
  Wnd().SetItemText(IDC_LIB_PATH, libraries_[static_cast<size_t>(currentLibrary_)].path);
  return true;
}

bool CLibrarianDlg::ReadClasses() {
  classes_.clear();
  const std::string path = ListFile(library::kClassList);
  CConfigFile list;
  if (list.Open(path) != 1) {
    error_ = texts::NoListFile(path);
    FillSorted(IDC_LIB_CLASS, {}, shownClasses_);
    return false;
  }
  classes_ = library::ReadClassList(list);
  std::vector<std::string> names;
  for (const lib::ClassEntry& c : classes_) names.push_back(c.name);
  FillSorted(IDC_LIB_CLASS, names, shownClasses_);
  return true;
}

bool CLibrarianDlg::ReadSources() {
  sources_.clear();
  const std::string path = ListFile(library::kSourceList);
  CConfigFile list;
  if (list.Open(path) != 1) {
    error_ = texts::NoListFile(path);
    FillSorted(IDC_LIB_SOURCE, {}, shownSources_);
    return false;
  }
  sources_ = library::ReadSourceList(list);
  FillSorted(IDC_LIB_SOURCE, sources_, shownSources_);
  return true;
}

bool CLibrarianDlg::ScanStyles() {
  styles_.clear();
  std::vector<files::FolderEntry> entries;
  if (!files::ListFolder(library::kStyleFolder, entries)) {
    error_ = texts::kNoStyleFolder;
    FillSorted(IDC_LIB_STYLE, {}, shownStyles_);
    return false;
  }
  std::vector<std::string> names;
  for (const files::FolderEntry& e : entries) {
    if (!library::IsStyleSheet(e.name, e.attributes)) continue;
    styles_.push_back({library::StyleName(e.name), library::StyleHref(programFolder_, e.name)});
    names.push_back(styles_.back().name);
  }
  FillSorted(IDC_LIB_STYLE, names, shownStyles_);
  return true;
}

// Starts on the folder that start-up is expected to need, so that Rescan may find the walk already
// made. It runs before the dialog does, so it reads the registry and the current directory itself:
// libraries_ and programFolder_ are not filled yet.
void CLibrarianDlg::ScanAheadOfStart() {
  scanAhead_.Start(lib::StartFolder(lib::ReadLibraryRegistry(), startCard_, files::CurrentDirectory()));
}

bool CLibrarianDlg::Rescan() {
  if (folderInUse_.empty()) {
    error_ = texts::kEmptyPath;
    return false;
  }
  std::optional<lib::ScanWalk> walk = scanAhead_.Take(folderInUse_);
  if (!walk) walk = lib::WalkLibraryFolder(folderInUse_, scan_.size());
  const lib::ScanEntry atCursor = scan_[cursor_];
  const bool scanned = scan_.Take(std::move(*walk), port_, error_);
  // The cursor stays on its entry; one that is gone leaves it where the entry stood.
  const size_t same = scan_.FindSame(atCursor);
  cursor_ = same != scan_.EndIndex() || atCursor.IsEndMarker() ? same : std::min(cursor_, scan_.EndIndex());
  return scanned;
}

void CLibrarianDlg::UseLibrary(const std::string& path) {
  // An empty path would name the root of the drive.
  folderInUse_ = path.empty() ? std::string() : lib::FolderInUse(path);
  store_.reset();
  if (folderInUse_.empty()) return;
  store_ = std::make_unique<library::LibraryStore>(xml_, folderInUse_, programFolder_,
                                                   LineIndexHead{kManagerListTitle, kManagerListKeyword});
}

void CLibrarianDlg::OnActivated() {
  // A box of the window's own that closes activates it again: the step that asked goes on first.
  if (started_ && !ended_ && asking_ == 0) TakeInChanges();
}

void CLibrarianDlg::TakeInChanges() {
  if (!store_ || ended_) return;
  const library::LibraryStamp now = store_->Stamp();
  // A card written again in place changes no list: its own stamp tells.
  const bool cardChanged = !formCard_.empty() && library::LibraryStore::CardStamp(formCard_) != cardStamp_;
  if (now == stamp_ && !cardChanged) return;
  // The cards that carry the form's number before the rescan: one that is new after it is the
  // form's card, renamed by another program.
  const std::vector<std::string> numbered = CardsNumberedAs(formCard_);
  if (now != stamp_ || !files::Exists(formCard_)) {
    stamp_ = now;
    // A list that cannot be read now keeps the drop-down's field as it is; the start-up told why.
    ReadClasses();
    ReadSources();
    Rescan();
    SelectCursor();
  }
  FollowFormCard(numbered);
}

std::vector<std::string> CLibrarianDlg::CardsNumberedAs(const std::string& card) const {
  std::vector<std::string> cards;
  const size_t mark = card.find(kCardMark);
  if (mark == std::string::npos) return cards;
  const std::string ending = lib::LowerCase(card.substr(mark));
  for (size_t i = 0; i < scan_.EndIndex(); ++i) {
    const std::string& path = scan_[i].path;
    if (!scan_[i].IsFolder() && path.size() >= ending.size() &&
        lib::LowerCase(path.substr(path.size() - ending.size())) == ending)
      cards.push_back(path);
  }
  return cards;
}

void CLibrarianDlg::FollowFormCard(const std::vector<std::string>& numberedBefore) {
  if (formCard_.empty()) return;
  if (files::Exists(formCard_)) {
    if (library::LibraryStore::CardStamp(formCard_) == cardStamp_) return;
    // Shown as it is now, with the edits made meanwhile. A card that no longer reads keeps the form
    // as it was.
    OpenCard(formCard_, Unsaved());
    return;
  }
  std::vector<std::string> moved;
  for (const std::string& card : CardsNumberedAs(formCard_))
    if (std::none_of(numberedBefore.begin(), numberedBefore.end(),
                     [&](const std::string& b) { return lib::SameFile(b, card); }))
      moved.push_back(card);
  if (moved.size() == 1) {
    FollowMove(moved[0]);
    return;
  }
  // Removed: said once, and whatever was typed stays, to be saved as a new card.
  const std::string gone = formCard_;
  const bool unsaved = Unsaved();
  if (unsaved) {
    formCard_.clear();
    formNew_ = true;
    cursor_ = scan_.EndIndex();
    port_.SelectTreeItem(nullptr);
    ShowUnsavedMark();
  } else {
    ShowNoCard();
  }
  Message(texts::CardGoneElsewhere(gone), texts::kInformation, svc::kMbIconInformation);
  // An unedited card gives way to the entry that took its place.
  if (!unsaved && scan_.EndIndex() > 0) StepTo(std::min(cursor_, scan_.EndIndex() - 1));
}

void CLibrarianDlg::FollowMove(const std::string& moved) {
  const size_t entry = scan_.FindCard(moved, programFolder_);
  if (entry != scan_.EndIndex()) cursor_ = entry;
  SelectCursor();
  // The edits stay, over the card as it is under its new name, where Save writes them.
  OpenCard(moved, Unsaved());
}

void CLibrarianDlg::ShowProgress(const std::string& text) {
  if (!popupMade_) return;
  popup_.SetText(text);
  // The offsets are scaled for the screen's density as client coordinates; ClientToScreen then
  // changes them in place to the screen coordinates the popup is shown at.
  int x = ui::Scaled(Wnd(), kPopupX), y = ui::Scaled(Wnd(), kPopupY);
  port_.ClientToScreen(x, y);
  popup_.Show(x, y, true);
}

void CLibrarianDlg::HidePopup() {
  if (popupMade_) popup_.Hide();
}

void CLibrarianDlg::Exit() {
  if (!ended_ && MayLeaveCard()) Close();
}

bool CLibrarianDlg::OnQueryEndSession() {
  if (ended_ || !Unsaved()) return true;
  nobodyToAsk_ = true;
  const bool saved = Save();
  nobodyToAsk_ = false;
  return saved;
}

bool CLibrarianDlg::OnKeyBeforeDispatch(int key, bool isCharacter) {
  if (!isCharacter || key != kCtrlS || ended_) return false;
  // The focus leaves a title or class being typed first, so that the file name follows them as
  // it does for a click on "保  存".
  FocusText();
  Save();
  return true;
}

void CLibrarianDlg::FocusText() {
  // Focusing a text box selects all of it, which the next key typed would replace.
  int start = 0, end = 0;
  Wnd().GetSelection(IDC_LIB_CONTENT, start, end);
  Wnd().FocusItem(IDC_LIB_CONTENT);
  Wnd().SetSelection(IDC_LIB_CONTENT, start, end);
}

void CLibrarianDlg::Close() {
  // A second call does nothing. OnCommand looks at the same flag, so notifications sent while the
  // window closes are ignored.
  if (ended_) return;
  ended_ = true;
  Wnd().KillTimer(kStartTimer);
  if (popupMade_) modeless_.Destroy(popup_);
  // Keeps later ShowProgress and HidePopup calls away from the destroyed popup.
  popupMade_ = false;
  Wnd().EndDialog(ui::kResultOk);
}

// ---- Events ----

void CLibrarianDlg::OnCommand(int id, int code) {
  if (ended_) return;
  switch (id) {
    case IDC_LIB_LIBRARY:
      if (code != kComboSelChange) return;
      if (Wnd().ListSelection(IDC_LIB_LIBRARY) < 0) return;
      if (!MayLeaveCard()) {
        Wnd().SetListSelection(IDC_LIB_LIBRARY, currentLibrary_);
        return;
      }
      if (ended_) return;
      ShowNoCard();  // the card belongs to the library left
      currentLibrary_ = Wnd().ListSelection(IDC_LIB_LIBRARY);
      Wnd().SetItemText(IDC_LIB_PATH, libraries_[static_cast<size_t>(currentLibrary_)].path);
      UseLibrary(libraries_[static_cast<size_t>(currentLibrary_)].path);
      if (store_) stamp_ = store_->Stamp();
      if (!Step(texts::kRescanning, &CLibrarianDlg::Rescan, texts::kScanFailed)) return;
      HidePopup();
      cursor_ = 0;
      SelectCursor();
      ShowUnsavedMark();
      return;
    case IDC_LIB_TITLE:
    case IDC_LIB_KEYWORD:
    case IDC_LIB_FILE_NAME:
    case IDC_LIB_CONTENT:
      if (id == IDC_LIB_TITLE && code == kEditKillFocus) FileNameFollowsTitle();
      if (code == kEditChange) ShowUnsavedMark();
      return;
    case IDC_LIB_CLASS:
    case IDC_LIB_SOURCE:
    case IDC_LIB_STYLE:
      if (id == IDC_LIB_CLASS && code == kComboKillFocus) FileNameFollowsTitle();
      if (code == kComboEditChange) ShowUnsavedMark();
      if (code == kComboSelChange) ShowUnsavedMark(id);
      return;
    default:
      break;
  }
  if (code != 0) return;  // the buttons' clicks
  switch (id) {
    case IDC_LIB_MANAGE_LIBRARIES: ManageLibraries(); break;
    case IDC_LIB_MANAGE_INDEX: ManageCardList(&lib::Managers::EditLineIndex); break;
    case IDC_LIB_MANAGE_BOOKMARKS: ManageCardList(&lib::Managers::EditBookmarks); break;
    case IDC_LIB_VIEW_LIBRARY:
      if (HasLibrary()) lib::OpenLibraryView(services_, folderInUse_);
      break;
    case IDC_LIB_SAVE:
      if (Save()) FocusText();
      break;
    case IDC_LIB_ADD_BOOKMARK: AddBookmark(); break;
    case IDC_LIB_PREVIOUS: Previous(); break;
    case IDC_LIB_NEXT: Next(); break;
    case IDC_LIB_VIEW_CARD:
      if (CursorOnCard()) lib::OpenCardInBrowser(services_, Wnd().Native(), folderInUse_, scan_[cursor_].path);
      break;
    case IDC_LIB_MANAGE_CLASSES: ManageClasses(); break;
    case IDC_LIB_MANAGE_SOURCES: ManageSources(); break;
    case IDC_LIB_MANAGE_STYLES: ManageStyles(); break;
    case IDC_LIB_BROWSE: BrowseFileName(); break;
    case IDC_LIB_NEW_CARD: NewCard(); break;
    case IDC_LIB_DELETE_CARD: DeleteCard(); break;
    default: ui::Dialog::OnCommand(id, code); break;
  }
}

void CLibrarianDlg::OnTreeDoubleClick() { StepToSelection(); }

void CLibrarianDlg::OnTreeSelectionChanged() { StepToSelection(); }

void CLibrarianDlg::StepToSelection() {
  if (ended_) return;
  const lib::TreeItem selected = port_.SelectedTreeItem();
  if (!selected || scan_.Find(selected) == scan_.EndIndex()) return;
  // The entry chosen, found again once what changed meanwhile is taken in (the rescan selects the
  // cursor's item again); one that is gone is stepped to no more.
  const lib::ScanEntry chosen = scan_[scan_.Find(selected)];
  TakeInChanges();
  const size_t found = scan_.FindSame(chosen);
  if (found == scan_.EndIndex()) return;
  // The entry the form shows already: the click that selected it opened it.
  if (found == cursor_ && (scan_[found].IsFolder() || lib::SameFile(scan_[found].path, formCard_))) return;
  StepTo(found);
}

// Tree items below a folder are made on demand: here when the user unfolds it, and through Reveal
// when SelectCursor needs one of them.
void CLibrarianDlg::OnTreeUnfolding(lib::TreeItem item) {
  const size_t found = scan_.Find(item);
  if (found != scan_.EndIndex()) scan_.Unfold(found, port_);
}

// ---- The card ----

bool CLibrarianDlg::CursorOnCard() const {
  // The end marker can be under the cursor too, for example in an empty library, and it has no
  // file to show.
  return !scan_[cursor_].IsFolder() && !scan_[cursor_].IsEndMarker();
}

void CLibrarianDlg::SelectCursor() {
  scan_.Reveal(cursor_, port_);  // its folder unfolds first: the item to select is made there
  if (scan_[cursor_].item) port_.SelectTreeItem(scan_[cursor_].item);
}

void CLibrarianDlg::StepTo(size_t index) {
  // A class folder opens nothing: the form keeps its card, to be saved as ever.
  const lib::ScanEntry target = scan_[index];
  const bool opens = !target.IsFolder() && !target.IsEndMarker();
  if (opens && !MayLeaveCard()) {
    if (!ended_) SelectCursor();  // the tree shows again the card the form holds
    return;
  }
  if (ended_) return;
  // A save on the way may have rescanned the library: the entry is found again.
  const size_t found = scan_.FindSame(target);
  if (found == scan_.EndIndex() && !target.IsEndMarker()) {
    SelectCursor();
    return;
  }
  const size_t before = cursor_;
  cursor_ = found;
  SelectCursor();
  if (opens && !OpenCard(scan_[cursor_].path)) {
    cursor_ = before;  // the form still holds its card: the cursor names it again
    SelectCursor();
  }
}

bool CLibrarianDlg::FormHoldsCard() const {
  return !formCard_.empty() || formNew_ || scan_[cursor_].IsEndMarker();
}

std::string CLibrarianDlg::ClassAt(size_t index) const {
  const lib::ScanEntry& e = scan_[index];
  const size_t folder = e.IsFolder() ? index : e.parent;
  if (folder == lib::ScanEntry::kTop || e.IsEndMarker()) return "";
  const std::string& path = scan_[folder].folder;  // the library folder in use, the class, "\\"
  return path.substr(folderInUse_.size(), path.size() - folderInUse_.size() - 1);
}

void CLibrarianDlg::NewCard() {
  if (!HasLibrary() || ended_) return;
  TakeInChanges();
  if (!MayLeaveCard() || ended_) return;
  lib::CardForm form;
  form.className = ClassAt(cursor_);
  const std::string folder = form.className.empty() ? folderInUse_ : folderInUse_ + form.className + "\\";
  long number = 0;
  library::Result taken = store_->TakeCardNumber(folder, number);
  if (taken.outcome == library::Outcome::kUnreadable) taken = store_->TakeUnlistedCardNumber(folder, number);
  if (!Done(taken)) return;
  form.fileName = folder + library::CardFileName("", number);
  ShowNoCard();
  ShowForm(form);
  loaded_ = FormOnScreen();  // nothing typed yet: leaving it asks nothing
  formNew_ = true;
  // The tree selects nothing: the card is in none of its items until it is saved.
  cursor_ = scan_.EndIndex();
  port_.SelectTreeItem(nullptr);
  ShowUnsavedMark();
  Wnd().FocusItem(IDC_LIB_TITLE);
}

void CLibrarianDlg::DeleteCard() {
  if (!HasLibrary() || ended_) return;
  TakeInChanges();
  if (formCard_.empty()) return;
  const std::string card = formCard_;
  if (Message(texts::DeleteCardQuestion(loaded_.title, card), texts::kQuestion,
              svc::kMbYesNo | svc::kMbIconQuestion | svc::kMbDefaultSecond) != svc::kIdYes)
    return;
  // Its neighbours, found again after the rescan: the entry after it, else the one before.
  const size_t at = scan_.FindCard(card, programFolder_);
  const bool inTree = at != scan_.EndIndex();
  const lib::ScanEntry after = inTree ? scan_[at + 1] : scan_[scan_.EndIndex()];
  const lib::ScanEntry before = inTree && at > 0 ? scan_[at - 1] : scan_[scan_.EndIndex()];
  if (!Done(store_->RemoveCard(card))) return;
  ShowNoCard();
  TakeInChanges();
  if (!inTree) return;
  size_t next = scan_.FindSame(after);
  if (next == scan_.EndIndex()) next = scan_.FindSame(before);
  if (next == scan_.EndIndex()) {
    cursor_ = next;  // the library has no entry left
    return;
  }
  StepTo(next);
}

bool CLibrarianDlg::Unsaved(int choosing) const { return FormHoldsCard() && FormOnScreen(choosing) != loaded_; }

void CLibrarianDlg::ShowNoCard() {
  ShowForm(lib::CardForm());
  loaded_ = FormOnScreen();
  formCard_.clear();
  formNew_ = false;
  card_ = DatumRecord();
  ShowUnsavedMark();
}

bool CLibrarianDlg::MayLeaveCard() {
  if (!Unsaved()) return true;
  const std::string title = Wnd().ItemText(IDC_LIB_TITLE);
  switch (Message(ui::SaveChangesQuestion(title.empty() ? texts::kNewCard : title), texts::kQuestion,
                  ui::kSaveChangesStyle)) {
    case svc::kIdYes:
      return Save();
    case svc::kIdNo:
      ShowForm(loaded_);
      ShowUnsavedMark();
      return true;
    default:
      return false;
  }
}

lib::CardForm CLibrarianDlg::FormOnScreen(int choosing) const {
  lib::CardForm form;
  form.title = Wnd().ItemText(IDC_LIB_TITLE);
  form.keyword = Wnd().ItemText(IDC_LIB_KEYWORD);
  form.className = ChoiceText(IDC_LIB_CLASS, shownClasses_, choosing);
  form.source = ChoiceText(IDC_LIB_SOURCE, shownSources_, choosing);
  form.style = ChoiceText(IDC_LIB_STYLE, shownStyles_, choosing);
  form.fileName = Wnd().ItemText(IDC_LIB_FILE_NAME);
  form.content = Wnd().ItemText(IDC_LIB_CONTENT);
  return form;
}

void CLibrarianDlg::ShowForm(const lib::CardForm& form) {
  filling_ = true;
  Wnd().SetItemText(IDC_LIB_TITLE, form.title);
  Wnd().SetItemText(IDC_LIB_KEYWORD, form.keyword);
  ShowChoice(IDC_LIB_CLASS, shownClasses_, form.className);
  ShowChoice(IDC_LIB_SOURCE, shownSources_, form.source);
  ShowChoice(IDC_LIB_STYLE, shownStyles_, form.style);
  Wnd().SetItemText(IDC_LIB_FILE_NAME, form.fileName);
  Wnd().SetItemText(IDC_LIB_CONTENT, form.content);
  filling_ = false;
}

void CLibrarianDlg::ShowUnsavedMark(int choosing) {
  if (filling_) return;
  const bool unsaved = Unsaved(choosing);
  if (unsaved == markShown_) return;
  markShown_ = unsaved;
  Wnd().SetItemText(IDC_LIB_SAVE, ui::WithUnsavedMark(texts::kSaveButton, unsaved));
}

bool CLibrarianDlg::OpenCard(const std::string& path, bool keepEdits) {
  const std::uint64_t stamp = library::LibraryStore::CardStamp(path);
  files::File file = files::OpenForRead(path);
  if (!file) {
    Message(texts::CantOpenCard(path), texts::kError, svc::kMbIconError);
    return false;
  }
  DatumRecord card;
  LineReader reader(file.get());
  if (!xml_.ReadDatum(reader, card)) {
    Message(texts::CardUnreadable(path), texts::kError, svc::kMbIconError);
    return false;
  }
  const lib::CardForm typed = FormOnScreen(), before = loaded_;
  card_ = card;
  const size_t entry = scan_.FindCard(path, programFolder_);
  if (entry != scan_.EndIndex()) scan_[entry].foundDate = card_.foundDate;
  // A class or source that the lists do not hold shows in the field as the card has it: an empty
  // field would move the card to the library folder and lose its class at the next save.
  lib::CardForm form;
  form.title = card_.title;
  form.keyword = card_.keyword;
  form.className = card_.className;
  form.source = card_.source;
  for (const lib::StyleEntry& s : styles_)
    if (form.style.empty() && lib::SameFile(s.path, card_.styleSheet)) form.style = s.name;
  form.fileName = path;
  form.content = card_.content;
  ShowForm(form);
  // What the window shows is the card as it is: filling the form is no edit.
  loaded_ = FormOnScreen();
  if (keepEdits) {
    // Over the card as another program wrote it: a field the user changed keeps what was typed.
    lib::CardForm merged = loaded_;
    for (std::string lib::CardForm::*field : {&lib::CardForm::title, &lib::CardForm::keyword, &lib::CardForm::className,
                                              &lib::CardForm::source, &lib::CardForm::style, &lib::CardForm::fileName,
                                              &lib::CardForm::content})
      if (typed.*field != before.*field) merged.*field = typed.*field;
    ShowForm(merged);
  }
  formCard_ = path;
  formNew_ = false;
  cardStamp_ = stamp;
  ShowUnsavedMark();
  return true;
}

void CLibrarianDlg::Previous() {
  TakeInChanges();
  for (size_t i = cursor_; i > 0;) {
    --i;
    if (!scan_[i].IsFolder() || i == 0) {
      StepTo(i);
      return;
    }
  }
}

void CLibrarianDlg::Next() {
  TakeInChanges();
  const size_t last = scan_.EndIndex();  // the walk stops before the end marker
  if (cursor_ + 1 >= last) return;
  for (size_t i = cursor_ + 1; i < last; ++i) {
    if (!scan_[i].IsFolder() || i + 1 == last) {
      StepTo(i);
      return;
    }
  }
}

// Rebuilds the name field from folder, class, title and the old ending: in class "C", the title
// "New" turns "Lib\C\Old.datum.x" into "Lib\C\New.datum.x". This changes the field alone; files
// are touched in Save.
void CLibrarianDlg::FileNameFollowsTitle() {
  const std::string old = Wnd().ItemText(IDC_LIB_FILE_NAME);
  const size_t mark = old.find(kCardMark);
  // Without the mark there is no ending to carry over, and the name stays as typed.
  if (mark == std::string::npos) return;
  const std::string className = Wnd().ItemText(IDC_LIB_CLASS);
  // A card without a class lies in the library folder itself.
  const std::string folder = className.empty() ? folderInUse_ : folderInUse_ + className + "\\";
  Wnd().SetItemText(IDC_LIB_FILE_NAME, folder + Wnd().ItemText(IDC_LIB_TITLE) + old.substr(mark));
}

void CLibrarianDlg::BrowseFileName() {
  std::string path = Wnd().ItemText(IDC_LIB_FILE_NAME);
  const size_t mark = path.find(kCardMark);
  if (mark == std::string::npos) return;
  const std::string ending = path.substr(mark);
  const bool chosen = port_.ChooseSaveName(texts::kSaveNameFilter, ending, path);
  // A save dialog can change the current directory, even when it is cancelled, so it is restored
  // before the result is looked at.
  files::ChangeDirectory(programFolder_);
  if (!chosen) return;
  // A name chosen without the mark gets the old ending; one that contains it is taken as it is.
  if (path.find(kCardMark) == std::string::npos) path += ending;
  Wnd().SetItemText(IDC_LIB_FILE_NAME, path);
}

bool CLibrarianDlg::Save() {
  TakeInChanges();  // a card removed meanwhile is saved as a new one
  if (!FormHoldsCard() || !store_) return false;
  const std::string target = Wnd().ItemText(IDC_LIB_FILE_NAME);
  const std::string title = Wnd().ItemText(IDC_LIB_TITLE);
  // Nothing is written under a name Windows refuses or outside the library; the form keeps what
  // was typed.
  const std::string fault =
      lib::CardSaveFault(title, Wnd().ItemText(IDC_LIB_CLASS), target, folderInUse_, programFolder_);
  if (!fault.empty()) {
    Message(fault, texts::kError, svc::kMbIconError);
    return false;
  }
  if (target.empty()) {
    Message(std::string(texts::kSaveFailed) + texts::CantWrite(target), texts::kError, svc::kMbIconError);
    return false;
  }
  // The card's own file is its own, whatever its spelling; another card is replaced only when the
  // user wants it, and then goes to the trash folder first.
  const bool replaces = !lib::SameFile(target, formCard_) && files::Exists(target);
  if (replaces && Message(texts::ReplaceOtherCard(target), texts::kQuestion,
                          svc::kMbYesNo | svc::kMbIconQuestion | svc::kMbDefaultSecond) != svc::kIdYes)
    return false;

  card_.title = title;
  card_.className = Wnd().ItemText(IDC_LIB_CLASS);
  card_.content = Wnd().ItemText(IDC_LIB_CONTENT);
  card_.source = Wnd().ItemText(IDC_LIB_SOURCE);
  card_.keyword = Wnd().ItemText(IDC_LIB_KEYWORD);
  const int style = Wnd().ListSelection(IDC_LIB_STYLE);
  card_.styleSheet = library::StyleHref(programFolder_, library::kDefaultStyle);
  if (style >= 0 && static_cast<size_t>(style) < shownStyles_.size())
    for (const lib::StyleEntry& s : styles_)
      if (s.name == shownStyles_[static_cast<size_t>(style)]) card_.styleSheet = s.path;
  card_.schema = schemaPath_;
  std::string bytes;
  xml_.WriteDatumRecord(bytes, card_);
  if (replaces && !Done(store_->RemoveCard(target), texts::kSaveFailed)) return false;
  library::Result written = WriteCard(target, bytes);
  // An index that cannot be read is left as it is; a card that keeps its file, or a new one, is
  // written all the same, for the index built again from the cards to list it. A move is not made.
  const bool unlisted =
      written.outcome == library::Outcome::kUnreadable && (formCard_.empty() || lib::SameFile(target, formCard_));
  if (unlisted) written = store_->WriteUnlistedCard(target, bytes);
  if (!Done(written, texts::kSaveFailed)) return false;
  const bool moved = !lib::SameFile(target, formCard_);
  formCard_ = target;
  formNew_ = false;
  cardStamp_ = library::LibraryStore::CardStamp(target);
  loaded_ = FormOnScreen();
  ShowUnsavedMark();
  if (unlisted)
    Message(texts::CardSavedUnlisted(ListFile(library::kLineIndexList)), texts::kInformation, svc::kMbIconInformation);
  if (!moved) return true;
  // The tree shows the card's new file, and the cursor names it: its own file, not a card of
  // another class that has the same label.
  ShowProgress(texts::kSavedRescanning);
  TakeInChanges();
  HidePopup();
  const size_t saved = scan_.FindCard(target, programFolder_);
  if (saved != scan_.EndIndex()) cursor_ = saved;
  SelectCursor();
  return true;
}

library::Result CLibrarianDlg::WriteCard(const std::string& target, const std::string& bytes) {
  if (formCard_.empty()) {
    const LineIndexEntry entry{card_.title, target, card_.className, card_.foundDate, card_.keyword, card_.source};
    return store_->AddCard(target, bytes, entry);
  }
  if (lib::SameFile(target, formCard_)) return store_->UpdateCard(formCard_, bytes, card_.title, card_.className);
  // A rename is the card's move: the old file goes, and the line index and bookmarks follow.
  return store_->RenameCard(formCard_, target, bytes, card_.title, card_.className);
}

bool CLibrarianDlg::Done(const library::Result& result, const std::string& prefix) {
  if (result) return true;
  Message(prefix + result.message, texts::kError, svc::kMbIconError);
  return false;
}

void CLibrarianDlg::AddBookmark() {
  TakeInChanges();
  if (!CursorOnCard() || !HasLibrary()) return;
  managers_.AddToBookmarks(Wnd().Native(), programFolder_, folderInUse_, scan_[cursor_].path);
}

// ---- The managers ----

void CLibrarianDlg::ManageLibraries() {
  if (!managers_.EditLibraries(Wnd().Native())) return;
  // Noted before the registry is read again, because the decision below is about the state before
  // the change.
  const bool hadLibrary = HasLibrary();
  if (!Step(texts::kRereadingRegistry, &CLibrarianDlg::ReadRegistry, texts::kRegistryFailed)) return;
  HidePopup();
  // The library in use stays; a window that had none takes the default library now.
  if (hadLibrary || libraries_.empty()) return;
  if (LoadLibraryInUse()) HidePopup();
}

void CLibrarianDlg::ManageClasses() {
  TakeInChanges();
  if (!HasLibrary() || !managers_.EditClasses(Wnd().Native(), folderInUse_)) return;
  if (Step(texts::kRereadingClasses, &CLibrarianDlg::ReadClasses, texts::kClassesRereadFailed)) HidePopup();
}

void CLibrarianDlg::ManageSources() {
  TakeInChanges();
  if (!HasLibrary() || !managers_.EditSources(Wnd().Native(), folderInUse_)) return;
  if (Step(texts::kRereadingSources, &CLibrarianDlg::ReadSources, texts::kSourcesRereadFailed)) HidePopup();
}

void CLibrarianDlg::ManageStyles() {
  managers_.EditStyles(Wnd().Native());
  // ScanStyles lists the style folder without joining it to the program folder, so the current
  // directory has to be right before it runs.
  files::ChangeDirectory(programFolder_);
  if (Step(texts::kRereadingStyles, &CLibrarianDlg::ScanStyles, texts::kStylesRereadFailed)) HidePopup();
}

void CLibrarianDlg::ManageCardList(CardListEditor edit) {
  if (!HasLibrary()) return;
  TakeInChanges();
  (managers_.*edit)(Wnd().Native(), programFolder_, folderInUse_);
  files::ChangeDirectory(programFolder_);
}

// ---- Helpers ----

std::string CLibrarianDlg::ListFile(const char* name) const {
  // Depends on folderInUse_, which is why LoadLibraryInUse sets the folder before it reads classes
  // and sources.
  return library::SettingsFolder(folderInUse_) + name;
}

int CLibrarianDlg::Message(const std::string& text, const char* caption, unsigned style) {
  // At the end of the session a question would stop it: the safe answer is taken, unseen (no
  // other card replaced).
  if (nobodyToAsk_) return svc::kIdNo;
  ++asking_;
  const int answer = services_.prompts.ShowMessage(Wnd().Native(), text, caption, style);
  --asking_;
  return answer;
}

void CLibrarianDlg::FillSorted(int id, std::vector<std::string> names, std::vector<std::string>& shown) {
  std::sort(names.begin(), names.end());
  // Emptying a drop-down empties its field too: the card's class or source stays shown, and its
  // style while the style sheet is still there (a card names only style sheets found).
  const std::string text = Wnd().ItemText(id);
  shown = names;
  filling_ = true;
  Wnd().SetListItems(id, shown);
  if (id == IDC_LIB_STYLE)
    SelectText(id, shown, text);
  else
    ShowChoice(id, shown, text);
  filling_ = false;
}

// Text that is not in the list, such as a class that has since been removed, gives -1 and clears
// the selection instead of leaving the former card's choice.
void CLibrarianDlg::SelectText(int id, const std::vector<std::string>& shown, const std::string& text) {
  const auto found = std::find(shown.begin(), shown.end(), text);
  Wnd().SetListSelection(id, found == shown.end() ? -1 : static_cast<int>(found - shown.begin()));
}

void CLibrarianDlg::ShowChoice(int id, const std::vector<std::string>& shown, const std::string& text) {
  SelectText(id, shown, text);
  if (Wnd().ItemText(id) != text) Wnd().SetItemText(id, text);
}

std::string CLibrarianDlg::ChoiceText(int id, const std::vector<std::string>& shown, int choosing) const {
  const int chosen = Wnd().ListSelection(id);
  if (id == choosing && chosen >= 0 && static_cast<size_t>(chosen) < shown.size())
    return shown[static_cast<size_t>(chosen)];
  return Wnd().ItemText(id);
}

#include "orvane/datum/datum_dlg.h"

#include <algorithm>
#include <unordered_set>

#include "config/config_file.h"
#include "config/line_reader.h"
#include "files/file_names.h"
#include "files/files.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/library_registry.h"
#include "library/list_keys.h"
#include "orvane/datum/card_files.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/datum/datum_tree.h"
#include "orvane/datum/library_view.h"
#include "orvane/datum/save_keys.h"
#include "orvane/orvane_texts.h"
#include "orvane/shell/shell_bar.h"
#include "ui/unsaved.h"

namespace {

constexpr int kEditChanged = 0x0300;   // an edit box's text was changed by the user
constexpr int kEditFocused = 0x0100;   // an edit box got the focus
constexpr int kComboSelected = 1;      // a drop-down list's item was chosen
constexpr int kComboEdited = 5;        // a drop-down list's text was changed by the user
constexpr char kUnclassified[] = "未分类";
constexpr char kDefaultTitle[] = "资料卡";
constexpr char kTitleLabel[] = "标题:";
constexpr char kTitleWhat[] = "标题";
constexpr char kClassWhat[] = "类别";

bool Refused(const files::NameFault& fault) { return fault.kind != files::NameFault::kNone; }

}  // namespace

CDatumDlg::CDatumDlg(const svc::Services& services, CShellBar& bar)
    : CPanel(IDD_DATUM_EDITOR, bar, services), services_(services), xml_(services) {}

// The tree's window is destroyed while its object still exists; the members are freed only after
// this body.
CDatumDlg::~CDatumDlg() {
  if (tree_) bar_.Modeless().Destroy(*tree_);
}

void CDatumDlg::OnInitDialog() {
  ui::SetItemTips(Wnd(), texts::kDatumEditorTips);
  ready_ = LoadLibrary();
  Wnd().EnableItem(IDC_DATUM_NEXT, false);
  Wnd().EnableItem(IDC_DATUM_PREVIOUS, !cards_.empty());
  TakeScreenAsSaved();
}

bool CDatumDlg::LoadLibrary() {
  if (!files::Exists(library::kRegistryFile)) {
    notReadyText_ = texts::kNoLibraryRegistry;
    return false;
  }
  const library::LibraryRegistry registry = library::ReadLibraryRegistry();
  const std::string stored =
      registry.inUse < 0 ? std::string() : registry.libraries[static_cast<size_t>(registry.inUse)].path;
  if (stored.empty()) {
    notReadyText_ = texts::kNoDefaultLibrary;
    return false;
  }
  libPath_ = library::FolderInUse(stored);
  programDir_ = files::CurrentDirectory();
  store_ = std::make_unique<library::LibraryStore>(xml_, libPath_, programDir_,
                                                   LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword});
  viewCurrent_ = store_->ViewCurrent();
  ReadLibrary();
  position_ = cards_.size();
  return true;
}

void CDatumDlg::ReadLibrary() {
  // First: a change made while the lists are read shows in the next comparison.
  stamp_ = store_->Stamp();
  CConfigFile conf;
  conf.Open(library::SettingsFolder(libPath_) + library::kDatumConf);
  nextId_ = std::max(conf.GetLong(library::kIdKey, 0), 0L);
  conf.Close();
  classes_.clear();
  store_->ReadClasses(classes_);
  FillClassList();
  std::vector<LineIndexEntry> index;
  indexReadable_ = store_->ReadIndex(index) != library::ListState::kUnreadable;
  if (indexReadable_) {
    cards_ = std::move(index);
    rebuildOffered_ = false;
  }
  TakeNumbersOfListedCards();
}

void CDatumDlg::FillClassList() {
  std::vector<std::string> names;
  for (const library::ClassEntry& c : classes_) names.push_back(c.name);
  const std::string typed = Wnd().ItemText(IDC_DATUM_CLASS);
  filling_ = true;
  Wnd().SetListItems(IDC_DATUM_CLASS, names);
  Wnd().SetItemText(IDC_DATUM_CLASS, typed);  // refilling the list empties the box
  filling_ = false;
}

void CDatumDlg::OnActivated() {
  if (!ready_) return;
  TakeInChanges();
  OfferRebuild();
}

bool CDatumDlg::TakeInChanges() {
  const bool onCard = position_ < cards_.size();
  const bool cardChanged = onCard && library::LibraryStore::CardStamp(cards_[position_].url) != cardStamp_;
  if (store_->Stamp() == stamp_) {
    // A card rewritten in a nested class folder leaves the library's stamp as it was.
    if (cardChanged) FollowCard(cards_[position_], cards_[position_].url);
    return false;
  }
  viewCurrent_ = viewCurrent_ && store_->ViewCurrent();  // every change through a store marks it
  const std::string shownDefault = DefaultTitle();
  const std::vector<LineIndexEntry> before = cards_;  // cards_ stays when the index cannot be read
  ReadLibrary();
  if (onCard) return PlaceCardOnScreen(before);
  // The new card's default title follows the counter while it is not edited.
  position_ = cards_.size();
  if (saved_.title == shownDefault) {
    if (Wnd().ItemText(IDC_DATUM_TITLE) == shownDefault) SetBox(IDC_DATUM_TITLE, DefaultTitle());
    saved_.title = DefaultTitle();
  }
  EnableSteps();
  return false;
}

bool CDatumDlg::PlaceCardOnScreen(const std::vector<LineIndexEntry>& before) {
  const LineIndexEntry shown = before[position_];
  const std::string wanted = library::LowerCase(shown.url);
  std::unordered_set<std::string> listed;
  listed.reserve(cards_.size());
  for (size_t i = 0; i < cards_.size(); ++i) {
    if (library::LowerCase(cards_[i].url) == wanted) {
      position_ = i;
      FollowCard(cards_[i], shown.url);
      EnableSteps();
      return false;
    }
    listed.insert(library::LowerCase(cards_[i].url));
  }
  // Renamed, when the entry standing where the card stood (counting the entries both lists hold
  // before it) names a file the index did not list before.
  std::unordered_set<std::string> listedBefore;
  listedBefore.reserve(before.size());
  for (const LineIndexEntry& e : before) listedBefore.insert(library::LowerCase(e.url));
  size_t place = 0;
  for (size_t i = 0; i < position_; ++i) place += listed.count(library::LowerCase(before[i].url));
  if (place < cards_.size() && !listedBefore.count(library::LowerCase(cards_[place].url))) {
    position_ = place;
    FollowCard(cards_[place], shown.url);
    EnableSteps();
    return false;
  }
  // Removed: what was typed stays on screen as a new card, which a save lists anew; a card only
  // looked at makes way for a new card.
  position_ = cards_.size();
  const bool edited = !(OnScreen() == saved_);
  if (edited)
    saved_ = CardBoxes{};
  else
    ShowEmptyCard();
  EnableSteps();
  Message(texts::CardGoneElsewhere(shown.name), texts::kProgramCaption, svc::kMbIconWarning);
  return edited;
}

void CDatumDlg::FollowCard(const LineIndexEntry& entry, const std::string& shownUrl) {
  const std::uint64_t stamp = library::LibraryStore::CardStamp(entry.url);
  const CardBoxes screen = OnScreen();
  CardBoxes now{entry.className, entry.name, saved_.content};
  if (entry.url != shownUrl || stamp != cardStamp_) now.content = ContentOf(entry.url);
  cardStamp_ = stamp;
  const auto follow = [&](int id, const std::string& typed, std::string& was, const std::string& is) {
    if (typed == was) SetBox(id, is);  // not edited: shows the card as it is now
    was = is;
  };
  follow(IDC_DATUM_CLASS, screen.className, saved_.className, now.className);
  follow(IDC_DATUM_TITLE, screen.title, saved_.title, now.title);
  follow(IDC_DATUM_CONTENT, screen.content, saved_.content, now.content);
  if (OnScreen() == saved_) TakeScreenAsSaved();
}

void CDatumDlg::OfferRebuild() {
  if (indexReadable_ || rebuildOffered_) return;
  rebuildOffered_ = true;  // first: the box activates the editor again when it closes
  const std::string path = library::SettingsFolder(libPath_) + library::kLineIndexList;
  if (Message(texts::IndexUnreadable(path), texts::kProgramCaption, svc::kMbYesNo | svc::kMbIconWarning) !=
      svc::kIdYes)
    return;
  std::string keptAs;
  if (!Done(store_->RebuildIndex(keptAs))) return;
  TakeInChanges();
  Message(texts::IndexRebuilt(path, keptAs), texts::kProgramCaption, svc::kMbIconInformation);
}

void CDatumDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_DATUM_CONTENT:
      if (code == kEditChanged && !filling_) SetUnsaved(true);
      break;
    case IDC_DATUM_TITLE:
      if (code == kEditFocused)
        Wnd().SetSelection(IDC_DATUM_TITLE, 0, static_cast<int>(Wnd().ItemText(IDC_DATUM_TITLE).size()));
      else if (code == kEditChanged && !filling_)
        SetUnsaved(true);
      break;
    case IDC_DATUM_CLASS:
      if ((code == kComboEdited || code == kComboSelected) && !filling_) SetUnsaved(true);
      break;
    case IDC_DATUM_PASTE:
      Wnd().PasteIntoItem(IDC_DATUM_CONTENT);
      break;
    case IDC_DATUM_CLEAR:
      SetBox(IDC_DATUM_CONTENT, "");
      break;
    case IDC_DATUM_COPY:
      Wnd().SetSelection(IDC_DATUM_CONTENT, 0, static_cast<int>(Wnd().ItemText(IDC_DATUM_CONTENT).size()));
      Wnd().CopyItemSelection(IDC_DATUM_CONTENT);
      Wnd().SetSelection(IDC_DATUM_CONTENT, 0, 0);
      break;
    case IDC_DATUM_COLLAPSE:
      CollapseToBar();
      break;
    case IDC_DATUM_PREVIOUS:
      Step(-1);
      break;
    case IDC_DATUM_NEXT:
      Step(+1);
      break;
    case IDC_DATUM_TREE:
      OpenTree();
      break;
    case IDC_DATUM_BOOKMARKS:
      Message(texts::kNoBookmarkManager, texts::kInfoCaption, svc::kMbIconInformation);
      break;
    case IDC_DATUM_MINI_VIEW:
      Message(texts::kNoMiniView, texts::kInfoCaption, svc::kMbIconInformation);
      break;
    case IDC_DATUM_VIEW:
      ViewInBrowser();
      break;
    case IDC_DATUM_LIBROSET:
      StartLibroset();
      break;
    default:
      CPanel::OnCommand(id, code);
      break;
  }
}

// NewCardPath() compares with this text to tell an untouched title from a typed one, so it must
// follow nextId_ exactly.
std::string CDatumDlg::DefaultTitle() const { return kDefaultTitle + std::to_string(nextId_); }

bool CDatumDlg::OnKeyBeforeDispatch(int key, bool isCharacter) {
  if (key != datum::kCtrlS || !isCharacter) return false;
  if (ready_ && SaveCard()) {
    EnableSteps();
    datum::FocusKeepingSelection(Wnd(), IDC_DATUM_CONTENT);
  }
  return true;
}

CDatumDlg::CardBoxes CDatumDlg::OnScreen() const {
  const ui::Window& w = Wnd();
  return {w.ItemText(IDC_DATUM_CLASS), w.ItemText(IDC_DATUM_TITLE), w.ItemText(IDC_DATUM_CONTENT)};
}

void CDatumDlg::TakeScreenAsSaved() {
  saved_ = OnScreen();  // read back: the boxes may hold the text otherwise than it was given
  SetUnsaved(false);
}

void CDatumDlg::SetUnsaved(bool unsaved) {
  if (unsaved == unsaved_) return;
  unsaved_ = unsaved;
  Wnd().SetItemText(IDC_DATUM_TITLE_LABEL, ui::WithUnsavedMark(kTitleLabel, unsaved));
}

void CDatumDlg::EnableSteps() {
  Wnd().EnableItem(IDC_DATUM_PREVIOUS, position_ > 0);
  Wnd().EnableItem(IDC_DATUM_NEXT, position_ < cards_.size());
}

void CDatumDlg::ShowNewCard() {
  if (!ready_) {
    bar_.m_pCurrentPanel = nullptr;
    Message(notReadyText_, texts::kProgramCaption, svc::kMbIconError);
    return;
  }
  CPanel* shown = tree_ ? static_cast<CPanel*>(tree_.get()) : this;
  bar_.m_pCurrentPanel = shown;
  shown->ShowBelowBar(true);  // first: a save refused is shown with the card it refuses
  if (SaveCard()) {
    position_ = cards_.size();
    ShowEmptyCard();
    Wnd().EnableItem(IDC_DATUM_PREVIOUS, position_ > 0);
  }
  OfferRebuild();
}

void CDatumDlg::ShowEmptyCard() {
  ui::Window& w = Wnd();
  filling_ = true;
  w.SetItemText(IDC_DATUM_CLASS, kUnclassified);
  w.SetItemText(IDC_DATUM_TITLE, DefaultTitle());
  w.SetItemText(IDC_DATUM_CONTENT, "");
  filling_ = false;
  TakeScreenAsSaved();
  w.FocusItem(IDC_DATUM_CONTENT);
  w.EnableItem(IDC_DATUM_NEXT, false);
}

void CDatumDlg::SetBox(int id, const std::string& text) {
  filling_ = true;  // the box reports the change as if the user had typed
  Wnd().SetItemText(id, text);
  filling_ = false;
}

std::string CDatumDlg::ContentOf(const std::string& url) {
  DatumRecord card;
  if (const files::File file = files::OpenForRead(url)) {
    LineReader reader(file.get());
    if (xml_.ReadDatum(reader, card)) return card.content;
  }
  return "";
}

void CDatumDlg::ShowCard(const LineIndexEntry& entry) {
  cardStamp_ = library::LibraryStore::CardStamp(entry.url);
  SetBox(IDC_DATUM_CLASS, entry.className);
  SetBox(IDC_DATUM_TITLE, entry.name);
  SetBox(IDC_DATUM_CONTENT, ContentOf(entry.url));
  TakeScreenAsSaved();
}

void CDatumDlg::Step(int step) {
  const auto canStep = [&] { return step < 0 ? position_ > 0 : position_ < cards_.size(); };
  if (TakeInChanges()) return;  // the card on screen was removed elsewhere: what was typed waits
  const bool onNewCard = position_ >= cards_.size();
  if (!canStep() || !SaveCard()) return;
  if (onNewCard) position_ = cards_.size();  // the step goes from the new card's place
  if (!canStep()) return;  // the save took in another program's changes, which moved the card
  ui::Window& w = Wnd();
  if (step < 0) {
    --position_;
    w.EnableItem(IDC_DATUM_NEXT, true);
    w.EnableItem(IDC_DATUM_PREVIOUS, position_ > 0);
    ShowCard(cards_[position_]);
    return;
  }
  ++position_;
  w.EnableItem(IDC_DATUM_PREVIOUS, true);
  if (position_ >= cards_.size()) {
    position_ = cards_.size();
    ShowEmptyCard();
  } else {
    ShowCard(cards_[position_]);
  }
}

bool CDatumDlg::ShowRecordFile(const std::string& file) {
  if (!ready_) return false;
  const std::string wanted = library::LowerCase(file);
  const auto find = [&] {
    return std::find_if(cards_.begin(), cards_.end(),
                        [&](const LineIndexEntry& e) { return library::LowerCase(e.url) == wanted; });
  };
  if (TakeInChanges()) return true;  // the card on screen was removed elsewhere: what was typed waits
  // A card of this library that the index lacks was put there by hand or by an older program: the
  // editor lists it instead of leaving it to Libroset.
  const bool inLibrary = library::LiesBelow(file, libPath_, programDir_) && files::Exists(file);
  if (find() == cards_.end() && !inLibrary) return false;
  // The editor takes the browser's place again, as the search shows it.
  if (tree_ && !CloseTree()) return true;
  // An abandoned save keeps the card being edited on screen, as a step back or forth does.
  if (!SaveCard()) return true;
  auto found = find();  // the save may have taken in another program's changes to the index
  if (found == cards_.end()) {
    if (!inLibrary || !ListCardFile(file)) return false;
    found = cards_.end() - 1;
  }
  position_ = static_cast<size_t>(found - cards_.begin());
  Wnd().EnableItem(IDC_DATUM_PREVIOUS, position_ > 0);
  Wnd().EnableItem(IDC_DATUM_NEXT, true);
  ShowCard(cards_[position_]);
  return true;
}

bool CDatumDlg::ListCardFile(const std::string& file) {
  datum::StoredCard stored;
  if (!datum::ReadStoredCard(xml_, file, stored)) return false;
  // Listed as a card saved here is: its title and class, the rest left to the card itself.
  const LineIndexEntry entry{stored.card.title, file, stored.card.className, "", "", ""};
  if (!Done(store_->ListCard(entry))) return false;
  stamp_ = store_->Stamp();
  cards_.push_back(entry);
  TakeNumbersOfListedCards();
  return true;
}

// The counter only grows here. A name without a card number gives -1, so 0 after the addition,
// which changes nothing.
void CDatumDlg::TakeNumbersOfListedCards() {
  for (const LineIndexEntry& e : cards_) nextId_ = std::max(nextId_, datum::CardNumber(e.url) + 1);
}

bool CDatumDlg::Done(const library::Result& result) {
  if (result) return true;
  Message(result.message, texts::kProgramCaption, svc::kMbIconWarning);
  return false;
}

bool CDatumDlg::SaveCard(OnRefusedName onRefused) {
  ui::Window& w = Wnd();
  viewCurrent_ = false;
  // A change that no longer applies (the card was renamed or removed since the library was read)
  // is taken in and tried once more.
  for (int attempt = 0;; ++attempt) {
    // A card removed elsewhere waits on screen for the user to save it anew; at exit it is saved.
    if (TakeInChanges() && onRefused == OnRefusedName::kKeepOnScreen) return false;
    CardBoxes card = OnScreen();
    if (card == saved_) {
      SetUnsaved(false);  // edited back to what it was
      return true;
    }
    if (card.content.empty()) return true;  // empty content is never saved

    const auto known = [&](const std::string& name) {
      return !name.empty() && std::any_of(classes_.begin(), classes_.end(),
                                          [&](const library::ClassEntry& c) { return c.name == name; });
    };
    const files::NameFault classFault =
        known(card.className) ? files::NameFault{} : files::CheckFolderPath(card.className);
    const files::NameFault titleFault = datum::CheckCardTitle(card.title);
    if (Refused(classFault) || Refused(titleFault)) {
      if (onRefused == OnRefusedName::kKeepOnScreen) {
        const bool classRefused = Refused(classFault);
        Message(classRefused ? files::DescribeNameFault(classFault, kClassWhat)
                             : files::DescribeNameFault(titleFault, kTitleWhat),
                texts::kProgramCaption, svc::kMbIconWarning);
        w.FocusItem(classRefused ? IDC_DATUM_CLASS : IDC_DATUM_TITLE);
        return false;
      }
      if (Refused(classFault)) card.className = kUnclassified;
    }
    std::string folder;
    if (!ClassFolder(card.className, folder)) return false;
    const library::Result written = WriteCard(card, folder, Refused(titleFault));
    if (written.outcome == library::Outcome::kNoLongerApplies && attempt == 0) continue;
    if (!Done(written)) return false;
    stamp_ = store_->Stamp();  // the editor's own change
    TakeScreenAsSaved();
    return true;
  }
}

library::Result CDatumDlg::WriteCard(CardBoxes& card, const std::string& folder, bool titleRefused) {
  const bool isNew = position_ >= cards_.size();
  datum::StoredCard stored;
  if (!isNew) {
    // What another program stored in the card stays: only title, class, content and the
    // modified date change here.
    datum::ReadStoredCard(xml_, cards_[position_].url, stored);
  }
  const auto bytes = [&] {
    return datum::CardBytes(xml_, stored, card.title, card.className, card.content, programDir_);
  };
  // A saved card whose file lies outside the library (put there by hand, or saved by an older
  // editor through its file dialog) comes back into the library as a new card; the file outside
  // and its entry are left as they are.
  if (!isNew && library::LiesBelow(cards_[position_].url, libPath_, programDir_)) {
    LineIndexEntry& entry = cards_[position_];
    const library::Result result = UpdateCard(entry.url, bytes(), card.title, card.className);
    if (result) {
      entry.name = card.title;
      entry.className = card.className;
      cardStamp_ = library::LibraryStore::CardStamp(entry.url);
    }
    return result;
  }
  // A default title carries the number its file gets; a refused title keeps what was typed and
  // the file takes the default title's name.
  const bool defaultTitle = card.title == DefaultTitle();
  LineIndexEntry entry;
  const auto make = [&](long number) {
    const std::string numbered = kDefaultTitle + std::to_string(number);
    if (defaultTitle) card.title = numbered;
    entry = {card.title, folder + (titleRefused ? numbered : card.title) + ".datum." + std::to_string(number) + ".xml",
             card.className, "", "", ""};
    nextId_ = std::max(nextId_, number + 1);
    return library::LibraryStore::NewCard{entry.url, bytes(), entry};
  };
  library::Result result;
  if (indexReadable_) result = store_->AddNumberedCard(folder, make);
  if (!indexReadable_ || result.outcome == library::Outcome::kUnreadable) {
    // Unlisted, it is still a card of the editor's list, which a later save writes again.
    long number = 0;
    result = store_->TakeUnlistedCardNumber(folder, number);
    if (result) {
      const library::LibraryStore::NewCard made = make(number);
      result = WriteUnlisted(made.path, made.bytes);
    }
  }
  if (!result) return result;
  if (defaultTitle) SetBox(IDC_DATUM_TITLE, card.title);
  cards_.push_back(entry);
  position_ = cards_.size() - 1;
  cardStamp_ = library::LibraryStore::CardStamp(entry.url);
  return result;
}

library::Result CDatumDlg::UpdateCard(const std::string& path, const std::string& bytes, const std::string& title,
                                      const std::string& className) {
  library::Result result;
  if (indexReadable_) result = store_->UpdateCard(path, bytes, title, className);
  if (!indexReadable_ || result.outcome == library::Outcome::kUnreadable) result = WriteUnlisted(path, bytes);
  if (result) stamp_ = store_->Stamp();  // the editor's own change
  return result;
}

library::Result CDatumDlg::WriteUnlisted(const std::string& path, const std::string& bytes) {
  indexReadable_ = false;
  const library::Result result = store_->WriteUnlistedCard(path, bytes);
  if (result)
    Message(texts::CardNotListed(path, library::SettingsFolder(libPath_) + library::kLineIndexList),
            texts::kProgramCaption, svc::kMbIconInformation);
  return result;
}

bool CDatumDlg::ClassFolder(const std::string& name, std::string& folder) {
  const auto known = std::find_if(classes_.begin(), classes_.end(),
                                  [&](const library::ClassEntry& c) { return c.name == name; });
  // A listed class's folder comes from a list anyone may have written.
  folder = known != classes_.end() ? known->folder : libPath_ + name + "\\";
  if (!library::LiesBelow(folder, libPath_, programDir_)) {
    Message(texts::NotInLibrary(folder, libPath_), texts::kProgramCaption, svc::kMbIconWarning);
    return false;
  }
  if (known != classes_.end() && files::Exists(folder)) return true;
  // A class the list lacks, or one whose folder went: the store lists it, or makes its folder again.
  if (!Done(store_->AddClass(name, folder))) return false;
  // The list as it is now, with what another program added meanwhile.
  classes_.clear();
  store_->ReadClasses(classes_);
  FillClassList();
  SetBox(IDC_DATUM_CLASS, name);
  return true;
}

void CDatumDlg::ViewInBrowser() {
  const bool wasCurrent = viewCurrent_;
  viewCurrent_ = datum::RefreshLibraryView(xml_, services_.shell, libPath_, viewCurrent_);
  // Told to the library, so that the next start (of either program) finds the view built; a flag
  // not written only builds it again.
  if (viewCurrent_ && !wasCurrent && store_->SetViewCurrent()) stamp_ = store_->Stamp();  // its own change
  bar_.Toggle();
}

void CDatumDlg::OpenTree() {
  if (tree_) {
    // Left behind the editor when the search showed a card while the browser's card could not be
    // saved: it takes its place again.
    Wnd().Show(false);
    tree_->ShowBelowBar(true);
    bar_.m_pCurrentPanel = tree_.get();
    return;
  }
  // The browser may save the card on screen too: the editor's edits reach the disk first.
  if (!SaveCard()) return;
  EnableSteps();
  tree_ = std::make_unique<CDatumTree>(services_, bar_, *this, libPath_);
  Wnd().Show(false);
  if (!bar_.Modeless().Create(*tree_, Wnd().Native())) {
    tree_.reset();
    Message(texts::kPanelNotMade, texts::kProgramCaption, svc::kMbOk);
    Wnd().Show(true);
    return;
  }
  tree_->Wnd().Show(true);
  bar_.m_pCurrentPanel = tree_.get();
}

void CDatumDlg::TreeClosed() {
  std::unique_ptr<CDatumTree> gone = std::move(tree_);
  bar_.Modeless().Destroy(*gone);
  gone.reset();
  bar_.m_pCurrentPanel = this;
  // The browser may have saved the card on screen: an unedited card is shown as it is now.
  TakeInChanges();
  ShowBelowBar(true);
}

bool CDatumDlg::CloseTree() {
  if (!tree_) return true;
  if (!tree_->SaveShownCard()) return false;
  if (bar_.m_pCurrentPanel == tree_.get()) bar_.m_pCurrentPanel = this;
  bar_.Modeless().Destroy(*tree_);
  tree_.reset();
  return true;
}

void CDatumDlg::StartLibroset() {
  bar_.Toggle();
  services_.shell.Open("open", "Libroset.plus.EXE", "", true);  // a missing program is not reported
}

void CDatumDlg::CloseForExit() {
  if (tree_) {
    tree_->SaveShownCard();  // what it cannot save it has said
    bar_.Modeless().Destroy(*tree_);
    tree_.reset();
  }
  // A card only looked at is left as it was; nothing else is written at exit.
  if (ready_ && !(OnScreen() == saved_)) SaveCard(OnRefusedName::kStoreSafely);
  CPanel::OnClose();
}

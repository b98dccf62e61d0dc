#include "orvane/datum/datum_dlg.h"

#include <algorithm>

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
  const std::string settings = library::SettingsFolder(libPath_);

  CConfigFile conf;
  conf.Open(settings + library::kDatumConf);
  nextId_ = std::max(conf.GetLong(library::kIdKey, 0), 0L);
  viewCurrent_ = conf.Get(library::kLastKey) == "1";
  conf.Close();

  CConfigFile classList;
  classList.Open(settings + library::kClassList);
  classes_ = library::ReadClassList(classList);
  std::vector<std::string> names;
  for (const ClassEntry& c : classes_) names.push_back(c.name);
  classList.Close();
  Wnd().SetListItems(IDC_DATUM_CLASS, names);

  programDir_ = files::CurrentDirectory();

  index_ = std::make_unique<library::LineIndexStore>(xml_, settings + library::kLineIndexList,
                                                     LineIndexHead{kEditorIndexTitle, kEditorIndexKeyword});
  index_->Load(cards_);
  TakeNumbersOfListedCards();
  position_ = cards_.size();
  return true;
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
      SetContent("");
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

void CDatumDlg::SetContent(const std::string& text) {
  filling_ = true;  // the box reports the change as if the user had typed
  Wnd().SetItemText(IDC_DATUM_CONTENT, text);
  filling_ = false;
}

void CDatumDlg::ShowCard(const LineIndexEntry& entry) {
  DatumRecord card;
  bool read = false;
  if (const files::File file = files::OpenForRead(entry.url)) {
    LineReader reader(file.get());
    read = xml_.ReadDatum(reader, card);
  }
  filling_ = true;  // the boxes report the change as if the user had typed
  Wnd().SetItemText(IDC_DATUM_CLASS, entry.className);
  Wnd().SetItemText(IDC_DATUM_TITLE, entry.name);
  Wnd().SetItemText(IDC_DATUM_CONTENT, read ? card.content : "");
  filling_ = false;
  TakeScreenAsSaved();
}

void CDatumDlg::Step(int step) {
  const auto canStep = [&] { return step < 0 ? position_ > 0 : position_ < cards_.size(); };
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
  const std::string wanted = library::LowerCase(file);
  const auto find = [&] {
    return std::find_if(cards_.begin(), cards_.end(),
                        [&](const LineIndexEntry& e) { return library::LowerCase(e.url) == wanted; });
  };
  if (!ready_) return false;
  // A card of this library that the list lacks was added by another program since the editor read
  // the index (or never put in it): the editor takes it on instead of leaving it to Libroset.
  const bool inLibrary = library::LiesBelow(file, libPath_, programDir_) && files::Exists(file);
  if (find() == cards_.end() && !inLibrary) return false;
  // The editor takes the browser's place again, as the search shows it.
  if (tree_ && !CloseTree()) return true;
  // An abandoned save keeps the card being edited on screen, as a step back or forth does.
  if (!SaveCard()) return true;
  auto found = find();  // the save may have taken in another program's changes to the index
  if (found == cards_.end() && index_->TakeInChanges(cards_)) {
    TakeNumbersOfListedCards();
    found = find();
  }
  if (found == cards_.end()) {
    if (!inLibrary || !AppendCardFile(file)) return false;
    found = cards_.end() - 1;
  }
  position_ = static_cast<size_t>(found - cards_.begin());
  Wnd().EnableItem(IDC_DATUM_PREVIOUS, position_ > 0);
  Wnd().EnableItem(IDC_DATUM_NEXT, true);
  ShowCard(cards_[position_]);
  return true;
}

bool CDatumDlg::AppendCardFile(const std::string& file) {
  datum::StoredCard stored;
  if (!datum::ReadStoredCard(xml_, file, stored)) return false;
  // Listed as a card saved here is: its title and class, the rest left to the card itself.
  cards_.push_back({stored.card.title, file, stored.card.className, "", "", ""});
  TakeNumbersOfListedCards();
  StoreIndex();
  return true;
}

void CDatumDlg::TakeNumbersOfListedCards() {
  for (const LineIndexEntry& e : cards_) nextId_ = std::max(nextId_, datum::CardNumber(e.url) + 1);
}

bool CDatumDlg::SaveCard(OnRefusedName onRefused) {
  ui::Window& w = Wnd();
  viewCurrent_ = false;
  CardBoxes card = OnScreen();
  if (card == saved_) {
    SetUnsaved(false);  // edited back to what it was
    return true;
  }
  if (card.content.empty()) return true;  // empty content is never saved

  const auto known = [&](const std::string& name) {
    return !name.empty() && std::any_of(classes_.begin(), classes_.end(),
                                        [&](const ClassEntry& c) { return c.name == name; });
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

  const bool isNew = position_ >= cards_.size();
  // A saved card whose file lies outside the library (put there by hand, or saved by an older
  // editor through its file dialog) comes back into the library as a new file; the file outside
  // is left as it is.
  const bool newFile = isNew || !library::LiesBelow(cards_[position_].url, libPath_, programDir_);
  std::string path;
  datum::StoredCard stored;
  if (!isNew) {
    path = cards_[position_].url;
    // What another program stored in the card stays: only title, class, content and the
    // modified date change here.
    datum::ReadStoredCard(xml_, path, stored);
  }
  if (newFile) {
    std::string stem = Refused(titleFault) ? DefaultTitle() : card.title;
    path = NewCardPath(folder, stem);
    if (!Refused(titleFault) && stem != card.title) {
      card.title = stem;  // the default title carries the number its file gets
      filling_ = true;
      w.SetItemText(IDC_DATUM_TITLE, stem);
      filling_ = false;
    }
  }
  if (!WriteCard(path, datum::CardBytes(xml_, stored, card.title, card.className, card.content, programDir_)))
    return false;

  if (newFile) ++nextId_;
  if (isNew) {
    cards_.push_back({card.title, path, card.className, "", "", ""});
    w.EnableItem(IDC_DATUM_PREVIOUS, true);
  } else {
    LineIndexEntry& entry = cards_[position_];
    entry.name = card.title;
    entry.className = card.className;
    entry.url = path;
  }
  TakeScreenAsSaved();
  StoreCounter();
  StoreIndex();
  // The card saved stays current; another program's changes may have moved it in the list.
  const auto at =
      std::find_if(cards_.begin(), cards_.end(), [&](const LineIndexEntry& e) { return e.url == path; });
  position_ = std::min(static_cast<size_t>(at - cards_.begin()), cards_.size());
  return true;
}

bool CDatumDlg::ClassFolder(const std::string& name, std::string& folder) {
  for (const ClassEntry& c : classes_)
    if (c.name == name) {
      folder = c.folder;
      return true;
    }
  if (classes_.size() >= static_cast<size_t>(library::kMaxClasses)) {
    Message(texts::ClassTableFull(name), texts::kProgramCaption, svc::kMbIconWarning);
    return false;
  }
  folder = libPath_ + name + "\\";
  if (!library::LiesBelow(folder, libPath_, programDir_)) {
    Message(texts::NotInLibrary(folder, libPath_), texts::kProgramCaption, svc::kMbIconWarning);
    return false;
  }
  const int k = static_cast<int>(classes_.size());
  classes_.push_back({name, folder});
  CConfigFile classList;
  classList.Open(library::SettingsFolder(libPath_) + library::kClassList);
  classList.Set(library::NameKey(k), name);
  classList.Set(library::PathKey(k), folder);
  classList.Set(library::kCountKey, std::to_string(k + 1));
  classList.Save();
  classList.Close();
  std::vector<std::string> names;
  for (const ClassEntry& c : classes_) names.push_back(c.name);
  filling_ = true;
  Wnd().SetListItems(IDC_DATUM_CLASS, names);
  Wnd().SetItemText(IDC_DATUM_CLASS, name);  // refilling the list empties the box
  filling_ = false;
  files::CreateFolder(folder);
  return true;
}

std::string CDatumDlg::NewCardPath(const std::string& folder, std::string& stem) {
  const long number = std::max(nextId_, datum::HighestCardNumber(folder) + 1);
  if (number != nextId_) {
    if (stem == DefaultTitle()) stem = kDefaultTitle + std::to_string(number);
    nextId_ = number;
  }
  return folder + stem + ".datum." + std::to_string(number) + ".xml";
}

bool CDatumDlg::WriteCard(const std::string& path, const std::string& bytes) {
  if (!library::LiesBelow(path, libPath_, programDir_)) {
    Message(texts::NotInLibrary(path, libPath_), texts::kProgramCaption, svc::kMbIconWarning);
    return false;
  }
  if (files::WriteWhole(path, bytes)) return true;
  Message(texts::CardNotStored(path), "", svc::kMbIconInformation);
  return false;
}

void CDatumDlg::StoreCounter() {
  const std::string path = library::SettingsFolder(libPath_) + library::kDatumConf;
  CConfigFile conf;
  conf.Open(path);
  conf.Set(library::kIdKey, std::to_string(nextId_));
  conf.Set(library::kLastKey, viewCurrent_ ? "1" : "0");
  if (conf.Save() != 1)
    Message(texts::CardCounterNotStored(path), texts::kProgramCaption, svc::kMbIconWarning);
  conf.Close();
}

void CDatumDlg::StoreIndex() {
  if (!index_->Save(cards_))
    Message(texts::IndexNotWritten(index_->Path()), texts::kErrorCaption, svc::kMbIconError);
}

void CDatumDlg::ViewInBrowser() {
  viewCurrent_ = datum::RefreshLibraryView(xml_, services_.shell, libPath_, viewCurrent_);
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
  if (position_ < cards_.size() && OnScreen() == saved_) ShowCard(cards_[position_]);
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
  if (ready_) {
    // A card only looked at leaves the view as it was.
    if (!(OnScreen() == saved_)) SaveCard(OnRefusedName::kStoreSafely);
    StoreCounter();
    StoreIndex();
  }
  CPanel::OnClose();
}

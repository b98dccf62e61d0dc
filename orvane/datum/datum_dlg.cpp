#include "orvane/datum/datum_dlg.h"

#include <algorithm>

#include "config/config_file.h"
#include "config/line_reader.h"
#include "files/files.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/list_keys.h"
#include "orvane/datum/card_files.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/datum/datum_tree.h"
#include "orvane/datum/library_view.h"
#include "orvane/orvane_texts.h"
#include "orvane/shell/shell_bar.h"

namespace {

constexpr int kEditChanged = 0x0300;  // an edit box's text was changed by the user
constexpr int kEditFocused = 0x0100;  // an edit box got the focus
constexpr char kUnclassified[] = "未分类";
constexpr char kDefaultTitle[] = "资料卡";

std::string WithXmlExtension(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  const size_t dot = path.rfind('.');
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path + ".xml" : path;
}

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
  modified_ = false;
}

bool CDatumDlg::LoadLibrary() {
  CConfigFile registry;
  if (registry.Open(library::kRegistryFile) != 1) {
    notReadyText_ = texts::kNoLibraryRegistry;
    return false;
  }
  const std::string stored =
      registry.GetText(library::PathKey(library::ReadNumber(registry, library::kUseKey)), "");
  registry.Close();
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
  const int count = library::ReadCount(classList, library::kMaxClasses);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    classes_.push_back(
        {classList.GetText(library::NameKey(i), ""), classList.GetText(library::PathKey(i), "")});
    names.push_back(classes_.back().name);
  }
  classList.Close();
  Wnd().SetListItems(IDC_DATUM_CLASS, names);

  programDir_ = files::CurrentDirectory();
  schemaPath_ = library::SchemaPath(programDir_);
  styleHref_ = library::StyleHref(programDir_, library::kDefaultStyle);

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
      if (code == kEditChanged && !filling_) modified_ = true;
      break;
    case IDC_DATUM_TITLE:
      if (code == kEditFocused)
        Wnd().SetSelection(IDC_DATUM_TITLE, 0, static_cast<int>(Wnd().ItemText(IDC_DATUM_TITLE).size()));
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

void CDatumDlg::ShowNewCard() {
  if (!ready_) {
    bar_.m_pCurrentPanel = nullptr;
    Message(notReadyText_, texts::kProgramCaption, svc::kMbIconError);
    return;
  }
  CPanel* shown = tree_ ? static_cast<CPanel*>(tree_.get()) : this;
  bar_.m_pCurrentPanel = shown;
  shown->ShowBelowBar(false);
  if (SaveCard()) {
    position_ = cards_.size();
    ShowEmptyCard();
    Wnd().EnableItem(IDC_DATUM_PREVIOUS, position_ > 0);
  }
  shown->Wnd().Show(true);
}

void CDatumDlg::ShowEmptyCard() {
  ui::Window& w = Wnd();
  w.SetItemText(IDC_DATUM_CLASS, kUnclassified);
  w.SetItemText(IDC_DATUM_TITLE, DefaultTitle());
  SetContent("");
  modified_ = false;
  w.FocusItem(IDC_DATUM_CONTENT);
  w.EnableItem(IDC_DATUM_NEXT, false);
}

void CDatumDlg::SetContent(const std::string& text) {
  filling_ = true;  // the box reports the change as if the user had typed
  Wnd().SetItemText(IDC_DATUM_CONTENT, text);
  filling_ = false;
}

void CDatumDlg::ShowCard(const LineIndexEntry& entry) {
  Wnd().SetItemText(IDC_DATUM_CLASS, entry.className);
  Wnd().SetItemText(IDC_DATUM_TITLE, entry.name);
  DatumRecord card;
  bool read = false;
  if (const files::File file = files::OpenForRead(entry.url)) {
    LineReader reader(file.get());
    read = xml_.ReadDatum(reader, card);
  }
  SetContent(read ? card.content : "");
}

void CDatumDlg::Step(int step) {
  const auto canStep = [&] { return step < 0 ? position_ > 0 : position_ < cards_.size(); };
  if (!canStep() || !SaveCard()) return;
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

bool CDatumDlg::SaveCard() {
  ui::Window& w = Wnd();
  const std::string content = w.ItemText(IDC_DATUM_CONTENT);
  viewCurrent_ = false;
  if (!modified_ || content.empty()) return true;

  const std::string className = w.ItemText(IDC_DATUM_CLASS);
  std::string folder;
  if (!ClassFolder(className, folder)) return false;
  std::string title = w.ItemText(IDC_DATUM_TITLE);
  const bool isNew = position_ >= cards_.size();
  std::string path;
  datum::StoredCard stored;
  if (isNew) {
    path = NewCardPath(folder, title);
  } else {
    path = cards_[position_].url;
    // What another program stored in the card stays: only title, class, content and the
    // modified date change here.
    datum::ReadStoredCard(xml_, path, stored);
  }
  const DatumRecord& kept = stored.card;
  std::string bytes;
  xml_.WriteDatum(bytes, title, className, content, kept.styleSheet.empty() ? styleHref_ : kept.styleSheet,
                  schemaPath_, kept.foundDate, kept.source, kept.keyword, stored.links);
  // A title that would lead out of the class folder is refused like a name the system refuses.
  const bool refused = isNew && !datum::TitleStaysInFolder(title);
  if (!WriteCard(path, bytes, refused)) return false;

  if (isNew) {
    cards_.push_back({title, path, className, "", "", ""});
    ++nextId_;
    w.EnableItem(IDC_DATUM_PREVIOUS, true);
  } else {
    LineIndexEntry& entry = cards_[position_];
    entry.name = title;
    entry.className = className;
    entry.url = path;
  }
  StoreCounter();
  StoreIndex();
  // Another program's changes may have moved the card in the list.
  if (isNew) {
    position_ = cards_.size();
  } else {
    const auto at =
        std::find_if(cards_.begin(), cards_.end(), [&](const LineIndexEntry& e) { return e.url == path; });
    position_ = std::min(static_cast<size_t>(at - cards_.begin()), cards_.size());
  }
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
  Wnd().SetListItems(IDC_DATUM_CLASS, names);
  Wnd().SetItemText(IDC_DATUM_CLASS, name);  // refilling the list empties the box
  files::CreateFolder(folder);
  return true;
}

std::string CDatumDlg::NewCardPath(const std::string& folder, std::string& title) {
  const long number = std::max(nextId_, datum::HighestCardNumber(folder) + 1);
  if (number != nextId_) {
    // The default title carries the number its file gets.
    if (title == DefaultTitle()) {
      title = kDefaultTitle + std::to_string(number);
      Wnd().SetItemText(IDC_DATUM_TITLE, title);
    }
    nextId_ = number;
  }
  return folder + title + ".datum." + std::to_string(number) + ".xml";
}

bool CDatumDlg::WriteCard(std::string& path, const std::string& bytes, bool refused) {
  while (refused || !files::WriteWhole(path, bytes)) {
    refused = false;
    Message(texts::CardNotStored(path), "", svc::kMbIconInformation);
    std::string chosen;
    const bool chose = services_.prompts.SaveAs(Wnd().Native(), texts::kCardSaveFilter, chosen);
    files::ChangeDirectory(programDir_);
    if (!chose) return false;  // this save is abandoned; the card stays on screen
    path = WithXmlExtension(chosen);
  }
  return true;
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
  if (tree_) return;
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
  ShowBelowBar(true);
}

void CDatumDlg::StartLibroset() {
  bar_.Toggle();
  services_.shell.Open("open", "Libroset.plus.EXE", "", true);  // a missing program is not reported
}

void CDatumDlg::CloseForExit() {
  if (tree_) {
    bar_.Modeless().Destroy(*tree_);
    tree_.reset();
  }
  if (ready_) {
    StoreCounter();
    StoreIndex();
  }
  CPanel::OnClose();
}

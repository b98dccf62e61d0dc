#include "orvane/datum/datum_tree.h"

#include <utility>

#include "config/line_reader.h"
#include "files/files.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/library_store.h"
#include "orvane/datum/card_files.h"
#include "orvane/datum/datum_dlg.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/datum/save_keys.h"
#include "orvane/orvane_texts.h"
#include "text/gbk.h"
#include "ui/dpi.h"

namespace {

constexpr int kDoubleClick = -3;  // a tree view's double-click notification

// Client pixels of the panes: the tree's width, the right panes' left edge and width.
struct Panes {
  int treeWidth, x, width;
};
constexpr Panes kWide = {135, 138, 188};
constexpr Panes kNarrow = {20, 23, 303};
constexpr int kTop = 19, kFullHeight = 237, kInfoHeight = 59, kContentTop = 79, kContentHeight = 177;
constexpr int kKeepSize = -1;

// Where the last real backslash of a class name stands (a GBK trail byte may be 0x5C too).
size_t LastBackslash(const std::string& name) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < name.size(); i += gbk::CharLength(name, i))
    if (name[i] == '\\') last = i;
  return last;
}

}  // namespace

CDatumTree::CDatumTree(const svc::Services& services, CShellBar& bar, CDatumDlg& editor, std::string libPath)
    : CPanel(IDD_DATUM_TREE, bar, services), editor_(editor), libPath_(std::move(libPath)), xml_(services) {}

void CDatumTree::OnInitDialog() {
  ui::SetItemTips(Wnd(), texts::kDatumTreeTips);
  ShowBelowBar(false);
  wideTree_ = infoShown_ = true;
  Wnd().ShowItem(IDC_TREE_WIDEN, false);
  LoadTree();
}

void CDatumTree::LoadTree() {
  ui::Window& w = Wnd();
  const library::LibraryStore& store = editor_.Store();
  std::vector<library::ClassEntry> classes;
  store.ReadClasses(classes);
  for (const library::ClassEntry& c : classes) {
    const size_t cut = LastBackslash(c.name);
    const std::string leaf = cut == std::string::npos ? c.name : c.name.substr(cut + 1);
    // A parent listed after its child leaves the child at the root.
    const ui::TreeItem parent =
        cut == std::string::npos ? ui::kTreeRoot : ClassItem(c.name.substr(0, cut), classes_.size());
    classes_.push_back({c.name, w.InsertTreeItem(IDC_TREE_CLASSES, parent, leaf)});
  }
  std::vector<LineIndexEntry> entries;
  store.ReadBookmarks(entries);
  for (LineIndexEntry& e : entries) {
    const ui::TreeItem item =
        w.InsertTreeItem(IDC_TREE_CLASSES, ClassItem(e.className, classes_.size()), e.name);
    bookmarks_.push_back({std::move(e.name), std::move(e.url), std::move(e.className), item});
  }
}

ui::TreeItem CDatumTree::ClassItem(const std::string& fullName, size_t before) const {
  for (size_t i = before; i-- > 0;)
    if (classes_[i].fullName == fullName) return classes_[i].item;
  return ui::kTreeRoot;
}

void CDatumTree::OnCommand(int id, int code) {
  switch (id) {
    case IDC_TREE_CLOSE:
      Close();
      return;  // the browser may be gone
    case IDC_TREE_NARROW:
      SetLayout(false, infoShown_);
      break;
    case IDC_TREE_WIDEN:
      SetLayout(true, infoShown_);
      break;
    case IDC_TREE_INFO_TOGGLE:
      SetLayout(wideTree_, !infoShown_);
      break;
    case IDC_TREE_COPY: {
      ui::Window& w = Wnd();
      w.SetSelection(IDC_TREE_CONTENT, 0, static_cast<int>(w.ItemText(IDC_TREE_CONTENT).size()));
      w.CopyItemSelection(IDC_TREE_CONTENT);
      w.SetSelection(IDC_TREE_CONTENT, 0, 0);
      break;
    }
    case IDC_TREE_PREVIOUS:
      if (current_ != kNone && current_ > 0) StepTo(current_ - 1);
      break;
    case IDC_TREE_NEXT:
      if (current_ != kNone && current_ + 1 < bookmarks_.size()) StepTo(current_ + 1);
      break;
    case IDC_TREE_MINI_VIEW:
      Message(texts::kNoMiniView, texts::kInfoCaption, svc::kMbIconInformation);
      break;
    default:
      CPanel::OnCommand(id, code);
      break;
  }
}

void CDatumTree::OnNotify(int id, int code) {
  if (id == IDC_TREE_CLASSES && code == kDoubleClick) ShowSelectedCard();
}

bool CDatumTree::OnKeyBeforeDispatch(int key, bool isCharacter) {
  if (key == datum::kCtrlS && isCharacter) {
    if (SaveShownCard()) datum::FocusKeepingSelection(Wnd(), IDC_TREE_CONTENT);
    return true;
  }
  // Esc comes as the command of the "＜" button (both are number 2): it is told apart here.
  if (key != ui::kKeyEscape) return false;
  if (!isCharacter) Close();
  return true;
}

void CDatumTree::StepTo(size_t index) {
  if (!SaveShownCard()) return;
  Wnd().SelectTreeItem(IDC_TREE_CLASSES, bookmarks_[index].item);
  ShowSelectedCard();
}

bool CDatumTree::SaveShownCard() {
  if (current_ == kNone) return true;
  ui::Window& w = Wnd();
  const std::string content = w.ItemText(IDC_TREE_CONTENT);
  if (content == shownContent_ || content.empty()) return true;
  const std::string& url = bookmarks_[current_].url;
  const std::string programDir = files::CurrentDirectory();
  if (!library::LiesBelow(url, libPath_, programDir)) {
    Message(texts::NotInLibrary(url, libPath_), texts::kProgramCaption, svc::kMbIconWarning);
    return false;
  }
  datum::StoredCard stored;
  if (!datum::ReadStoredCard(xml_, url, stored)) {
    Message(texts::CardUnreadable(url), texts::kProgramCaption, svc::kMbIconWarning);
    return false;
  }
  // The card's file and its index entry as they are now: a card renamed or removed by another
  // program since the browser read its bookmarks is not written again under its old name.
  const library::Result result = editor_.UpdateCard(
      url, datum::CardBytes(xml_, stored, stored.card.title, stored.card.className, content, programDir),
      stored.card.title, stored.card.className);
  if (!result) {
    Message(result.message, texts::kProgramCaption, svc::kMbIconWarning);
    return false;
  }
  shownContent_ = content;
  return true;
}

void CDatumTree::ShowSelectedCard() {
  ui::Window& w = Wnd();
  const ui::TreeItem selected = w.SelectedTreeItem(IDC_TREE_CLASSES);
  size_t found = kNone;
  for (size_t i = 0; i < bookmarks_.size() && found == kNone; ++i)
    if (bookmarks_[i].item == selected) found = i;
  if (found == kNone || found == current_) return;  // a class, nothing, or the card shown
  if (!SaveShownCard()) {
    w.SelectTreeItem(IDC_TREE_CLASSES, bookmarks_[current_].item);  // the browser stays on it
    return;
  }
  current_ = found;
  const std::string& url = bookmarks_[found].url;
  const files::File file = files::OpenForRead(url);
  if (!file) {
    w.SetItemText(IDC_TREE_INFO, texts::CardUnreadable(url));
    w.SetItemText(IDC_TREE_CONTENT, "");
    shownContent_ = w.ItemText(IDC_TREE_CONTENT);
    return;
  }
  DatumRecord card;
  LineReader reader(file.get());
  xml_.ReadDatum(reader, card);  // what was read is shown, even when the card ends early
  w.SetItemText(IDC_TREE_INFO, "标题:" + card.title + "\r\n类别:" + card.className + "\t来源:" + card.source +
                                   "\r\n建立日期:" + card.foundDate + "\t修改日期:" + card.modifiedDate +
                                   "\r\n关键字:" + card.keyword);
  w.SetItemText(IDC_TREE_CONTENT, card.content);
  shownContent_ = w.ItemText(IDC_TREE_CONTENT);  // read back, as the box holds it
}

void CDatumTree::SetLayout(bool wideTree, bool infoShown) {
  PlacePanes(wideTree, infoShown, wideTree != wideTree_);
}

void CDatumTree::OnDpiChanged() {
  // The window took its new size; the panes are placed again in the new DPI's pixels.
  PlacePanes(wideTree_, infoShown_, true);
}

void CDatumTree::PlacePanes(bool wideTree, bool infoShown, bool everyPane) {
  ui::Window& w = Wnd();
  wideTree_ = wideTree;
  infoShown_ = infoShown;
  const Panes& p = wideTree ? kWide : kNarrow;
  // The layout is drawn in pixels at 96 DPI, and scaled with the dialog on a denser screen.
  // Edges are scaled rather than lengths, so that panes meeting at 96 DPI still meet.
  auto place = [&w](int id, int x, int y, int width, int height) {
    const int left = ui::Scaled(w, x), top = ui::Scaled(w, y);
    w.MoveItem(id, left, top, width == kKeepSize ? kKeepSize : ui::Scaled(w, x + width) - left,
               height == kKeepSize ? kKeepSize : ui::Scaled(w, y + height) - top);
  };
  if (everyPane) {
    place(IDC_TREE_CLASSES, 2, kTop, p.treeWidth, kFullHeight);
    w.ShowItem(IDC_TREE_CLASSES, true);
    w.ShowItem(IDC_TREE_WIDEN, !wideTree);
    w.ShowItem(IDC_TREE_NARROW, wideTree);
    place(IDC_TREE_INFO, p.x, kTop, p.width, kInfoHeight);
    place(IDC_TREE_INFO_TOGGLE, p.x + 1, 2, kKeepSize, kKeepSize);
    w.ShowItem(IDC_TREE_INFO_TOGGLE, true);
  }
  // A hidden info box stays hidden when the tree changes its width.
  w.ShowItem(IDC_TREE_INFO, infoShown);
  w.SetItemText(IDC_TREE_INFO_TOGGLE, infoShown ? "∧" : "∨");
  if (infoShown)
    place(IDC_TREE_CONTENT, p.x, kContentTop, p.width, kContentHeight);
  else
    place(IDC_TREE_CONTENT, p.x, kTop, p.width, kFullHeight);
  w.ShowItem(IDC_TREE_CONTENT, true);
}

void CDatumTree::Close() {
  if (!SaveShownCard()) return;
  bookmarks_.clear();
  editor_.TreeClosed();
}

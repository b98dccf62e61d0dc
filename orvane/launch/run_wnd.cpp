#include "orvane/launch/run_wnd.h"

#include "files/files.h"
#include "hotkey/hot_key_keepers.h"
#include "hotkey/hotkey.h"
#include "orvane/backup/backup_places.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/launch/run_info.h"
#include "orvane/orvane_texts.h"
#include "text/gbk.h"
#include "ui/controls.h"
#include "ui/dpi.h"
#include "ui/notifications.h"

namespace {

constexpr unsigned kSaveMilliseconds = 600000;  // ten minutes
constexpr int kStripWidth = 200, kStripHeight = 24;

struct CategoryButton {
  int control, normal, selected;
};
// Indexed by category number, so the row order must match the order of the list files.
const CategoryButton kCategoryButtons[kLaunchCategories] = {
    {IDC_LAUNCH_GENERAL, IDB_LAUNCH_GENERAL, IDB_LAUNCH_GENERAL_DOWN},
    {IDC_LAUNCH_STUDY, IDB_LAUNCH_STUDY, IDB_LAUNCH_STUDY_DOWN},
    {IDC_LAUNCH_FUN, IDB_LAUNCH_FUN, IDB_LAUNCH_FUN_DOWN},
    {IDC_LAUNCH_NET, IDB_LAUNCH_NET, IDB_LAUNCH_NET_DOWN},
};

constexpr int kColumnWidths[] = {80, 80, 180, 80, 150};  // of the columns of texts::kLaunchColumns
static_assert(std::size(kColumnWidths) == std::size(texts::kLaunchColumns));
enum { kNameColumn, kKeyColumn, kPathColumn, kWorkdirColumn, kInfoColumn };

// "C:\\a\\notepad.exe" -> "notepad": the name after the last backslash, up to its last dot.
std::string NameWithoutExtension(const std::string& path) {
  // Steps by whole GBK characters, because the second byte of a two-byte character can equal a
  // backslash and would cut the name in the middle.
  size_t start = 0;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i))
    if (path[i] == '\\' || path[i] == '/' || path[i] == ':') start = i + 1;
  std::string name = path.substr(start);
  // A plain byte search is enough here, since a dot is not a second byte in GBK. "a.b.exe" gives
  // "a.b", and a name whose only dot comes first, such as ".cfg", stays whole.
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

CRunWnd::CRunWnd(const svc::Services& services, CShellBar& bar)
    : CPanel(IDD_QUICK_LAUNCH, bar, services), services_(services), nextHotKeyId_(HOTKEY_ID_LAUNCH_FIRST) {}

ui::ListView& CRunWnd::List() const { return services_.controls.ListViewOf(Wnd(), IDC_LAUNCH_LIST); }

void CRunWnd::OnInitDialog() {
  ui::SetItemTips(Wnd(), texts::kLaunchTips);
  ui::ListView& list = List();
  list.SetColours(svc::Rgb(194, 245, 66), svc::Rgb(194, 245, 66));
  for (int c = 0; c < static_cast<int>(std::size(kColumnWidths)); ++c)
    list.InsertColumn(c, texts::kLaunchColumns[c], kColumnWidths[c]);
  Wnd().SetItemBitmap(IDC_LAUNCH_FILLER1, IDB_LAUNCH_FILLER);
  Wnd().SetItemBitmap(IDC_LAUNCH_FILLER2, IDB_LAUNCH_FILLER);
  Wnd().SetItemBitmap(IDC_LAUNCH_COLLAPSE, IDB_LAUNCH_COLLAPSE);
  for (int c = 0; c < kLaunchCategories; ++c) LoadList(c);
  SelectCategory(current_);
  Wnd().SetTimer(TIMER_ID_LAUNCH_SAVE, kSaveMilliseconds);
}

void CRunWnd::AddIcon(int category, const RunItem& item) {
  // An icon file that yields no icon gets the default image, so that image i + 1 stays item i's.
  if (!images_[category]->AddIcon(item.icon, item.iconint)) images_[category]->AddFirstImage();
}

void CRunWnd::MakeImages(int category) {
  images_[category] = services_.controls.MakeImageList(IDB_LAUNCH_DEFAULT_ICON, Wnd().Dpi());
  for (const RunItem& item : items_[category]) AddIcon(category, item);
}

bool CRunWnd::LoadList(int category) {
  const char* path = LaunchListPath(category);
  if (!path) return false;
  std::vector<RunItem>& items = items_[category];
  // Made for a missing file too: the items added later show their icons and reach a new file.
  const bool read = ReadLaunchList(path, items);
  MakeImages(category);
  if (!read) return false;
  for (RunItem& item : items) {
    if (item.hotkey == 0) continue;
    item.hotkeyId = TakeHotKeyId();
    RegisterSysHotKey(services_, Wnd().Native(), item.hotkey, item.hotkeyId, KeeperOf(item.hotkey, item));
  }
  return true;
}

bool CRunWnd::SaveList(int category) {
  const char* path = LaunchListPath(category);
  if (!path) return false;
  if (WriteLaunchList(path, items_[category])) return true;
  // The flag is kept for each category and stays set, so the timer's repeated attempts do not
  // bring up the same box every ten minutes.
  if (!saveReported_[category]) {
    saveReported_[category] = true;
    Message(texts::LaunchListNotSaved(path), texts::kLaunchCaption, svc::kMbIconError);
  }
  return false;
}

std::string CRunWnd::KeeperOf(long value, const RunItem& item) const {
  const std::string keeper = KeeperOfHotKey(value, backup::kJotlineConfig);
  if (!keeper.empty()) return keeper;
  for (const std::vector<RunItem>& items : items_)
    for (const RunItem& other : items)
      if (&other != &item && other.hotkeyId != 0 && SameHotKey(other.hotkey, value))
        return texts::LaunchItemHotKey(other.name);
  return std::string();
}

void CRunWnd::Changed(int category) {
  // Marked before the write, so that a failure leaves the category flagged for OnTimer and
  // CloseForExit.
  changed_[category] = true;
  if (SaveList(category)) changed_[category] = false;
}

void CRunWnd::FillList(int category) {
  ui::ListView& list = List();
  list.DeleteAllItems();
  list.SetNormalImages(images_[category].get());
  std::vector<RunItem>& items = items_[category];
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    item.listIndex = list.InsertItem(static_cast<int>(i), item.name, static_cast<int>(i) + 1);
    list.SetItemText(item.listIndex, kKeyColumn, item.hotkey == 0 ? texts::kNoHotKey : item.keydes);
    list.SetItemText(item.listIndex, kPathColumn, item.path);
    list.SetItemText(item.listIndex, kWorkdirColumn, item.workdir);
    list.SetItemText(item.listIndex, kInfoColumn, item.info);
  }
}

void CRunWnd::SelectCategory(int category) {
  for (int c = 0; c < kLaunchCategories; ++c)
    Wnd().SetItemBitmap(kCategoryButtons[c].control,
                        c == category ? kCategoryButtons[c].selected : kCategoryButtons[c].normal);
  current_ = category;
  FillList(category);
}

void CRunWnd::OnCommand(int id, int code) {
  for (int c = 0; c < kLaunchCategories; ++c)
    if (id == kCategoryButtons[c].control) {
      if (code == ui::kClicked) SelectCategory(c);
      return;
    }
  switch (id) {
    case IDC_LAUNCH_COLLAPSE:
      if (code == ui::kClicked) CollapseToBar();
      break;
    case ID_LAUNCH_ADD:
      Add();
      break;
    case ID_LAUNCH_VIEW_LIST:
      List().SetMode(ui::ListMode::kList);
      break;
    case ID_LAUNCH_VIEW_REPORT:
      List().SetMode(ui::ListMode::kReport);
      break;
    case ID_LAUNCH_VIEW_LARGE:
      List().SetMode(ui::ListMode::kLargeIcons);
      break;
    case ID_LAUNCH_VIEW_SMALL:
      List().SetMode(ui::ListMode::kSmallIcons);
      break;
    case ID_LAUNCH_PROPERTIES:
      Properties();
      break;
    case ID_LAUNCH_DELETE:
      Delete();
      break;
    default:
      CPanel::OnCommand(id, code);
      break;
  }
}

void CRunWnd::OnNotify(int id, int code) {
  if (id != IDC_LAUNCH_LIST) return;
  ui::ListView& list = List();
  if (code == ui::kNotifyClick) {
    // The command and folder are taken from the row's own texts. Clearing the mark afterwards
    // means that a click which sets no new mark finds -1 and starts nothing.
    const int mark = list.SelectionMark();
    if (mark < 0) return;
    services_.shell.OpenIn("", list.ItemText(mark, kPathColumn), "", list.ItemText(mark, kWorkdirColumn), true);
    list.SetSelectionMark(-1);
  } else if (code == ui::kNotifyRightClick) {
    // Remembered before the control's mark is cleared, because the menu's Properties and Delete
    // commands arrive later through OnCommand and work on marked_. It is -1 when no item was hit,
    // which picks the other popup.
    marked_ = list.SelectionMark();
    list.SetSelectionMark(-1);
    ShowMenu();
  }
}

void CRunWnd::ShowMenu() {
  ui::PopupMenu how;
  how.atCursor = true;
  how.rightButton = true;
  how.popup = marked_ < 0 ? 0 : 1;  // "_LIST_SPACE_" or "_LIST_ITEM_"
  Wnd().ShowPopupMenu(IDR_LAUNCH_MENU, 0, 0, how);
}

void CRunWnd::Launch(const RunItem& item) { services_.shell.OpenIn("", item.path, "", item.workdir, true); }

// Searches every category, so a hot key works even while another category is on screen; an id that
// no item holds does nothing.
void CRunWnd::OnHotKey(int id) {
  for (const std::vector<RunItem>& items : items_)
    for (const RunItem& item : items)
      if (item.hotkeyId == id) {
        Launch(item);
        return;
      }
}

void CRunWnd::Add() {
  std::vector<RunItem>& items = items_[current_];
  if (static_cast<int>(items.size()) >= kLaunchCapacity) {
    Message(texts::kLaunchFull, texts::kLaunchCaption, svc::kMbIconInformation);
    return;
  }
  // The dialog may browse elsewhere; the program's paths are relative to its folder.
  const std::string folder = files::CurrentDirectory();
  std::string path;
  const bool chosen = services_.prompts.OpenFile(Wnd().Native(), texts::kLaunchExeFilter, "", path);
  // Restored before the test for cancel, so both outcomes leave the working folder as it was.
  files::ChangeDirectory(folder);
  if (!chosen) return;
  RunItem item;
  item.name = NameWithoutExtension(path);
  item.path = item.icon = path;
  items.push_back(item);
  // The image is appended right after the item: the third item, at position 2, gets image 3.
  // FillList runs after it so that the new row finds its image.
  AddIcon(current_, item);
  FillList(current_);
  Changed(current_);
}

void CRunWnd::Properties() {
  if (marked_ < 0 || marked_ >= static_cast<int>(items_[current_].size())) return;
  CRunInfo info(marked_, *this);
  if (services_.controls.RunModal(info, Wnd()) == ui::kResultOk) {
    // The picture is replaced in place at marked_ + 1, which leaves the other items' image numbers
    // alone.
    if (info.IconChanged()) {
      const RunItem& item = items_[current_][static_cast<size_t>(marked_)];
      images_[current_]->ReplaceWithIcon(marked_ + 1, item.icon, item.iconint);
    }
    FillList(current_);
  }
  marked_ = -1;
}

// Leaves the id in the item; Delete erases the item straight afterwards.
void CRunWnd::ReleaseHotKey(RunItem& item) {
  if (item.hotkeyId != 0) services_.hotKeys.Unregister(Wnd().Native(), item.hotkeyId);
}

void CRunWnd::Delete() {
  std::vector<RunItem>& items = items_[current_];
  if (marked_ < 0 || marked_ >= static_cast<int>(items.size())) return;
  // marked_ is a row number but is used below as a position in the vector, so the deletion goes on
  // only when the two agree.
  if (items[static_cast<size_t>(marked_)].listIndex != marked_) {
    Message(texts::kLaunchWhy, texts::kProgramCaption, svc::kMbOk);
    marked_ = -1;
    return;
  }
  if (Message(texts::kLaunchAskDelete, texts::kLaunchAskDeleteCaption, svc::kMbIconQuestion | svc::kMbYesNo) !=
      svc::kIdYes)
    return;
  // The hot key is released while the item still holds its id. Deleting item 2 of five removes
  // image 3; old item 3 moves to position 2 and its image from 4 to 3, so the i + 1 rule still
  // holds.
  ReleaseHotKey(items[static_cast<size_t>(marked_)]);
  images_[current_]->Remove(marked_ + 1);
  items.erase(items.begin() + marked_);
  FillList(current_);
  Changed(current_);
  marked_ = -1;
}

int CRunWnd::CursorAt(int x, int y) const {
  // Both edges count as inside: at an unscaled 200 by 24, x = 200 is on the strip and x = 201 is
  // not.
  const bool onStrip = x >= 0 && x <= ui::Scaled(Wnd(), kStripWidth) && y >= 0 && y <= ui::Scaled(Wnd(), kStripHeight);
  return onStrip ? IDC_LAUNCH_STRIP_CURSOR : 0;
}

void CRunWnd::OnDpiChanged() {
  Wnd().SetItemBitmap(IDC_LAUNCH_FILLER1, IDB_LAUNCH_FILLER);
  Wnd().SetItemBitmap(IDC_LAUNCH_FILLER2, IDB_LAUNCH_FILLER);
  Wnd().SetItemBitmap(IDC_LAUNCH_COLLAPSE, IDB_LAUNCH_COLLAPSE);
  // The list view was given a pointer to the previous image list, so SelectCategory must follow to
  // hand it the new one.
  for (int c = 0; c < kLaunchCategories; ++c) MakeImages(c);
  SelectCategory(current_);
}

void CRunWnd::OnTimer(int id) {
  if (id != TIMER_ID_LAUNCH_SAVE) return;
  for (int c = 0; c < kLaunchCategories; ++c)
    if (changed_[c]) {
      // The loop ends at the first flagged category, so one tick writes at most one file.
      if (SaveList(c)) changed_[c] = false;
      break;
    }
}

void CRunWnd::CloseForExit() {
  // Runs over the ids handed out, not over the items, so ids whose items were deleted or given
  // another id are covered too. nextHotKeyId_ is one past the last id taken.
  for (int id = HOTKEY_ID_LAUNCH_FIRST; id < nextHotKeyId_; ++id) services_.hotKeys.Unregister(Wnd().Native(), id);
  for (int c = 0; c < kLaunchCategories; ++c)
    if (changed_[c] && SaveList(c)) changed_[c] = false;
  Wnd().KillTimer(TIMER_ID_LAUNCH_SAVE);
  CPanel::CloseForExit();
}

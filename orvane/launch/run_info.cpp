#include "orvane/launch/run_info.h"

#include "hotkey/hotkey.h"
#include "hotkey/hot_key_name.h"
#include "orvane/launch/icon_sel.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/launch/run_wnd.h"
#include "orvane/orvane_texts.h"
#include "text/gbk.h"
#include "ui/controls.h"
#include "ui/unsaved.h"

namespace {

constexpr int kNameLimit = 20, kPathLimit = 200;
constexpr int kTextChanged = 0x300;  // an edit box's or the hot key control's change

// Counts characters, not bytes: two ASCII letters followed by one two-byte GBK character are four
// bytes but count as 3.
size_t Characters(const std::string& text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); i += gbk::CharLength(text, i)) ++n;
  return n;
}

// Walks whole characters to find where the last one starts, because the second byte of a GBK
// character may equal a backslash. An empty path gives false.
bool EndsWithBackslash(const std::string& path) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i)) last = i;
  return last != std::string::npos && path[last] == '\\';
}

}  // namespace

CRunInfo::CRunInfo(int itemIndex, CRunWnd& panel) : ui::Dialog(IDD_RUN_INFO), itemIndex_(itemIndex), panel_(panel) {}

void CRunInfo::OnInitDialog() {
  const svc::Services& services = panel_.Services();
  const RunItem& item = panel_.Items(panel_.CurrentCategory())[static_cast<size_t>(itemIndex_)];
  if (item.listIndex != itemIndex_)
    services.prompts.ShowMessage(Wnd().Native(), texts::kRunInfoWhy, texts::kProgramCaption, svc::kMbOk);
  iconFile_ = item.icon;
  iconIndex_ = item.iconint;
  ui::Window& w = Wnd();
  w.SetHotKeyValue(IDC_RUN_INFO_HOTKEY, item.hotkey);
  services.controls.ShowIcon(w, IDC_RUN_INFO_ICON, iconFile_, iconIndex_);
  w.SetItemText(IDC_RUN_INFO_NAME, item.name);
  w.SetItemText(IDC_RUN_INFO_PATH, item.path);
  w.SetItemText(IDC_RUN_INFO_WORKDIR, item.workdir);
  w.SetItemText(IDC_RUN_INFO_INFO, item.info);
  ShowEdited();
}

bool CRunInfo::Edited() const {
  const RunItem& item = panel_.Items(panel_.CurrentCategory())[static_cast<size_t>(itemIndex_)];
  const ui::Window& w = Wnd();
  return w.ItemText(IDC_RUN_INFO_NAME) != item.name || w.ItemText(IDC_RUN_INFO_PATH) != item.path ||
         w.ItemText(IDC_RUN_INFO_WORKDIR) != item.workdir || w.ItemText(IDC_RUN_INFO_INFO) != item.info ||
         HotKeyName(w.HotKeyValue(IDC_RUN_INFO_HOTKEY)) != item.keydes || iconFile_ != item.icon ||
         iconIndex_ != item.iconint;
}

void CRunInfo::ShowEdited() {
  Wnd().SetItemText(IDC_RUN_INFO_MODIFY, ui::WithUnsavedMark(texts::kRunInfoModify, Edited()));
}

void CRunInfo::OnCommand(int id, int code) {
  switch (id) {
    case IDC_RUN_INFO_ICON_CHANGE:
      ChangeIcon();
      break;
    case IDC_RUN_INFO_BROWSE:
      BrowseFolder();
      break;
    case IDC_RUN_INFO_MODIFY:
      Modify();
      break;
    case IDC_RUN_INFO_NAME:
    case IDC_RUN_INFO_PATH:
    case IDC_RUN_INFO_WORKDIR:
    case IDC_RUN_INFO_INFO:
    case IDC_RUN_INFO_HOTKEY:
      if (code == kTextChanged) ShowEdited();
      break;
    default:
      ui::Dialog::OnCommand(id, code);
      break;
  }
}

void CRunInfo::ChangeIcon() {
  const svc::Services& services = panel_.Services();
  CIconSel picker(iconFile_, iconIndex_, services);
  if (services.controls.RunModal(picker, Wnd()) != ui::kResultOk) return;
  iconFile_ = picker.File();
  iconIndex_ = picker.Selected();
  services.controls.ShowIcon(Wnd(), IDC_RUN_INFO_ICON, iconFile_, iconIndex_);
  iconChanged_ = true;
  ShowEdited();
}

// The default button keeps what was typed, as "修  改" does: a dialog's OK never drops edits.
void CRunInfo::OnOK() { Modify(); }

// Esc and the close box: a slip of the hand must not throw the edits away, so they ask first.
void CRunInfo::OnCancel() {
  if (Edited()) {
    const RunItem& item = panel_.Items(panel_.CurrentCategory())[static_cast<size_t>(itemIndex_)];
    const int answer = panel_.Services().prompts.ShowMessage(
        Wnd().Native(), ui::SaveChangesQuestion(texts::LaunchItemNamed(item.name)), texts::kLaunchCaption,
        ui::kSaveChangesStyle);
    if (answer == svc::kIdYes) return Modify();
    if (answer != svc::kIdNo) return;  // stays where the user was
  }
  Wnd().EndDialog(ui::kResultCancel);
}

void CRunInfo::BrowseFolder() {
  std::string folder;
  if (!panel_.Services().prompts.BrowseFolder(Wnd().Native(), texts::kRunInfoFolderTitle, folder)) return;
  if (!EndsWithBackslash(folder)) folder += '\\';
  Wnd().SetItemText(IDC_RUN_INFO_WORKDIR, folder);
}

bool CRunInfo::FieldsFit() {
  const struct {
    int id;
    size_t limit;
  } kLimits[] = {{IDC_RUN_INFO_NAME, kNameLimit}, {IDC_RUN_INFO_PATH, kPathLimit}, {IDC_RUN_INFO_WORKDIR, kPathLimit}};
  ui::Window& w = Wnd();
  for (const auto& field : kLimits)
    if (Characters(w.ItemText(field.id)) > field.limit) {
      panel_.Services().prompts.ShowMessage(w.Native(), texts::FieldTooLong(static_cast<int>(field.limit)),
                                            texts::kProgramCaption, svc::kMbIconWarning);
      w.FocusItem(field.id);
      return false;
    }
  return true;
}

void CRunInfo::Modify() {
  if (!FieldsFit()) return;
  const svc::Services& services = panel_.Services();
  const int category = panel_.CurrentCategory();
  RunItem& item = panel_.Items(category)[static_cast<size_t>(itemIndex_)];
  const long hotKey = Wnd().HotKeyValue(IDC_RUN_INFO_HOTKEY);
  const std::string keyName = HotKeyName(hotKey);
  if (keyName != item.keydes) {
    const long wanted = keyName.empty() ? 0 : hotKey;  // a control with modifiers alone holds no key
    if (wanted != 0 && item.hotkeyId == 0) item.hotkeyId = panel_.TakeHotKeyId();
    // A refused key is not kept: the item keeps the key that works, and the dialog stays open
    // for another choice.
    if (!MoveSysHotKey(services, panel_.Wnd().Native(), item.hotkeyId, item.hotkey, wanted,
                       panel_.KeeperOf(wanted, item))) {
      Wnd().FocusItem(IDC_RUN_INFO_HOTKEY);
      return;
    }
    item.hotkey = wanted;
    item.keydes = keyName;
  }
  const ui::Window& w = Wnd();
  item.name = w.ItemText(IDC_RUN_INFO_NAME);
  item.path = w.ItemText(IDC_RUN_INFO_PATH);
  item.info = w.ItemText(IDC_RUN_INFO_INFO);
  item.workdir = w.ItemText(IDC_RUN_INFO_WORKDIR);
  item.icon = iconFile_;
  item.iconint = iconIndex_;
  panel_.Changed(category);
  Wnd().EndDialog(ui::kResultOk);
}

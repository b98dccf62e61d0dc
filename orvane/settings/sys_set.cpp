#include "orvane/settings/sys_set.h"

#include "config/config_file.h"
#include "hotkey/hot_key_keepers.h"
#include "hotkey/hotkey.h"
#include "library/library_layout.h"
#include "library/list_keys.h"
#include "orvane/backup/backup_places.h"
#include "orvane/orvane_texts.h"
#include "orvane/sets_keys.h"
#include "orvane/settings/autostart.h"
#include "orvane/settings/settings_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "text/gbk.h"
#include "ui/notifications.h"

namespace {

bool EndsWithBackslash(const std::string& path) {
  size_t pos = 0, last = std::string::npos;
  for (; pos < path.size(); pos += gbk::CharLength(path, pos)) last = pos;
  return last != std::string::npos && path[last] == '\\';  // a double-byte character is never one
}

const char* Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

CSysSet::CSysSet(const svc::Services& services, svc::NativeWindow bar)
    : ui::PropertyPage(IDD_SYSTEM_PAGE), services_(services), bar_(bar) {}

void CSysSet::OnInitDialog() {
  CConfigFile sets;
  sets.Open(kSetsPath);
  // No parsable hot key shows an empty control; any word but "false" reads as true.
  m_lHotKey = sets.GetLong(kBarHotKey.section, kBarHotKey.key, 0);
  m_strTempFolder = sets.GetText(kTempFolder.section, kTempFolder.key, "");
  m_bAutorun = sets.GetBool(kAutorun.section, kAutorun.key, true);
  m_bShowTips = sets.GetBool(kShowTips.section, kShowTips.key, true);
  m_bNotice = sets.GetBool(kNotice.section, kNotice.key, true);
  sets.Close();

  ui::Window& w = Wnd();
  w.SetHotKeyValue(IDC_SET_HOTKEY, m_lHotKey);
  w.SetItemText(IDC_SET_TEMP_FOLDER, m_strTempFolder);
  w.SetChecked(IDC_SET_AUTORUN, m_bAutorun);
  w.SetChecked(IDC_SET_SHOW_TIPS, m_bShowTips);
  ReadLibraries();
  shown_ = true;
}

void CSysSet::ReadLibraries() {
  CConfigFile list;
  list.Open(library::kRegistryFile);
  // The readers of `use` take it as the index of name%d and path%d, so the list stops at the
  // first missing name instead of showing the missing-key marker in its place.
  std::vector<std::string> names;
  const int count = library::ReadCount(list, library::kMaxLibraries);
  for (int i = 0; i < count; ++i) {
    const std::string name = list.Get(library::NameKey(i));
    if (!IsConfigValue(name)) break;
    names.push_back(name);
  }
  Wnd().SetListItems(IDC_SET_LIBRARY, names);
  Wnd().SetListSelection(IDC_SET_LIBRARY, library::ReadNumber(list, library::kUseKey));
}

void CSysSet::OnCommand(int id, int code) {
  if (id == IDC_SET_BROWSE && code == ui::kClicked) {
    Browse();
    return;
  }
  const bool changed = ((id == IDC_SET_AUTORUN || id == IDC_SET_SHOW_TIPS) && code == ui::kClicked) ||
                       (id == IDC_SET_TEMP_FOLDER && code == ui::kEditChanged) ||
                       (id == IDC_SET_LIBRARY && code == ui::kSelectionChanged);
  if (changed && shown_) SetModified();
}

void CSysSet::Browse() {
  std::string folder;
  if (!services_.prompts.BrowseFolder(Wnd().Native(), texts::kChooseFolder, folder)) return;
  if (!EndsWithBackslash(folder)) folder += '\\';
  Wnd().SetItemText(IDC_SET_TEMP_FOLDER, folder);
}

bool CSysSet::ApplyHotKey() {
  const long hotKey = Wnd().HotKeyValue(IDC_SET_HOTKEY);
  if (hotKey == m_lHotKey) return true;
  // A refused key leaves the page and the bar with the old one: a key that never worked is not
  // saved, and the next OK tries the new one again.
  if (!MoveSysHotKey(services_, bar_, HOTKEY_ID_BAR, m_lHotKey, hotKey,
                     KeeperOfHotKey(hotKey, backup::kJotlineConfig, KeptHotKey::kBar)))
    return false;
  m_lHotKey = hotKey;  // 0: the user cleared the control, and the bar has no hot key
  return true;
}

bool CSysSet::OnApply() {
  if (!ApplyHotKey()) return false;
  ui::Window& w = Wnd();
  m_strTempFolder = w.ItemText(IDC_SET_TEMP_FOLDER);
  m_bAutorun = w.IsChecked(IDC_SET_AUTORUN);
  WriteAutostart(services_, m_bAutorun);
  m_bShowTips = w.IsChecked(IDC_SET_SHOW_TIPS);
  m_bNotice = false;  // the page has no box for it

  CConfigFile sets;
  sets.Open(kSetsPath);
  sets.Set(kBarHotKey.section, kBarHotKey.key, std::to_string(m_lHotKey));
  sets.Set(kTempFolder.section, kTempFolder.key, m_strTempFolder);
  sets.Set(kAutorun.section, kAutorun.key, Bool(m_bAutorun));
  sets.Set(kShowTips.section, kShowTips.key, Bool(m_bShowTips));
  sets.Set(kNotice.section, kNotice.key, Bool(m_bNotice));
  sets.Save();
  sets.Close();

  // With no library listed, there is no choice to store.
  const int library = w.ListSelection(IDC_SET_LIBRARY);
  if (library >= 0) {
    CConfigFile list;
    list.Open(library::kRegistryFile);
    list.Set(library::kUseKey, std::to_string(library));
    list.Save();
    list.Close();
  }

  services_.prompts.ShowMessage(w.Native(), texts::kRestartToApply, texts::kRestartCaption,
                                svc::kMbIconInformation);
  return true;
}

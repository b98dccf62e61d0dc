#include "jotline/input.h"

#include <algorithm>

#include "config/config_file.h"
#include "files/files.h"
#include "hotkey/hotkey.h"
#include "jotline/jot_defaults.h"
#include "jotline/jot_ids.h"
#include "text/scan.h"

namespace {
constexpr unsigned kPressMilliseconds = 100;
constexpr int kStripHeight = 14;  // the button strip above the edit box, in pixels
}  // namespace

CInput::CInput(const std::string& configPath, const svc::Services& services)
    : ui::Dialog(IDD_JOT_INPUT),
      configPath_(configPath),
      services_(services),
      border_(jot::kDefaultBorder),
      text_(jot::kDefaultText),
      background_(jot::kDefaultBackground) {}

void CInput::ReadConfiguration() {
  CConfigFile config;
  config.Open(configPath_);
  scan::Long(config.Get("KEY", "hotkey"), windowHotKey_);
  scan::Long(config.Get("P", "hotkey"), textHotKey_);
  scan::Colour(config.Get("COLOR", "border"), border_);
  scan::Colour(config.Get("COLOR", "text"), text_);
  scan::Colour(config.Get("COLOR", "background"), background_);
  const std::string output = config.Get("X", "outputfile");
  if (IsConfigValue(output)) outputFile_ = output;
  scan::Int(config.Get("WINDOW", "x"), x_);
  scan::Int(config.Get("WINDOW", "y"), y_);
  scan::Int(config.Get("WINDOW", "cx"), cx_);
  scan::Int(config.Get("WINDOW", "cy"), cy_);
  textShown_ = config.Get("P", "show") != "false";
  config.Close();
}

void CInput::OnInitDialog() {
  ReadConfiguration();
  if (windowHotKey_ != 0)
    RegisterSysHotKey(services_, Wnd().Native(), windowHotKey_, HOTKEY_ID_JOT_WINDOW);
  if (textHotKey_ != 0)
    RegisterSysHotKey(services_, Wnd().Native(), textHotKey_, HOTKEY_ID_JOT_TEXT);
  PlaceWindow();
  if (!textShown_) Wnd().SetItemBitmap(IDC_INPUT_TOGGLE_TEXT, IDB_JOT_TEXT_HIDDEN);
  LoadText();
  // The caret goes behind the text: with the whole text selected, as a dialog would leave it, the
  // first key typed would replace everything, and the next Save would write that over the file.
  const int end = static_cast<int>(Wnd().ItemText(IDC_INPUT_TEXT).size());
  Wnd().FocusItem(IDC_INPUT_TEXT);
  Wnd().SetSelection(IDC_INPUT_TEXT, end, end);
  initialised_ = true;
}

void CInput::PlaceWindow() {
  ui::Window& w = Wnd();
  const ui::Rect r = w.WindowRect();
  const int x = (x_ == 0 && y_ == 0) ? r.left : x_;
  const int y = (x_ == 0 && y_ == 0) ? r.top : y_;
  int width = r.Width(), height = r.Height();
  if (!(cx_ == 0 && cy_ == 0)) {
    width = std::max(cx_, kMinWidth);
    height = std::max(cy_, kMinHeight);
    w.SetItemSize(IDC_INPUT_TEXT, width - 1, height - kStripHeight);
  }
  w.MoveWindow(x, y, width, height);
  w.SetTopmost();
}

void CInput::LoadText() {
  // The whole file, however long: a text cut here would lose its tail at the next Save.
  std::string data;
  if (!files::ReadWhole(outputFile_, data)) return;
  const size_t zero = data.find('\0');
  if (zero != std::string::npos) data.resize(zero);
  Wnd().SetItemText(IDC_INPUT_TEXT, data);
}

void CInput::Press(int buttonId, int pressedBitmap) { Wnd().SetItemBitmap(buttonId, pressedBitmap); }

void CInput::Release(int buttonId, int restBitmap) {
  services_.clock.Sleep(kPressMilliseconds);
  Wnd().SetItemBitmap(buttonId, restBitmap);
}

void CInput::Save() {
  Press(IDC_INPUT_SAVE, IDB_JOT_SAVE_DOWN);
  const std::string text = Wnd().ItemText(IDC_INPUT_TEXT);
  if (!text.empty() && !files::WriteWhole(outputFile_, text)) {
    services_.prompts.ShowMessage(Wnd().Native(), "Can`t open the file " + outputFile_ + " to write!",
                                 "ERROR", svc::kMbIconError);
  }
  Release(IDC_INPUT_SAVE, IDB_JOT_SAVE);
}

void CInput::UnregisterHotKeys() {
  if (windowHotKey_ != 0) services_.hotKeys.Unregister(Wnd().Native(), HOTKEY_ID_JOT_WINDOW);
  if (textHotKey_ != 0) services_.hotKeys.Unregister(Wnd().Native(), HOTKEY_ID_JOT_TEXT);
}

void CInput::OnCommand(int id, int code) {
  switch (id) {
    case IDC_INPUT_TOGGLE_TEXT:
      Press(id, IDB_JOT_TEXT_DOWN);
      services_.clock.Sleep(kPressMilliseconds);
      ToggleText();  // shows the image at rest for the new state
      break;
    case IDC_INPUT_SAVE:
      Save();
      break;
    case IDC_INPUT_OPEN:
      Press(id, IDB_JOT_OPEN_DOWN);
      services_.shell.Open("", outputFile_, "", true);
      Release(id, IDB_JOT_OPEN);
      break;
    case IDC_INPUT_SIZE:
      Press(id, IDB_JOT_SIZE_DOWN);
      ToggleSize();
      Release(id, IDB_JOT_SIZE);
      break;
    case IDC_INPUT_SETTINGS:
      Press(id, IDB_JOT_SETTINGS_DOWN);
      Save();
      UnregisterHotKeys();
      Release(id, IDB_JOT_SETTINGS);
      Wnd().EndDialog(ui::kResultCancel);
      break;
    case IDC_INPUT_HIDE:
      Press(id, IDB_JOT_HIDE_DOWN);
      Release(id, IDB_JOT_HIDE);
      ToggleWindow();
      break;
    case IDC_INPUT_QUIT:
      Press(id, IDB_JOT_QUIT_DOWN);
      Save();
      UnregisterHotKeys();
      Release(id, IDB_JOT_QUIT);
      Wnd().EndDialog(ui::kResultOk);
      break;
    default:
      ui::Dialog::OnCommand(id, code);
      break;
  }
}

void CInput::OnOK() {}

void CInput::OnCancel() {
  UnregisterHotKeys();
  Wnd().EndDialog(ui::kResultCancel);
}

void CInput::OnHotKey(int id) {
  if (id == HOTKEY_ID_JOT_WINDOW) ToggleWindow();
  else if (id == HOTKEY_ID_JOT_TEXT) ToggleText();
}

bool CInput::OnKeyBeforeDispatch(int key, bool /*isCharacter*/) {
  if (key != ui::kKeyTab) return false;
  InsertTab();
  return true;
}

void CInput::InsertTab() {
  ui::Window& w = Wnd();
  int start = 0, end = 0;
  w.GetSelection(IDC_INPUT_TEXT, start, end);
  std::string text = w.ItemText(IDC_INPUT_TEXT);
  start = std::clamp(start, 0, static_cast<int>(text.size()));
  end = std::clamp(end, start, static_cast<int>(text.size()));
  text.insert(static_cast<size_t>(start), 1, '\t');
  w.SetItemText(IDC_INPUT_TEXT, text);
  w.SetSelection(IDC_INPUT_TEXT, start + 1, end + 1);
}

void CInput::ToggleText() {
  textShown_ = !textShown_;
  Wnd().RedrawItem(IDC_INPUT_TEXT);
  Wnd().SetItemBitmap(IDC_INPUT_TOGGLE_TEXT, textShown_ ? IDB_JOT_TEXT_SHOWN : IDB_JOT_TEXT_HIDDEN);
}

void CInput::ToggleWindow() {
  windowShown_ = !windowShown_;
  Wnd().Show(windowShown_);
}

void CInput::ToggleSize() {
  ui::Window& w = Wnd();
  large_ = !large_;
  w.SetScrollBars(IDC_INPUT_TEXT, large_);
  const ui::Rect r = w.WindowRect();
  w.MoveWindow(r.left, r.top, large_ ? 300 : 200, large_ ? 200 : 50);
  w.SetTopmost();
  const ui::Rect client = w.ClientRect();
  OnSize(client.Width(), client.Height());
}

void CInput::OnSize(int width, int height) {
  if (width < kMinWidth || height < kMinHeight) {
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    const ui::Rect r = Wnd().WindowRect();
    Wnd().MoveWindow(r.left, r.top, width, height);
    Wnd().SetTopmost();
  }
  if (initialised_) Wnd().SetItemSize(IDC_INPUT_TEXT, width - 1, height - kStripHeight);
}

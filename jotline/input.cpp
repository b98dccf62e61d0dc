#include "jotline/input.h"

#include <algorithm>

#include "config/config_file.h"
#include "files/files.h"
#include "hotkey/hot_key_keepers.h"
#include "hotkey/hotkey.h"
#include "jotline/jot_ids.h"
#include "jotline/jot_settings.h"
#include "jotline/jot_texts.h"
#include "ui/dpi.h"
#include "ui/notifications.h"
#include "ui/unsaved.h"
#include "ui/work_area.h"

namespace {
constexpr unsigned kPressMilliseconds = 100;
constexpr int kStripHeight = 14;  // the button strip above the edit box, in pixels at 96 DPI
constexpr int kCtrlS = 0x13;  // the character Ctrl+S types
}  // namespace

CInput::CInput(const std::string& configPath, const svc::Services& services)
    : ui::Dialog(IDD_JOT_INPUT), configPath_(configPath), services_(services) {}

void CInput::ReadConfiguration() {
  CConfigFile config;
  config.Open(configPath_);
  jot::Settings s;
  s.Read(config);
  config.Close();
  const jot::Settings defaults;
  windowHotKey_ = s.windowHotKey;
  textHotKey_ = s.textHotKey;
  border_ = jot::ColourOf(s.border, defaults.border);
  text_ = jot::ColourOf(s.text, defaults.text);
  background_ = jot::ColourOf(s.background, defaults.background);
  outputFile_ = s.outputFile;
  x_ = s.x;
  y_ = s.y;
  cx_ = s.width;
  cy_ = s.height;
  textShown_ = s.showText;
}

void CInput::OnInitDialog() {
  ReadConfiguration();
  if (windowHotKey_ != 0)
    RegisterSysHotKey(services_, Wnd().Native(), windowHotKey_, HOTKEY_ID_JOT_WINDOW,
                      KeeperOfHotKey(windowHotKey_, configPath_, KeptHotKey::kJotlineWindow));
  if (textHotKey_ != 0)
    RegisterSysHotKey(services_, Wnd().Native(), textHotKey_, HOTKEY_ID_JOT_TEXT,
                      KeeperOfHotKey(textHotKey_, configPath_, KeptHotKey::kJotlineText));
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
  // The place is the screen's; the size is in pixels at 96 DPI, like the window's own layout, so
  // the window looks the same on a denser screen.
  const bool sized = !(cx_ == 0 && cy_ == 0);
  const int width = sized ? ui::Scaled(w, std::max(cx_, kMinWidth)) : r.Width();
  const int height = sized ? ui::Scaled(w, std::max(cy_, kMinHeight)) : r.Height();
  // On the monitor nearest to the place asked for, whole and no larger than its work area.
  const ui::Rect place = ui::FitIntoArea(x, y, width, height, w.WorkArea(x, y));
  if (sized || place.Width() != r.Width() || place.Height() != r.Height())
    SizeTextBox(place.Width(), place.Height());
  w.MoveWindow(place.left, place.top, place.Width(), place.Height());
  w.SetTopmost();
}

void CInput::LoadText() {
  // The whole file, however long: a text cut here would lose its tail at the next Save.
  std::string data;
  if (!files::ReadWhole(outputFile_, data)) {
    // Held open by another program, or no file at all: only a missing file is an empty text.
    keepOutputFile_ = files::Exists(outputFile_);
  } else {
    Wnd().SetItemText(IDC_INPUT_TEXT, data);
    // A text box ends its text at a zero byte (and drops what is no GBK text): the box may
    // hold less than the file.
    keepOutputFile_ = Wnd().ItemText(IDC_INPUT_TEXT).size() < data.size();
  }
  savedText_ = Wnd().ItemText(IDC_INPUT_TEXT);
  if (keepOutputFile_) ReportNotLoadedWhole();
}

void CInput::ReportNotLoadedWhole() {
  services_.prompts.ShowMessage(Wnd().Native(), jot::texts::NotLoadedWhole(outputFile_),
                                jot::texts::kNotLoadedWholeCaption, svc::kMbIconWarning);
}

void CInput::Press(int buttonId, int pressedBitmap) { Wnd().SetItemBitmap(buttonId, pressedBitmap); }

void CInput::Release(int buttonId, int restBitmap) {
  services_.clock.Sleep(kPressMilliseconds);
  Wnd().SetItemBitmap(buttonId, restBitmap);
}

bool CInput::Save() {
  Press(IDC_INPUT_SAVE, IDB_JOT_SAVE_DOWN);
  const std::string text = Wnd().ItemText(IDC_INPUT_TEXT);
  bool saved = true;
  // An empty box writes nothing: the output file keeps its content.
  if (!text.empty()) {
    if (keepOutputFile_) {
      ReportNotLoadedWhole();
      saved = false;
    } else if (!files::WriteWhole(outputFile_, text)) {
      services_.prompts.ShowMessage(Wnd().Native(), jot::texts::CantWrite(outputFile_),
                                    jot::texts::kCantWriteCaption, svc::kMbIconError);
      saved = false;
    } else {
      savedText_ = text;
    }
  }
  Release(IDC_INPUT_SAVE, IDB_JOT_SAVE);
  return saved;
}

bool CInput::HoldsUnsavedText() const {
  const std::string text = Wnd().ItemText(IDC_INPUT_TEXT);
  return !text.empty() && text != savedText_;
}

bool CInput::SavedForLeaving() {
  // Text only looked at is not written again: the file may have been changed in its own editor.
  while (HoldsUnsavedText() && !Save()) {
    const int answer = services_.prompts.ShowMessage(Wnd().Native(), ui::SaveChangesQuestion(jot::texts::kTypedText),
                                                     jot::texts::kSetupCaption, ui::kSaveChangesStyle);
    if (answer == svc::kIdNo) {  // leaves without it, and is not asked again
      savedText_ = Wnd().ItemText(IDC_INPUT_TEXT);
      return true;
    }
    if (answer != svc::kIdYes) return false;  // stays where the user was
  }
  return true;
}

void CInput::Leave(int result) {
  if (!SavedForLeaving()) return;
  UnregisterHotKeys();
  Wnd().EndDialog(result);
}

void CInput::UnregisterHotKeys() {
  if (windowHotKey_ != 0) services_.hotKeys.Unregister(Wnd().Native(), HOTKEY_ID_JOT_WINDOW);
  if (textHotKey_ != 0) services_.hotKeys.Unregister(Wnd().Native(), HOTKEY_ID_JOT_TEXT);
}

void CInput::OnCommand(int id, int code) {
  // Only a click acts. Esc comes with the same code 0; the other codes are the double clicks on
  // the strip and the edit box's notifications, which need nothing.
  if (code != ui::kClicked) return;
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
      Release(id, IDB_JOT_SETTINGS);
      Leave(ui::kResultCancel);
      break;
    case IDC_INPUT_HIDE:
      Press(id, IDB_JOT_HIDE_DOWN);
      Release(id, IDB_JOT_HIDE);
      ToggleWindow();
      break;
    case IDC_INPUT_QUIT:
      Press(id, IDB_JOT_QUIT_DOWN);
      Release(id, IDB_JOT_QUIT);
      Leave(ui::kResultOk);
      break;
    default:
      ui::Dialog::OnCommand(id, code);
      break;
  }
}

void CInput::OnOK() {}

// Esc goes back to the settings as the diamond button does, and like it keeps the text.
void CInput::OnCancel() { Leave(ui::kResultCancel); }

bool CInput::OnQueryEndSession() { return SavedForLeaving(); }

void CInput::OnEndSession() {
  if (HoldsUnsavedText()) Save();
  UnregisterHotKeys();
}

void CInput::OnHotKey(int id) {
  if (id == HOTKEY_ID_JOT_WINDOW)
    ToggleWindow();
  else if (id == HOTKEY_ID_JOT_TEXT)
    ToggleText();
}

bool CInput::OnKeyBeforeDispatch(int key, bool isCharacter) {
  if (isCharacter && key == kCtrlS) {
    Save();
    return true;
  }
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
  w.MoveWindow(r.left, r.top, ui::Scaled(w, large_ ? 300 : 200), ui::Scaled(w, large_ ? 200 : 50));
  w.SetTopmost();
  const ui::Rect client = w.ClientRect();
  OnSize(client.Width(), client.Height());
}

void CInput::OnSize(int width, int height) {
  const int minWidth = ui::Scaled(Wnd(), kMinWidth), minHeight = ui::Scaled(Wnd(), kMinHeight);
  if (width < minWidth || height < minHeight) {
    width = std::max(width, minWidth);
    height = std::max(height, minHeight);
    const ui::Rect r = Wnd().WindowRect();
    Wnd().MoveWindow(r.left, r.top, width, height);
    Wnd().SetTopmost();
  }
  if (initialised_) SizeTextBox(width, height);
}

void CInput::OnDpiChanged() {
  Wnd().SetItemBitmap(IDC_INPUT_TOGGLE_TEXT, textShown_ ? IDB_JOT_TEXT_SHOWN : IDB_JOT_TEXT_HIDDEN);
  const ui::Rect client = Wnd().ClientRect();
  SizeTextBox(client.Width(), client.Height());
}

void CInput::SizeTextBox(int width, int height) {
  Wnd().SetItemSize(IDC_INPUT_TEXT, width - ui::Scaled(Wnd(), 1), height - ui::Scaled(Wnd(), kStripHeight));
}

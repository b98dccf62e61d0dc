/*
 * Carries Jotline's settings from the configuration file into the controls and back, with held_ as
 * the state in between. Opening the dialog reads the file into held_ and fills the controls;
 * storing takes the controls into held_ and writes that into the file, opened anew. Until then
 * held_ stays as loaded, because Edited finds the user's changes by comparing the controls with
 * it. Code that changed held_ earlier would hide edits from the question asked on Esc and the
 * close box.
 */
#include "jotline/jot_setup_dlg.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "config/config_file.h"
#include "files/files.h"
#include "jotline/jot_ids.h"
#include "jotline/jot_texts.h"
#include "text/scan.h"
#include "ui/unsaved.h"

namespace {

// A number field's text as a whole integer: an optional sign and digits, nothing else, fitting
// an int. The "%d" scan would take "12abc" as 12, and an up-down control's "1,000" as 1.
bool WholeInt(const std::string& text, int& value) {
  // The index of the first digit: 1 for "-5", 0 for "5". An empty text (size 0, index 0) and a
  // lone "-" (size 1, index 1) both have nothing after it and are refused.
  const size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos)
    return false;
  // strtoll reports overflow through errno but never clears it, so an old ERANGE would refuse a
  // good number. 3000000000 fits a long long and is stopped by the INT_MAX test instead.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

// The path is copied, but the services are held by reference and must outlive the dialog.
CJotSetupDlg::CJotSetupDlg(const std::string& configPath, const svc::Services& services)
    : ui::Dialog(IDD_JOT_SETUP), configPath_(configPath), services_(services) {}

void CJotSetupDlg::OnInitDialog() {
  LoadSettings();
  // The ranges belong to the up-down controls. TakeValues asks only for a whole int, so a typed -5
  // or 6000 is taken for x as well.
  Wnd().SetSpinRange(IDC_SETUP_X_SPIN, 0, 5000);
  Wnd().SetSpinRange(IDC_SETUP_Y_SPIN, 0, 2000);
  Wnd().SetSpinRange(IDC_SETUP_WIDTH_SPIN, 0, 2000);
  Wnd().SetSpinRange(IDC_SETUP_HEIGHT_SPIN, 0, 1000);
}

void CJotSetupDlg::LoadSettings() {
  CConfigFile config;
  config.Open(configPath_);
  // A key that does not read leaves its member alone; as held_ is still fresh here, that is the
  // fallback from jot_keys.h, such as "236,233,216" for the border.
  held_.Read(config);
  config.Close();
  // Only the low 16 bits go into the control: a stored 0x10041 is put as 0x0041.
  Wnd().SetHotKeyValue(IDC_SETUP_HOTKEY_WINDOW, held_.windowHotKey & 0xFFFF);
  Wnd().SetHotKeyValue(IDC_SETUP_HOTKEY_TEXT, held_.textHotKey & 0xFFFF);
  PutValues();
}

void CJotSetupDlg::PutValues() {
  ui::Window& w = Wnd();
  w.SetItemText(IDC_SETUP_OUTPUT, held_.outputFile);
  w.SetItemText(IDC_SETUP_BORDER, held_.border);
  w.SetItemText(IDC_SETUP_BACKGROUND, held_.background);
  w.SetItemText(IDC_SETUP_TEXT, held_.text);
  w.SetItemText(IDC_SETUP_X, scan::FormatLong(held_.x));
  w.SetItemText(IDC_SETUP_Y, scan::FormatLong(held_.y));
  w.SetItemText(IDC_SETUP_WIDTH, scan::FormatLong(held_.width));
  w.SetItemText(IDC_SETUP_HEIGHT, scan::FormatLong(held_.height));
  // The box says hide while the setting says show, so the value is negated here and again in
  // TakeValues.
  w.SetChecked(IDC_SETUP_HIDE_TEXT, !held_.showText);
}

bool CJotSetupDlg::TakeValues() {
  ui::Window& w = Wnd();
  const struct {
    int id;
    int* value;
  } numbers[] = {{IDC_SETUP_X, &held_.x},
                 {IDC_SETUP_Y, &held_.y},
                 {IDC_SETUP_WIDTH, &held_.width},
                 {IDC_SETUP_HEIGHT, &held_.height}};
  // The numbers are gathered here first and reach held_ only when all four have passed. With a
  // good x and a bad y, held_.x would otherwise already be changed, and Edited would no longer see
  // that edit.
  int taken[4];
  for (int i = 0; i < 4; ++i) {
    if (!WholeInt(w.ItemText(numbers[i].id), taken[i])) {
      services_.prompts.ShowMessage(w.Native(), jot::texts::kNotAnInteger, jot::texts::kSetupCaption,
                                    svc::kMbIconWarning);
      w.FocusItem(numbers[i].id);
      return false;
    }
  }
  for (int i = 0; i < 4; ++i) *numbers[i].value = taken[i];
  held_.windowHotKey = w.HotKeyValue(IDC_SETUP_HOTKEY_WINDOW);
  held_.textHotKey = w.HotKeyValue(IDC_SETUP_HOTKEY_TEXT);
  held_.outputFile = w.ItemText(IDC_SETUP_OUTPUT);
  held_.border = w.ItemText(IDC_SETUP_BORDER);
  held_.background = w.ItemText(IDC_SETUP_BACKGROUND);
  held_.text = w.ItemText(IDC_SETUP_TEXT);
  held_.showText = !w.IsChecked(IDC_SETUP_HIDE_TEXT);
  return true;
}

void CJotSetupDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_SETUP_BROWSE:
      Browse();
      break;
    case IDC_SETUP_PICK_BORDER:
      PickColour(IDC_SETUP_BORDER);
      break;
    case IDC_SETUP_PICK_BACKGROUND:
      PickColour(IDC_SETUP_BACKGROUND);
      break;
    case IDC_SETUP_PICK_TEXT:
      PickColour(IDC_SETUP_TEXT);
      break;
    default:
      ui::Dialog::OnCommand(id, code);
      break;
  }
}

bool CJotSetupDlg::Store() {
  // The fields are checked before the file is opened, so a refused number leaves the file
  // untouched.
  if (!TakeValues()) return false;
  CConfigFile config;
  if (config.Open(configPath_) == 1) {
    held_.Write(config);
    // A failed save is reported, yet Store still returns true: the dialog closes, and as the
    // message says, the run goes on with the settings already in the file.
    if (config.Save() != 1)
      services_.prompts.ShowMessage(Wnd().Native(), jot::texts::ConfigNotSaved(configPath_),
                                    jot::texts::kCantOpenConfigCaption, svc::kMbIconError);
    config.Close();
  }
  return true;
}

void CJotSetupDlg::OnOK() {
  if (Store()) Wnd().EndDialog(ui::kResultOk);
}

bool CJotSetupDlg::Edited() const {
  const ui::Window& w = Wnd();
  const struct {
    int id;
    std::string loaded;
  } texts[] = {{IDC_SETUP_OUTPUT, held_.outputFile},
               {IDC_SETUP_BORDER, held_.border},
               {IDC_SETUP_BACKGROUND, held_.background},
               {IDC_SETUP_TEXT, held_.text},
               {IDC_SETUP_X, scan::FormatLong(held_.x)},
               {IDC_SETUP_Y, scan::FormatLong(held_.y)},
               {IDC_SETUP_WIDTH, scan::FormatLong(held_.width)},
               {IDC_SETUP_HEIGHT, scan::FormatLong(held_.height)}};
  // The comparison is by text, not by meaning: "+5" over a loaded "5" counts as an edit although
  // WholeInt reads both as 5.
  for (const auto& t : texts)
    if (w.ItemText(t.id) != t.loaded) return true;
  // The loaded hot keys are cut to 16 bits as LoadSettings cut them, or one with higher bits would
  // look edited without being touched. The hide box is normally the opposite of showText, so being
  // equal means it was changed.
  return w.HotKeyValue(IDC_SETUP_HOTKEY_WINDOW) != (held_.windowHotKey & 0xFFFF) ||
         w.HotKeyValue(IDC_SETUP_HOTKEY_TEXT) != (held_.textHotKey & 0xFFFF) ||
         w.IsChecked(IDC_SETUP_HIDE_TEXT) == held_.showText;
}

// "退出" is the user's own word and leaves at once; Esc and the close box are pressed in passing
// too often to throw typed settings away without a word.
bool CJotSetupDlg::OnKeyBeforeDispatch(int key, bool isCharacter) {
  if (key != ui::kKeyEscape || isCharacter || !Edited()) return false;
  LeaveAsking();
  return true;
}

void CJotSetupDlg::OnClose() { LeaveAsking(); }

void CJotSetupDlg::LeaveAsking() {
  if (Edited()) {
    const int answer = services_.prompts.ShowMessage(Wnd().Native(), ui::SaveChangesQuestion(jot::texts::kSettings),
                                                     jot::texts::kSetupCaption, ui::kSaveChangesStyle);
    // Yes with a refused number stays in the dialog, on the field TakeValues has focused, so
    // nothing typed is lost.
    if (answer == svc::kIdYes && !Store()) return;
    if (answer != svc::kIdYes && answer != svc::kIdNo) return;  // stays where the user was
  }
  // This is the cancel result even after Yes has stored the settings, and CJotApp::Run then ends
  // without opening the input window.
  Wnd().EndDialog(ui::kResultCancel);
}

// Only the output file changes: what was typed into the other fields stays, and a cancelled
// browse keeps the file that was there.
void CJotSetupDlg::Browse() {
  // The file chooser can move the process's current directory. The configuration path may be
  // relative, as its default is, so without going back Store would look for the file in another
  // folder.
  const std::string directory = files::CurrentDirectory();
  std::string chosen;
  const bool picked = services_.prompts.SaveAs(Wnd().Native(), jot::texts::kOutputFilter, chosen);
  files::ChangeDirectory(directory);
  if (picked) Wnd().SetItemText(IDC_SETUP_OUTPUT, chosen);
}

// The chooser starts from the colour the field shows, and only that field changes.
void CJotSetupDlg::PickColour(int colourId) {
  svc::Colour colour = 0;
  scan::Colour(Wnd().ItemText(colourId), colour);
  // `colour` goes in as the starting colour and comes out as the choice; on a cancel the field
  // keeps its text exactly as typed.
  if (!services_.prompts.ChooseColour(Wnd().Native(), colour)) return;
  Wnd().SetItemText(colourId, scan::FormatColour(colour));
}

/*
 * Edits the configuration through held_, a copy of the settings that stands between the file and
 * the controls. Opening the dialog fills held_ from the file and shows it; the browse and colour
 * buttons change held_ and show it again. OK takes the controls back into held_ and writes that to
 * the file, which is opened only while it is read or written.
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

namespace {

// A number field's text as a whole integer: an optional sign and digits, nothing else, fitting
// an int. The "%d" scan would take "12abc" as 12, and an up-down control's "1,000" as 1.
bool WholeInt(const std::string& text, int& value) {
  // Index of the first digit: 1 for "-12", 0 for "12". A text no longer than that is empty or a
  // lone sign and is refused.
  const size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos)
    return false;
  // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
  // number. The INT_MIN and INT_MAX test is still needed where long long is wider than int.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

CJotSetupDlg::CJotSetupDlg(const std::string& configPath, const svc::Services& services)
    : ui::Dialog(IDD_JOT_SETUP), configPath_(configPath), services_(services) {}

void CJotSetupDlg::OnInitDialog() {
  LoadSettings();
  // The ranges bound the arrows only: a typed -5 or 6000 still passes TakeValues.
  Wnd().SetSpinRange(IDC_SETUP_X_SPIN, 0, 5000);
  Wnd().SetSpinRange(IDC_SETUP_Y_SPIN, 0, 2000);
  Wnd().SetSpinRange(IDC_SETUP_WIDTH_SPIN, 0, 2000);
  Wnd().SetSpinRange(IDC_SETUP_HEIGHT_SPIN, 0, 1000);
}

void CJotSetupDlg::LoadSettings() {
  CConfigFile config;
  config.Open(configPath_);
  held_.Read(config);
  config.Close();
  // A hot key control holds 16 bits, the key in the low byte and the modifiers in the high one, so
  // higher bits of the stored number are dropped.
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
  // Numbers are collected here first and copied to held_ only when all four read, so a bad height
  // does not leave a new x behind in held_.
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
  // The box says "hide" while the setting says "show", so the value is inverted here and in
  // PutValues.
  held_.showText = !w.IsChecked(IDC_SETUP_HIDE_TEXT);
  return true;
}

void CJotSetupDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_SETUP_BROWSE:
      Browse();
      break;
    case IDC_SETUP_PICK_BORDER:
      PickColour(held_.border);
      break;
    case IDC_SETUP_PICK_BACKGROUND:
      PickColour(held_.background);
      break;
    case IDC_SETUP_PICK_TEXT:
      PickColour(held_.text);
      break;
    default:
      ui::Dialog::OnCommand(id, code);
      break;
  }
}

void CJotSetupDlg::OnOK() {
  if (!TakeValues()) return;
  CConfigFile config;
  if (config.Open(configPath_) == 1) {
    held_.Write(config);
    // A failed save still ends the dialog with Ok: the input window reads the file itself and so
    // runs with what is stored there.
    if (config.Save() != 1)
      services_.prompts.ShowMessage(Wnd().Native(), jot::texts::ConfigNotSaved(configPath_),
                                    jot::texts::kCantOpenConfigCaption, svc::kMbIconError);
    config.Close();
  }
  Wnd().EndDialog(ui::kResultOk);
}

void CJotSetupDlg::Browse() {
  // A file dialog can change the process's current directory, and a relative configPath_ would
  // then name another file in OnOK; hence the directory is put back.
  const std::string directory = files::CurrentDirectory();
  std::string chosen;
  held_.outputFile =
      services_.prompts.SaveAs(Wnd().Native(), jot::texts::kOutputFilter, chosen) ? chosen : "";
  files::ChangeDirectory(directory);
  PutValues();
}

// colourText is a member of held_, so PutValues shows the new colour at once; cancelling the
// chooser leaves it as it was.
void CJotSetupDlg::PickColour(std::string& colourText) {
  svc::Colour colour = 0;
  scan::Colour(colourText, colour);
  if (!services_.prompts.ChooseColour(Wnd().Native(), colour)) return;
  colourText = scan::FormatColour(colour);
  PutValues();
}

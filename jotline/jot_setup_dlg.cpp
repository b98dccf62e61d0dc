#include "jotline/jot_setup_dlg.h"

#include "config/config_file.h"
#include "files/files.h"
#include "jotline/jot_defaults.h"
#include "jotline/jot_ids.h"
#include "text/scan.h"

namespace {

// A stored text, or `fallback` when the key is missing.
std::string TextOr(const CConfigFile& config, const char* section, const char* key,
                   const std::string& fallback) {
  const std::string v = config.Get(section, key);
  return IsConfigValue(v) ? v : fallback;
}

}  // namespace

CJotSetupDlg::CJotSetupDlg(const std::string& configPath, const svc::Services& services)
    : ui::Dialog(IDD_JOT_SETUP), configPath_(configPath), services_(services) {}

void CJotSetupDlg::OnInitDialog() {
  LoadSettings();
  Wnd().SetSpinRange(IDC_SETUP_X_SPIN, 0, 5000);
  Wnd().SetSpinRange(IDC_SETUP_Y_SPIN, 0, 2000);
  Wnd().SetSpinRange(IDC_SETUP_WIDTH_SPIN, 0, 2000);
  Wnd().SetSpinRange(IDC_SETUP_HEIGHT_SPIN, 0, 1000);
}

void CJotSetupDlg::LoadSettings() {
  CConfigFile config;
  config.Open(configPath_);
  long windowKey = 0, textKey = 0;
  scan::Long(config.Get("KEY", "hotkey"), windowKey);
  scan::Long(config.Get("P", "hotkey"), textKey);
  Wnd().SetHotKeyValue(IDC_SETUP_HOTKEY_WINDOW, windowKey & 0xFFFF);
  Wnd().SetHotKeyValue(IDC_SETUP_HOTKEY_TEXT, textKey & 0xFFFF);
  outputFile_ = TextOr(config, "X", "outputfile", "");
  border_ = TextOr(config, "COLOR", "border", scan::FormatColour(jot::kDefaultBorder));
  background_ = TextOr(config, "COLOR", "background", scan::FormatColour(jot::kDefaultBackground));
  text_ = TextOr(config, "COLOR", "text", scan::FormatColour(jot::kDefaultText));
  scan::Int(config.Get("WINDOW", "x"), x_);
  scan::Int(config.Get("WINDOW", "y"), y_);
  scan::Int(config.Get("WINDOW", "cx"), width_);
  scan::Int(config.Get("WINDOW", "cy"), height_);
  hideText_ = config.Get("P", "show") == "false";
  config.Close();
  PutValues();
}

void CJotSetupDlg::PutValues() {
  ui::Window& w = Wnd();
  w.SetItemText(IDC_SETUP_OUTPUT, outputFile_);
  w.SetItemText(IDC_SETUP_BORDER, border_);
  w.SetItemText(IDC_SETUP_BACKGROUND, background_);
  w.SetItemText(IDC_SETUP_TEXT, text_);
  w.SetItemText(IDC_SETUP_X, scan::FormatLong(x_));
  w.SetItemText(IDC_SETUP_Y, scan::FormatLong(y_));
  w.SetItemText(IDC_SETUP_WIDTH, scan::FormatLong(width_));
  w.SetItemText(IDC_SETUP_HEIGHT, scan::FormatLong(height_));
  w.SetChecked(IDC_SETUP_HIDE_TEXT, hideText_);
}

bool CJotSetupDlg::TakeValues() {
  ui::Window& w = Wnd();
  const struct { int id; int* value; } numbers[] = {
      {IDC_SETUP_X, &x_}, {IDC_SETUP_Y, &y_}, {IDC_SETUP_WIDTH, &width_}, {IDC_SETUP_HEIGHT, &height_}};
  for (const auto& n : numbers) {
    int v;
    if (!scan::Int(w.ItemText(n.id), v)) {
      services_.prompts.ShowMessage(w.Native(), "请输入一个整数。", "orvane.jotline", svc::kMbIconWarning);
      w.FocusItem(n.id);
      return false;
    }
  }
  for (const auto& n : numbers) scan::Int(w.ItemText(n.id), *n.value);
  outputFile_ = w.ItemText(IDC_SETUP_OUTPUT);
  border_ = w.ItemText(IDC_SETUP_BORDER);
  background_ = w.ItemText(IDC_SETUP_BACKGROUND);
  text_ = w.ItemText(IDC_SETUP_TEXT);
  hideText_ = w.IsChecked(IDC_SETUP_HIDE_TEXT);
  return true;
}

void CJotSetupDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_SETUP_BROWSE: Browse(); break;
    case IDC_SETUP_PICK_BORDER: PickColour(border_); break;
    case IDC_SETUP_PICK_BACKGROUND: PickColour(background_); break;
    case IDC_SETUP_PICK_TEXT: PickColour(text_); break;
    default: ui::Dialog::OnCommand(id, code); break;
  }
}

void CJotSetupDlg::OnOK() {
  if (!TakeValues()) return;
  CConfigFile config;
  if (config.Open(configPath_) == 1) {
    config.Set("KEY", "hotkey", scan::FormatLong(Wnd().HotKeyValue(IDC_SETUP_HOTKEY_WINDOW)));
    config.Set("P", "hotkey", scan::FormatLong(Wnd().HotKeyValue(IDC_SETUP_HOTKEY_TEXT)));
    config.Set("X", "outputfile", outputFile_);
    config.Set("COLOR", "border", border_);
    config.Set("COLOR", "background", background_);
    config.Set("COLOR", "text", text_);
    config.Set("WINDOW", "x", scan::FormatLong(x_));
    config.Set("WINDOW", "y", scan::FormatLong(y_));
    config.Set("WINDOW", "cx", scan::FormatLong(width_));
    config.Set("WINDOW", "cy", scan::FormatLong(height_));
    config.Set("P", "show", hideText_ ? "false" : "true");
    config.Save();
    config.Close();
  }
  Wnd().EndDialog(ui::kResultOk);
}

void CJotSetupDlg::Browse() {
  const std::string directory = files::CurrentDirectory();
  std::string chosen;
  outputFile_ = services_.prompts.SaveAs(Wnd().Native(), "All File(*.*)|*.*||", chosen) ? chosen : "";
  files::ChangeDirectory(directory);
  PutValues();
}

void CJotSetupDlg::PickColour(std::string& colourText) {
  svc::Colour colour = 0;
  scan::Colour(colourText, colour);
  if (!services_.prompts.ChooseColour(Wnd().Native(), colour)) return;
  colourText = scan::FormatColour(colour);
  PutValues();
}

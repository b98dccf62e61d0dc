#include "jotline/jot_app.h"

#include "args/args.h"
#include "config/config_file.h"
#include "jotline/input.h"
#include "jotline/jot_setup_dlg.h"

void CJotApp::StoreOptions(CConfigFile& config, const Args& args) {
  static const struct { char letter; const char* section; const char* key; } kOptions[] = {
      {'h', "KEY", "hotkey"},     {'k', "P", "hotkey"},         {'f', "X", "outputfile"},
      {'d', "COLOR", "border"},   {'b', "COLOR", "background"}, {'t', "COLOR", "text"},
      {'x', "WINDOW", "x"},       {'y', "WINDOW", "y"},         {'w', "WINDOW", "cx"},
      {'g', "WINDOW", "cy"},      {'i', "P", "show"},
  };
  for (const auto& o : kOptions)
    if (args.HasArg(o.letter)) config.Set(o.section, o.key, args.GetArg(o.letter));
  config.Save();
}

void CJotApp::Run(const std::string& commandLine) {
  Args args;
  args.Parse(commandLine);
  if (args.HasArg('S')) showSettings_ = false;
  if (args.HasArg('C')) configPath_ = args.GetArg('C');

  CConfigFile config;
  if (config.Open(configPath_) == -1) {
    services_.prompts.ShowMessage(nullptr, "不能打开配置文件 " + configPath_ + " !", "Error",
                                 svc::kMbIconError);
    return;
  }
  if (args.HasArg('s')) StoreOptions(config, args);
  config.Close();

  for (;;) {
    if (showSettings_) {
      CJotSetupDlg setup(configPath_, services_);
      if (runner_.RunModal(setup, nullptr) == ui::kResultCancel) runInput_ = false;
    }
    if (!runInput_) return;
    CInput input(configPath_, services_);
    if (runner_.RunModal(input, nullptr) == ui::kResultOk) return;
    showSettings_ = true;
  }
}

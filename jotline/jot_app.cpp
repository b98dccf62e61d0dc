/*
 * Applies the command line, then runs the settings and input dialogs in turn until one of them
 * ends the program. What -s stores is saved and the file closed before the first dialog, since the
 * dialogs are handed only its path. Two flags carry the outcome of one dialog to the next.
 */
#include "jotline/jot_app.h"

#include "args/args.h"
#include "config/config_file.h"
#include "jotline/input.h"
#include "jotline/jot_settings.h"
#include "jotline/jot_setup_dlg.h"
#include "jotline/jot_texts.h"
#include "ui/unended_swap.h"

void CJotApp::Run(const std::string& commandLine) {
  if (!ui::FinishUnendedRestore(services_.prompts)) return;
  Args args;
  args.Parse(commandLine);
  if (args.HasArg('S')) showSettings_ = false;
  if (args.HasArg('C')) configPath_ = args.GetArg('C');

  CConfigFile config;
  if (config.Open(configPath_) == -1) {
    services_.prompts.ShowMessage(nullptr, jot::texts::CantOpenConfig(configPath_),
                                  jot::texts::kCantOpenConfigCaption, svc::kMbIconError);
    return;
  }
  if (args.HasArg('s')) {
    jot::StoreOptions(config, args);
    if (config.Save() != 1)
      services_.prompts.ShowMessage(nullptr, jot::texts::ConfigNotSaved(configPath_),
                                    jot::texts::kCantOpenConfigCaption, svc::kMbIconError);
  }
  config.Close();

  for (;;) {
    if (showSettings_) {
      CJotSetupDlg setup(configPath_, services_);
      if (runner_.RunModal(setup, nullptr) == ui::kResultCancel) runInput_ = false;
    }
    if (!runInput_) return;
    CInput input(configPath_, services_);
    if (runner_.RunModal(input, nullptr) == ui::kResultOk) return;
    // -S skips only the first settings dialog: an input result other than OK brings it up on the
    // next turn.
    showSettings_ = true;
  }
}

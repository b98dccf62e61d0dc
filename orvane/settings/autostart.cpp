#include "orvane/settings/autostart.h"

#include "files/files.h"
#include "orvane/orvane_texts.h"

bool WriteRegistryString(const svc::Services& services, svc::RegistryRoot root, const std::string& keyPath,
                         const std::string& name, const std::string& data) {
  switch (services.registry.WriteString(root, keyPath, name, data)) {
    case svc::Registry::kWritten:
      return true;
    case svc::Registry::kKeyRefused:
      services.prompts.ShowMessage(nullptr, texts::kRegistryKeyFailed, texts::kRegistryCaption,
                                   svc::kMbIconWarning);
      return false;
    case svc::Registry::kValueRefused:
      services.prompts.ShowMessage(nullptr, texts::kRegistryValueFailed, texts::kRegistryCaption,
                                   svc::kMbIconWarning);
      return false;
  }
  return false;
}

std::string AutostartCommand(const std::string& programFolder) {
  return "\"" + programFolder + "\\Orvane.exe\" " + programFolder;
}

void WriteAutostart(const svc::Services& services, bool on) {
  using svc::RegistryRoot;
  if (!on) {
    const bool machine = services.registry.DeleteValue(RegistryRoot::kLocalMachine, kRunKey, kRunValue);
    const bool user = services.registry.DeleteValue(RegistryRoot::kCurrentUser, kRunKey, kRunValue);
    if (!machine || !user)
      services.prompts.ShowMessage(nullptr, texts::kRegistryValueNotRemoved, texts::kRegistryCaption,
                                   svc::kMbIconWarning);
    return;
  }
  const std::string data = AutostartCommand(files::CurrentDirectory());
  if (services.registry.WriteString(RegistryRoot::kLocalMachine, kRunKey, kRunValue, data) ==
      svc::Registry::kWritten) {
    services.registry.DeleteValue(RegistryRoot::kCurrentUser, kRunKey, kRunValue);
    return;
  }
  // Without administrator rights the machine's key is refused on every OK; the user's own Run key
  // starts the program at that user's logon just the same.
  WriteRegistryString(services, RegistryRoot::kCurrentUser, kRunKey, kRunValue, data);
}

#pragma once
// The services for Windows.
#include <string>
#include <utility>
#include <vector>

#include "services/services.h"
#include "winui/controls_win.h"

namespace winui {

class WinClock : public svc::Clock {
 public:
  svc::LocalTime Now() const override;
  void Sleep(unsigned milliseconds) override;
};

class WinShell : public svc::Shell {
 public:
  bool Open(const std::string& verb, const std::string& file, const std::string& parameters,
            bool showNormal) override;
  bool OpenMaximised(const std::string& file) override;
  bool OpenIn(const std::string& verb, const std::string& file, const std::string& parameters,
              const std::string& directory, bool showNormal) override;
  std::string DocumentsFolder() override;
  bool StartAgain() override;
  bool FreeSpace(const std::string& folder, std::uint64_t& bytes) override;
};

class WinHotKeys : public svc::HotKeys {
 public:
  bool Register(svc::NativeWindow window, int id, unsigned modifiers, unsigned virtualKey) override;
  void Unregister(svc::NativeWindow window, int id) override;
};

// The dialogs that return bool block until closed and write their last argument only when they
// return true. After a cancel or a failure the caller's path or colour is as it was.
class WinPrompts : public svc::Prompts {
 public:
  int ShowMessage(svc::NativeWindow owner, const std::string& text, const std::string& caption,
                  unsigned style) override;
  bool SaveAs(svc::NativeWindow owner, const std::string& filter, std::string& path) override;
  bool ChooseColour(svc::NativeWindow owner, svc::Colour& colour) override;
  bool BrowseFolder(svc::NativeWindow owner, const std::string& title, std::string& path) override;
  bool OpenFile(svc::NativeWindow owner, const std::string& filter, const std::string& defaultExtension,
                std::string& path) override;
  bool SaveAsIn(svc::NativeWindow owner, const std::string& filter, const std::string& folder,
                const std::string& name, std::string& path) override;
};

// An icon is known by its window and id, and the mouse messages for it reach that window as
// callbackMessage.
class WinTray : public svc::Tray {
 public:
  bool Add(svc::NativeWindow owner, unsigned id, unsigned callbackMessage, int iconId,
           const std::string& tip) override;
  void Remove(svc::NativeWindow owner, unsigned id) override;
};

// A lock is a named mutex whose handle stays open until the process ends; the system closes it
// however the process ends.
class WinInstanceLocks : public svc::InstanceLocks {
 public:
  Result Take(const std::string& name) override;
  // Lets a lock go before the process ends, for instance so that a newly started copy can take it.
  void Release(const std::string& name) override;

 private:
  std::vector<std::pair<std::string, void*>> held_;  // name and mutex handle
};

class WinRegistry : public svc::Registry {
 public:
  Result WriteString(svc::RegistryRoot root, const std::string& keyPath, const std::string& name,
                     const std::string& data) override;
  bool DeleteValue(svc::RegistryRoot root, const std::string& keyPath, const std::string& name) override;
};

// One of each, for a program's whole life.
struct WinServices {
  WinClock clock;
  WinShell shell;
  WinHotKeys hotKeys;
  WinPrompts prompts;
  WinTray tray;
  WinInstanceLocks instanceLocks;
  WinRegistry registry;
  WinControls controls;
  // Declared last because members are built in the order of their declaration: the objects it is
  // given must exist first.
  svc::Services services{clock, shell, hotKeys, prompts, tray, instanceLocks, registry, controls};
};

}  // namespace winui

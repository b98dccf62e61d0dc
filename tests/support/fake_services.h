#pragma once
// Test services: a fixed clock, recorded shell calls and hot keys, and message boxes and common
// dialogs answered from a script.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fake_controls.h"
#include "services/services.h"
#include "ui/dialog_windows.h"

class FakeClock : public svc::Clock {
 public:
  svc::LocalTime now;
  unsigned slept = 0;
  svc::LocalTime Now() const override { return now; }
  void Sleep(unsigned ms) override { slept += ms; }
};

class FakeShell : public svc::Shell {
 public:
  struct Call {
    std::string verb, file, parameters;
    bool showNormal;
    std::string directory;
  };
  std::vector<Call> calls;
  bool result = true;
  std::function<void(const Call&)> whileOpening;  // sees the world as the call finds it
  bool Open(const std::string& verb, const std::string& file, const std::string& parameters,
            bool showNormal) override {
    return OpenIn(verb, file, parameters, "", showNormal);
  }
  bool OpenIn(const std::string& verb, const std::string& file, const std::string& parameters,
              const std::string& directory, bool showNormal) override {
    calls.push_back({verb, file, parameters, showNormal, directory});
    if (whileOpening) whileOpening(calls.back());
    return result;
  }
  std::vector<std::string> maximised;  // files opened maximised
  bool OpenMaximised(const std::string& file) override {
    maximised.push_back(file);
    return result;
  }
  std::string documents;  // the Documents folder
  int startedAgain = 0;
  std::string DocumentsFolder() override { return documents; }
  std::uint64_t freeSpace = ~std::uint64_t{0};  // on every volume
  bool FreeSpace(const std::string&, std::uint64_t& bytes) override {
    bytes = freeSpace;
    return true;
  }
  bool StartAgain() override {
    ++startedAgain;
    return result;
  }
};

class FakeHotKeys : public svc::HotKeys {
 public:
  struct Registration {
    svc::NativeWindow window;
    int id;
    unsigned modifiers, virtualKey;
  };
  std::vector<Registration> registered;              // currently held
  std::vector<std::pair<unsigned, unsigned>> taken;  // (modifiers, key) held by other programs
  bool Register(svc::NativeWindow window, int id, unsigned modifiers, unsigned virtualKey) override {
    for (auto& t : taken)
      if (t.first == modifiers && t.second == virtualKey) return false;
    registered.push_back({window, id, modifiers, virtualKey});
    return true;
  }
  void Unregister(svc::NativeWindow window, int id) override {
    for (auto it = registered.begin(); it != registered.end(); ++it)
      if (it->window == window && it->id == id) {
        registered.erase(it);
        return;
      }
  }
  bool Holds(int id) const {
    for (auto& r : registered)
      if (r.id == id) return true;
    return false;
  }
};

class FakePrompts : public svc::Prompts {
 public:
  struct Box {
    svc::NativeWindow owner;
    std::string text, caption;
    unsigned style;
  };
  std::vector<Box> boxes;
  std::deque<int> answers;  // message box answers, in order; OK when the script runs out
  // Runs while a box is open, as other messages are handled during a real box's own loop.
  std::function<void(const Box&)> whileShown;
  std::deque<std::pair<bool, std::string>> saveAs;   // (OK?, path)
  std::deque<std::pair<bool, svc::Colour>> colours;  // (OK?, colour)
  std::vector<svc::Colour> colourPresets;
  std::deque<std::pair<bool, std::string>> openFiles;  // (OK?, path) of the open dialog
  std::deque<std::pair<bool, std::string>> folders;    // (OK?, folder) of the folder browser
  std::vector<std::string> folderTitles;
  struct Chooser {
    std::string filterOrTitle, defaultExtension;
  };
  std::vector<Chooser> choosers;        // the open dialogs and folder browsers shown, in order
  std::function<void()> whileChoosing;  // runs while an open dialog or folder browser is shown

  int ShowMessage(svc::NativeWindow owner, const std::string& text, const std::string& caption,
                  unsigned style) override {
    boxes.push_back({owner, text, caption, style});
    if (whileShown) whileShown(boxes.back());
    if (answers.empty()) return svc::kIdOk;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool SaveAs(svc::NativeWindow, const std::string&, std::string& path) override {
    if (saveAs.empty()) return false;
    auto a = saveAs.front();
    saveAs.pop_front();
    if (a.first) path = a.second;
    return a.first;
  }
  bool ChooseColour(svc::NativeWindow, svc::Colour& colour) override {
    colourPresets.push_back(colour);
    if (colours.empty()) return false;
    auto a = colours.front();
    colours.pop_front();
    if (a.first) colour = a.second;
    return a.first;
  }
  bool OpenFile(svc::NativeWindow, const std::string& filter, const std::string& defaultExtension,
                std::string& path) override {
    choosers.push_back({filter, defaultExtension});
    if (whileChoosing) whileChoosing();
    return Answer(openFiles, path);
  }
  std::vector<std::string> suggested;  // folder + "\\" + name of each SaveAsIn
  bool SaveAsIn(svc::NativeWindow owner, const std::string& filter, const std::string& folder,
                const std::string& name, std::string& path) override {
    suggested.push_back(folder + "\\" + name);
    return SaveAs(owner, filter, path);
  }
  bool BrowseFolder(svc::NativeWindow, const std::string& title, std::string& path) override {
    folderTitles.push_back(title);
    choosers.push_back({title, ""});
    if (whileChoosing) whileChoosing();
    return Answer(folders, path);
  }

 private:
  static bool Answer(std::deque<std::pair<bool, std::string>>& script, std::string& path) {
    if (script.empty()) return false;
    auto a = script.front();
    script.pop_front();
    if (a.first) path = a.second;
    return a.first;
  }
};

class FakeTray : public svc::Tray {
 public:
  struct Icon {
    svc::NativeWindow owner;
    unsigned id, callbackMessage;
    int iconId;
    std::string tip;
  };
  std::vector<Icon> icons;  // in the notification area now
  bool accept = true;
  int removals = 0;
  bool Add(svc::NativeWindow owner, unsigned id, unsigned callbackMessage, int iconId,
           const std::string& tip) override {
    if (!accept) return false;
    icons.push_back({owner, id, callbackMessage, iconId, tip});
    return true;
  }
  void Remove(svc::NativeWindow owner, unsigned id) override {
    ++removals;
    for (auto it = icons.begin(); it != icons.end(); ++it)
      if (it->owner == owner && it->id == id) {
        icons.erase(it);
        return;
      }
  }
};

// Locks held by other processes are listed in `heldElsewhere`; `taken` records this process's.
class FakeInstanceLocks : public svc::InstanceLocks {
 public:
  std::set<std::string> heldElsewhere;
  std::vector<std::string> taken;
  bool available = true;
  Result Take(const std::string& name) override {
    if (!available) return kUnavailable;
    if (heldElsewhere.count(name)) return kHeldElsewhere;
    taken.push_back(name);
    return kTaken;
  }
  std::vector<std::string> released;
  void Release(const std::string& name) override { released.push_back(name); }
};

// String values kept by root and key path; roots listed in `refused` refuse their keys (as the
// machine's keys refuse a user without administrator rights), those in `readOnly` their values.
class FakeRegistry : public svc::Registry {
 public:
  struct Value {
    svc::RegistryRoot root;
    std::string keyPath, name, data;
  };
  std::vector<Value> values;
  std::set<svc::RegistryRoot> refused, readOnly;
  Result WriteString(svc::RegistryRoot root, const std::string& keyPath, const std::string& name,
                     const std::string& data) override {
    if (refused.count(root)) return kKeyRefused;
    if (readOnly.count(root)) return kValueRefused;
    for (auto& v : values)
      if (v.root == root && v.keyPath == keyPath && v.name == name) {
        v.data = data;
        return kWritten;
      }
    values.push_back({root, keyPath, name, data});
    return kWritten;
  }
  bool DeleteValue(svc::RegistryRoot root, const std::string& keyPath, const std::string& name) override {
    for (auto it = values.begin(); it != values.end(); ++it)
      if (it->root == root && it->keyPath == keyPath && it->name == name) {
        if (refused.count(root) || readOnly.count(root)) return false;
        values.erase(it);
        return true;
      }
    return true;
  }
  // The value's data, or null when it was never written.
  const std::string* Find(svc::RegistryRoot root, const std::string& keyPath, const std::string& name) const {
    for (auto& v : values)
      if (v.root == root && v.keyPath == keyPath && v.name == name) return &v.data;
    return nullptr;
  }
};

struct FakeServices {
  FakeClock clock;
  FakeShell shell;
  FakeHotKeys hotKeys;
  FakePrompts prompts;
  FakeTray tray;
  FakeInstanceLocks instanceLocks;
  FakeRegistry registry;
  FakeControls controls;
  svc::Services services{clock, shell, hotKeys, prompts, tray, instanceLocks, registry, controls};
};

// Runs each modal dialog on a fresh fake window: initialises it, then lets the test's script
// for that dialog act on it and decide how it ends.
class FakeRunner : public ui::ModalRunner {
 public:
  using Script = std::function<int(ui::Dialog&, class FakeWindow&)>;
  std::deque<Script> scripts;
  std::vector<int> ran;  // template ids, in order
  std::vector<svc::NativeWindow> owners;

  int RunModal(ui::Dialog& dialog, svc::NativeWindow owner) override;
};

#pragma once
// What windows ask of the system, behind interfaces with a Windows and a test implementation.
// Windows are named by their native handle (an opaque pointer; null means no owner).
#include <cstdint>
#include <string>

namespace ui {
class Controls;
}

namespace svc {

using NativeWindow = void*;

struct LocalTime {
  int year = 0, month = 0, day = 0;  // month 1..12
  int hour = 0, minute = 0, second = 0;
  int dayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
  // Blocks the calling (user-interface) thread, e.g. for a button's pressed image.
  virtual void Sleep(unsigned milliseconds) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document or starts a program with a verb ("" = the default verb); true on success.
  virtual bool Open(const std::string& verb, const std::string& file, const std::string& parameters,
                    bool showNormal) = 0;
  // Opens a document with the default verb in a maximised window; true on success.
  virtual bool OpenMaximised(const std::string& file) = 0;
  // The same in the working folder `directory` ("" = the current directory).
  virtual bool OpenIn(const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& directory, bool showNormal) = 0;
  // Backup and restore: the user's Documents folder, without a trailing backslash ("" when the
  // system does not say), and a new start of this program's own file in the current directory.
  virtual std::string DocumentsFolder() { return ""; }
  virtual bool StartAgain() { return false; }
  // The bytes this user may still write on the volume of `folder`; false when the system does
  // not say.
  virtual bool FreeSpace(const std::string& /*folder*/, std::uint64_t& /*bytes*/) { return false; }
};

// Modifier bits of a system-wide hot key registration.
enum HotKeyModifier : unsigned { kModAlt = 0x1, kModControl = 0x2, kModShift = 0x4 };

class HotKeys {
 public:
  virtual ~HotKeys() = default;
  virtual bool Register(NativeWindow window, int id, unsigned modifiers, unsigned virtualKey) = 0;
  virtual void Unregister(NativeWindow window, int id) = 0;
};

// Message box styles and answers, with the platform's values.
enum MessageStyle : unsigned {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconInformation = 0x40,
  kMbDefaultSecond = 0x100,  // the second button (No) is the default
};
enum MessageAnswer : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

// Colours are 0x00BBGGRR: red + 256 * green + 65536 * blue.
using Colour = unsigned long;
inline Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(r & 0xFF) | (static_cast<Colour>(g & 0xFF) << 8) |
         (static_cast<Colour>(b & 0xFF) << 16);
}
inline int Red(Colour c) { return static_cast<int>(c & 0xFF); }
inline int Green(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int Blue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Modal boxes that ask the user: message boxes and the common dialogs.
class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual int ShowMessage(NativeWindow owner, const std::string& text, const std::string& caption,
                          unsigned style) = 0;
  // Save-as dialog; `filter` in the "Name|pattern|" form. True and the full path on OK.
  virtual bool SaveAs(NativeWindow owner, const std::string& filter, std::string& path) = 0;
  // Colour chooser preset to `colour`; true and the chosen colour on OK.
  virtual bool ChooseColour(NativeWindow owner, Colour& colour) = 0;
  // Folder browser with an edit box and `title`; true and the chosen folder's path on OK.
  virtual bool BrowseFolder(NativeWindow owner, const std::string& title, std::string& path) = 0;
  // Open dialog for an existing file, without the read-only box; `filter` as for SaveAs, the
  // extension (".xml") added to a name typed without one. True and the full path on OK.
  virtual bool OpenFile(NativeWindow owner, const std::string& filter, const std::string& defaultExtension,
                        std::string& path) = 0;
  // Save-as dialog that opens in `folder` with `name` filled in (the backup's suggested name).
  virtual bool SaveAsIn(NativeWindow owner, const std::string& filter, const std::string& /*folder*/,
                        const std::string& /*name*/, std::string& path) {
    return SaveAs(owner, filter, path);
  }
};

// The notification area of the shell: one icon per owner window and identifier.
class Tray {
 public:
  virtual ~Tray() = default;
  // Adds the icon (resource `iconId`) with its tip; mouse messages on it reach the owner as
  // `callbackMessage` (wParam the identifier, lParam the mouse message). True when added.
  virtual bool Add(NativeWindow owner, unsigned id, unsigned callbackMessage, int iconId,
                   const std::string& tip) = 0;
  virtual void Remove(NativeWindow owner, unsigned id) = 0;
};

// Names that one process at a time holds, until it ends however it ends (a crash included): they
// tell a program that really runs from a marker file that a dead one left behind.
class InstanceLocks {
 public:
  enum Result { kTaken, kHeldElsewhere, kUnavailable };
  virtual ~InstanceLocks() = default;
  // Takes `name` for the rest of this process's life; kHeldElsewhere when another process holds
  // it, kUnavailable when the system cannot tell.
  virtual Result Take(const std::string& name) = 0;
  // Lets a taken name go before the process ends: a program that starts itself again (after a
  // restore) hands its folder to the new process.
  virtual void Release(const std::string&) {}
};

// String values in the registry, below the machine's or the current user's keys.
enum class RegistryRoot { kLocalMachine, kCurrentUser };

class Registry {
 public:
  enum Result { kWritten, kKeyRefused, kValueRefused };
  virtual ~Registry() = default;
  // Creates or opens `keyPath` below `root` and sets the string value `name` to `data`.
  virtual Result WriteString(RegistryRoot root, const std::string& keyPath, const std::string& name,
                             const std::string& data) = 0;
  // Removes the value `name` of `keyPath` below `root`; true when it is gone or was never there.
  virtual bool DeleteValue(RegistryRoot root, const std::string& keyPath, const std::string& name) = 0;
};

struct Services {
  Clock& clock;
  Shell& shell;
  HotKeys& hotKeys;
  Prompts& prompts;
  Tray& tray;
  InstanceLocks& instanceLocks;
  Registry& registry;  // the autostart value of the settings
  // List views, image lists, icons, the Open dialog, the folder browser and modal dialogs.
  ui::Controls& controls;
};

}  // namespace svc

#pragma once
// DialogHost: makes a Win32 dialog from the template that a behaviour names, binds the behaviour
// to it and routes messages to its handlers. Modal dialogs run in our own loop, which shows
// every message to the dialog it belongs to before the dialog manager sees it (global hot keys,
// and keys such as Tab that the dialog manager would otherwise take).
//
// Handler conventions: the behaviour's handlers are called for WM_INITDIALOG, WM_COMMAND,
// WM_TIMER, WM_SIZE, WM_MOVE, WM_HOTKEY and key presses; a view class derived from DialogHost
// overrides HandleMessage for what only Windows knows about (painting, colours, hit tests).
// No exception ever leaves the dialog procedure.
#include <windows.h>

#include "ui/dialog.h"
#include "winui/win32_window.h"

namespace winui {

class DialogHost : public Win32Window {
 public:
  explicit DialogHost(ui::Dialog& behaviour) : behaviour_(behaviour) {}
  ~DialogHost() override;

  // Runs the dialog until the behaviour ends it; returns the result it ended with (or
  // kResultCancel when the dialog cannot be made or the program is told to quit).
  int RunModal(HWND owner);
  // Makes the dialog and returns at once; it lives until the host is destroyed.
  HWND CreateModeless(HWND owner);

  void EndDialog(int result) override;

 protected:
  // Called once the window exists and before the behaviour's OnInitDialog.
  virtual void OnCreated() {}
  // The window moved to a screen of another DPI, before the behaviour's OnDpiChanged: the view's
  // own artwork is taken again for the new DPI.
  virtual void OnDpiChanged() {}
  // Messages for the view: return true with `result` set when handled.
  virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
  // A look at each message of this dialog before dispatch; true consumes it.
  virtual bool PreTranslateMessage(MSG& msg);
  // WM_PAINT of a minimised main window: draws `icon` in the middle; false when not minimised.
  bool PaintIconWhenMinimised(HICON icon);
  // The program's icon on the caption and the task bar.
  void SetIcon(HICON icon);

 private:
  static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  HWND Create(HWND owner);
  // Runs one queued message through pre-translation, the dialog manager and dispatch.
  static void Pump(MSG& msg);

  ui::Dialog& behaviour_;
  bool ended_ = false;
  int result_ = ui::kResultCancel;
};

}  // namespace winui

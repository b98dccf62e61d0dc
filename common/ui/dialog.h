#pragma once
// Base of every window's behaviour: the handlers that the Windows layer calls from its dialog
// procedure and its message loop, and that tests call directly on an in-memory window.
#include "ui/window.h"

namespace ui {

// kResultFailed: the dialog's window could not be made.
enum DialogResult : int { kResultFailed = -1, kResultOk = 1, kResultCancel = 2 };
enum Key : int { kKeyTab = 0x09, kKeyReturn = 0x0D, kKeyEscape = 0x1B };

class Dialog {
 public:
  explicit Dialog(int templateId) : templateId_(templateId) {}
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int TemplateId() const { return templateId_; }
  void Attach(Window* window) { window_ = window; }
  Window& Wnd() const { return *window_; }

  // Handlers. OnCommand sends 1 (OK) and 2 (Cancel) to OnOK and OnCancel.
  virtual void OnInitDialog() {}
  virtual void OnCommand(int id, int /*code*/) {
    if (id == kResultOk)
      OnOK();
    else if (id == kResultCancel)
      OnCancel();
  }
  virtual void OnOK() { Wnd().EndDialog(kResultOk); }
  virtual void OnCancel() { Wnd().EndDialog(kResultCancel); }
  // The window is asked to close (its close box, Alt+F4, or an owner tearing it down).
  virtual void OnClose() { OnCancel(); }
  virtual void OnTimer(int /*id*/) {}
  virtual void OnSize(int /*width*/, int /*height*/) {}
  virtual void OnMove(int /*x*/, int /*y*/) {}
  // Looks at every key press (key-down or character) before the dialog manager; true consumes it.
  virtual bool OnKeyBeforeDispatch(int /*key*/, bool /*isCharacter*/) { return false; }
  // A registered hot key arrived (seen before dispatch; not consumed).
  virtual void OnHotKey(int /*id*/) {}
  // A notification of a common control (a list view's click, ...).
  virtual void OnNotify(int /*id*/, int /*code*/) {}
  // The cursor resource to show at x, y pixels from the window's top-left corner; 0 for the usual one.
  virtual int CursorAt(int /*x*/, int /*y*/) const { return 0; }
  // The window moved to a screen of another DPI and has its new place and size: the pixel layouts
  // and bitmaps are laid out again for Wnd().Dpi().
  virtual void OnDpiChanged() {}
  // The window became the active one (clicked, switched to with Alt+Tab, a box over it closed).
  // A handler that shows a message box is activated again when the box closes: it must have
  // taken in what it reports before it asks.
  virtual void OnActivated() {}

 private:
  int templateId_;
  Window* window_ = nullptr;
};

}  // namespace ui

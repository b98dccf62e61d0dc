#pragma once
// The Windows side of Libroset's main window and popup: icon, colours, the tree control, the hover
// buttons, and the runner and maker that give each dialog its view.
#include <windows.h>

#include <map>
#include <memory>

#include "libroset/librarian_dlg.h"
#include "libroset/librarian_port.h"
#include "ui/modal.h"
#include "ui/modeless.h"
#include "winui/dialog_host.h"
#include "winui/gdi_object.h"

// Libroset's colours: dialogs, and lists and trees.
inline constexpr COLORREF kLibDialogColour = RGB(223, 222, 236);
inline constexpr COLORREF kLibListColour = RGB(226, 225, 246);

// The tree, the screen and the save-name dialog of the main window, once it exists.
class WinLibrarianPort : public lib::LibrarianPort {
 public:
  void Bind(HWND window) { window_ = window; }

  void HoldTreeRedraw(bool hold) override;
  lib::TreeItem InsertTreeItem(lib::TreeItem parent, lib::TreeItem after, const std::string& text,
                               bool folds) override;
  void SetTreeItemFolds(lib::TreeItem item, bool folds) override;
  void DeleteTreeItem(lib::TreeItem item) override;
  void SelectTreeItem(lib::TreeItem item) override;
  lib::TreeItem SelectedTreeItem() const override;
  void ClientToScreen(int& x, int& y) const override;
  bool ChooseSaveName(const std::string& filter, const std::string& defaultExtension,
                      std::string& path) override;

 private:
  HWND Tree() const;
  HWND window_ = nullptr;
};

class CLibrarianView : public winui::DialogHost {
 public:
  CLibrarianView(CLibrarianDlg& dlg, WinLibrarianPort& port) : winui::DialogHost(dlg), dlg_(dlg), port_(port) {}

 protected:
  void OnCreated() override;
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
  // Enter in a one-line field would press the default button "退     出": it does nothing there.
  bool PreTranslateMessage(MSG& msg) override;

 private:
  // Posted when the user selected another tree item.
  static constexpr UINT kTreeSelectedMessage = WM_APP + 1;
  CLibrarianDlg& dlg_;
  WinLibrarianPort& port_;
  HICON icon_ = nullptr;
  winui::GdiObject<HBRUSH> face_;
  winui::GdiObject<HBRUSH> list_;
};

class CShowMsgView : public winui::DialogHost {
 public:
  explicit CShowMsgView(CShowMsgDlg& dlg) : winui::DialogHost(dlg) {}

 protected:
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  winui::GdiObject<HBRUSH> face_{CreateSolidBrush(static_cast<COLORREF>(CShowMsgDlg::kBackground))};
};

// Gives the main window and the popup their views.
class LibrosetWindows : public ui::ModalRunner, public ui::ModelessMaker {
 public:
  explicit LibrosetWindows(WinLibrarianPort& port) : port_(port) {}
  int RunModal(ui::Dialog& dialog, svc::NativeWindow owner) override;
  bool Create(ui::Dialog& dialog, svc::NativeWindow owner) override;
  void Destroy(ui::Dialog& dialog) override;

 private:
  WinLibrarianPort& port_;
  std::map<ui::Dialog*, std::unique_ptr<winui::DialogHost>> modeless_;
};

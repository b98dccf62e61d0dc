#pragma once
// ui::Window over a dialog's HWND: controls are found by id with GetDlgItem; text crosses the
// boundary as UTF-16 and is GBK inside.
#include <windows.h>

#include <map>

#include "ui/window.h"
#include "winui/gdi_object.h"
#include "winui/item_tips.h"

namespace winui {

class Win32Window : public ui::Window {
 public:
  Win32Window() = default;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  HWND Handle() const { return hwnd_; }
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

  std::string ItemText(int id) const override;
  void SetItemText(int id, const std::string& text) override;
  bool IsChecked(int id) const override;
  void SetChecked(int id, bool checked) override;
  void EnableItem(int id, bool enabled) override;
  void ShowItem(int id, bool shown) override;
  void FocusItem(int id) override;
  void GetSelection(int id, int& start, int& end) const override;
  void SetSelection(int id, int start, int end) override;
  void SetListItems(int id, const std::vector<std::string>& items) override;
  int ListSelection(int id) const override;
  void SetListSelection(int id, int index) override;
  long HotKeyValue(int id) const override;
  void SetHotKeyValue(int id, long value) override;
  void SetSpinRange(int id, int low, int high) override;
  void SetItemBitmap(int id, int bitmapId) override;
  void SetScrollBars(int id, bool shown) override;
  void SetItemSize(int id, int width, int height) override;
  void RedrawItem(int id) override;
  void SetItemTip(int id, const std::string& text) override;

  ui::Rect WindowRect() const override;
  ui::Rect ClientRect() const override;
  void MoveWindow(int x, int y, int width, int height) override;
  ui::Rect WorkArea(int x, int y) const override;
  void SetTopmost() override;
  void Show(bool shown) override;
  void SetTimer(int id, unsigned milliseconds) override;
  void KillTimer(int id) override;
  svc::NativeWindow Native() const override { return hwnd_; }
  int Dpi() const override;
  void BringToForeground() override;
  void ShowPopupMenu(int menuId, int x, int y, const ui::PopupMenu& how) override;
  int FirstMenuCommand(int menuId) const override;
  void SetListColumns(int id, const std::vector<ui::ListColumn>& columns) override;
  void SetListRows(int id, const std::vector<std::vector<std::string>>& rows) override;
  void MoveItem(int id, int x, int y, int width, int height) override;
  void PasteIntoItem(int id) override;
  void CopyItemSelection(int id) override;
  ui::TreeItem InsertTreeItem(int id, ui::TreeItem parent, const std::string& text) override;
  ui::TreeItem SelectedTreeItem(int id) const override;
  void SelectTreeItem(int id, ui::TreeItem item) override;

 protected:
  HWND hwnd_ = nullptr;

 private:
  // Replaces a control by one of the same class, id, place, font and text with other styles;
  // used for styles that a control reads only when it is created (an edit box's scroll bars).
  HWND RecreateItem(int id, DWORD addStyle, DWORD removeStyle);

  // Loaded once for each DPI the window is shown at (bitmap id, DPI), freed with the window object.
  std::map<std::pair<int, int>, GdiObject<HBITMAP>> bitmaps_;
  ItemTips tips_;
};

}  // namespace winui

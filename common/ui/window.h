#pragma once
// The window a behaviour class works on, by control id. The Windows implementation wraps a dialog
// made from the template of the same number; tests use an in-memory one. Text is GBK; text
// positions (selections) are byte offsets into that text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "services/services.h"

namespace ui {

// An item of a tree view; kTreeRoot stands for the root, kNoTreeItem for no item.
using TreeItem = std::intptr_t;
inline constexpr TreeItem kTreeRoot = 0;
inline constexpr TreeItem kNoTreeItem = -1;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// How a popup menu is shown.
struct PopupMenu {
  bool atCursor = false;       // at the mouse cursor instead of the given point
  bool rightButton = false;    // items are chosen with the right button too
  bool boldFirstItem = false;  // the first item is the default item, drawn in bold
  int popup = 0;               // which popup of the menu resource
};

// A column of a report-style list view.
struct ListColumn {
  std::string title;
  int width = 0;  // pixels
};

class Window {
 public:
  virtual ~Window() = default;

  // Controls.
  virtual std::string ItemText(int id) const = 0;
  virtual void SetItemText(int id, const std::string& text) = 0;
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual void EnableItem(int id, bool enabled) = 0;
  virtual void ShowItem(int id, bool shown) = 0;
  virtual void FocusItem(int id) = 0;
  virtual void GetSelection(int id, int& start, int& end) const = 0;
  virtual void SetSelection(int id, int start, int end) = 0;  // and scrolls the caret into view
  // Combo boxes and list boxes: the items, and the selected index (-1: none).
  virtual void SetListItems(int id, const std::vector<std::string>& items) = 0;
  virtual int ListSelection(int id) const = 0;
  virtual void SetListSelection(int id, int index) = 0;
  virtual long HotKeyValue(int id) const = 0;  // hot key control
  virtual void SetHotKeyValue(int id, long value) = 0;
  virtual void SetSpinRange(int id, int low, int high) = 0;     // up-down control
  virtual void SetItemBitmap(int id, int bitmapId) = 0;         // bitmap static, by resource id
  virtual void SetScrollBars(int id, bool shown) = 0;           // both scroll bars of an edit box
  virtual void SetItemSize(int id, int width, int height) = 0;  // position kept
  virtual void RedrawItem(int id) = 0;                          // erase and repaint now
  // The tooltip shown while the mouse rests over the control; an empty text takes it away.
  virtual void SetItemTip(int id, const std::string& text) = 0;

  // The window itself; window rectangles are in screen pixels.
  virtual Rect WindowRect() const = 0;
  virtual Rect ClientRect() const = 0;
  virtual void MoveWindow(int x, int y, int width, int height) = 0;
  // The work area (the screen without the taskbar) of the monitor nearest to screen point x, y.
  virtual Rect WorkArea(int x, int y) const = 0;
  virtual void SetTopmost() = 0;
  virtual void Show(bool shown) = 0;
  virtual void SetTimer(int id, unsigned milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
  virtual void EndDialog(int result) = 0;
  virtual void BringToForeground() = 0;
  // Shows the first popup of menu resource `menuId` at screen point x, y; a chosen item's command
  // comes to this window's OnCommand. Returns when the menu closes.
  virtual void ShowPopupMenu(int menuId, int x, int y, const PopupMenu& how) = 0;
  // The command of the first item of the menu's first popup; 0 when there is none.
  virtual int FirstMenuCommand(int menuId) const = 0;
  virtual svc::NativeWindow Native() const = 0;

  // Report-style list views: the columns, then the rows, one text per column. ListSelection and
  // SetListSelection give and set a list view's selection mark; new rows leave it at -1.
  virtual void SetListColumns(int id, const std::vector<ListColumn>& columns) = 0;
  virtual void SetListRows(int id, const std::vector<std::vector<std::string>>& rows) = 0;
  // Moves and sizes a control, in client pixels of the window; a negative width or height keeps
  // the control's size.
  virtual void MoveItem(int id, int x, int y, int width, int height) = 0;
  // Edit boxes and the clipboard: pastes at the caret (replacing the selection), copies the
  // selection.
  virtual void PasteIntoItem(int id) = 0;
  virtual void CopyItemSelection(int id) = 0;
  // Tree views: a text-only item added under `parent`, sorted among its siblings; the selected
  // item (kNoTreeItem when none) and selecting one.
  virtual TreeItem InsertTreeItem(int id, TreeItem parent, const std::string& text) = 0;
  virtual TreeItem SelectedTreeItem(int id) const = 0;
  virtual void SelectTreeItem(int id, TreeItem item) = 0;

  // Dots per inch of the window's screen (96 at 100%): pixel layouts are scaled by it (ui/dpi.h).
  virtual int Dpi() const = 0;
};

// What a control's tooltip says; a window's tips are kept in a table of these with its texts.
struct ItemTip {
  int id;
  const char* text;
};

template <size_t N>
void SetItemTips(Window& w, const ItemTip (&tips)[N]) {
  for (const ItemTip& tip : tips) w.SetItemTip(tip.id, tip.text);
}

}  // namespace ui

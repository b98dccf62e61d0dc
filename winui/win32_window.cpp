#include "winui/win32_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "text/wide.h"
#include "winui/scoped_gdi.h"
#include "winui/text_view.h"
#include "winui/window_dpi.h"

namespace winui {
namespace {

std::wstring WindowTextW(HWND h) {
  const int n = GetWindowTextLengthW(h);
  // One unit more than the reported length, because GetWindowTextW counts the terminator in its
  // buffer size. The reported length may exceed the real one, so the string is cut to what was
  // actually copied; a failed read gives an empty string.
  std::wstring s(static_cast<size_t>(n) + 1, L'\0');
  const int got = GetWindowTextW(h, &s[0], n + 1);
  s.resize(static_cast<size_t>(got > 0 ? got : 0));
  return s;
}

// A control's text: a text view's own, without a copy, or else a copy in `holder`.
const std::wstring& WideText(HWND h, std::wstring& holder) {
  if (const std::wstring* text = TextOf(h)) return *text;
  holder = WindowTextW(h);
  return holder;
}

ui::Rect ToRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

bool IsComboBox(HWND h) {
  wchar_t cls[32];
  GetClassNameW(h, cls, 32);
  return lstrcmpiW(cls, L"ComboBox") == 0;
}

bool IsListView(HWND h) {
  wchar_t cls[32];
  GetClassNameW(h, cls, 32);
  return lstrcmpiW(cls, WC_LISTVIEWW) == 0;
}

}  // namespace

std::string Win32Window::ItemText(int id) const {
  std::wstring holder;
  return gbk::FromWide(WideText(Item(id), holder));
}

void Win32Window::SetItemText(int id, const std::string& text) {
  // Each look-up of a control asks the window server; a dialog filling its fields asks once a field.
  HWND item = Item(id);
  if (IsTextView(item))
    SetTextOf(item, gbk::ToWide(text));
  else
    SetWindowTextW(item, gbk::ToWide(text).c_str());
}

// A three-state box in its indeterminate state counts as not checked.
bool Win32Window::IsChecked(int id) const { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; }

void Win32Window::SetChecked(int id, bool checked) {
  CheckDlgButton(hwnd_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Win32Window::EnableItem(int id, bool enabled) { EnableWindow(Item(id), enabled); }

void Win32Window::ShowItem(int id, bool shown) { ShowWindow(Item(id), shown ? SW_SHOW : SW_HIDE); }

void Win32Window::FocusItem(int id) {
  // Asks the dialog to move the focus instead of calling SetFocus, so that the default button's
  // border follows. TRUE says that the first parameter is a control handle, not a direction.
  SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE);
}

void Win32Window::GetSelection(int id, int& start, int& end) const {
  DWORD s = 0, e = 0;
  // The positions come back through the pointers because the message's return value has only 16
  // bits for each.
  SendMessageW(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  // The control counts UTF-16 units; the behaviour counts GBK bytes.
  std::wstring holder;
  const std::wstring& text = WideText(Item(id), holder);
  // Converts the text before each position and counts its bytes: after one ASCII letter and one
  // Chinese character, position 2 becomes byte offset 3. Positions past the end are cut to the
  // text's length.
  start = static_cast<int>(gbk::FromWide(text.data(), std::min<size_t>(s, text.size())).size());
  end = static_cast<int>(gbk::FromWide(text.data(), std::min<size_t>(e, text.size())).size());
}

void Win32Window::SetSelection(int id, int start, int end) {
  const std::string text = ItemText(id);
  // The reverse of GetSelection: the length in UTF-16 units of the first `bytes` GBK bytes, so 3
  // bytes holding a letter and a Chinese character give 2. An offset past the end gives the whole
  // length, and so does -1, which becomes the largest size_t.
  auto units = [&](int bytes) {
    return static_cast<LPARAM>(gbk::ToWide(text.substr(0, static_cast<size_t>(bytes))).size());
  };
  SendMessageW(Item(id), EM_SETSEL, static_cast<WPARAM>(units(start)), units(end));
  SendMessageW(Item(id), EM_SCROLLCARET, 0, 0);
}

void Win32Window::SetListItems(int id, const std::vector<std::string>& items) {
  HWND h = Item(id);
  // Combo boxes and list boxes use different message numbers for the same operation, so the class
  // must be known before anything is sent.
  const bool combo = IsComboBox(h);
  SendMessageW(h, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (const std::string& item : items)
    SendMessageW(h, combo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(gbk::ToWide(item).c_str()));
}

int Win32Window::ListSelection(int id) const {
  HWND h = Item(id);
  // A list view is asked for its selection mark, not for its selected state, so SetListSelection
  // has to keep the two in step. In all three kinds of control, -1 means that nothing is selected.
  if (IsListView(h)) return static_cast<int>(SendMessageW(h, LVM_GETSELECTIONMARK, 0, 0));
  return static_cast<int>(SendMessageW(h, IsComboBox(h) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

void Win32Window::SetListSelection(int id, int index) {
  HWND h = Item(id);
  if (IsListView(h)) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Item -1 addresses every item: with the mask set and the state still zero, this clears the
    // old selection and focus before the new row is marked. A negative index therefore just leaves
    // nothing selected.
    SendMessageW(h, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    item.state = item.stateMask;
    if (index >= 0)
      SendMessageW(h, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    SendMessageW(h, LVM_SETSELECTIONMARK, 0, index);
    if (index >= 0) SendMessageW(h, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
    return;
  }
  SendMessageW(h, IsComboBox(h) ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

long Win32Window::HotKeyValue(int id) const {
  // The low byte is the virtual key and the next byte the modifier flags: Ctrl+A is 0x0241, or
  // 577.
  return static_cast<long>(SendMessageW(Item(id), HKM_GETHOTKEY, 0, 0) & 0xFFFF);
}

void Win32Window::SetHotKeyValue(int id, long value) {
  SendMessageW(Item(id), HKM_SETHOTKEY, static_cast<WPARAM>(value & 0xFFFF), 0);
}

void Win32Window::SetSpinRange(int id, int low, int high) {
  // The 32-bit form of the message; UDM_SETRANGE would squeeze both limits into 16 bits each.
  SendMessageW(Item(id), UDM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
}

void Win32Window::SetItemBitmap(int id, int bitmapId) {
  const int dpi = Dpi();
  GdiObject<HBITMAP>& bmp = bitmaps_[{bitmapId, dpi}];
  if (!bmp) bmp.Reset(LoadBitmapForDpi(bitmapId, dpi));
  SendMessageW(Item(id), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bmp.get()));
}

HWND Win32Window::RecreateItem(int id, DWORD addStyle, DWORD removeStyle) {
  HWND old = Item(id);
  wchar_t cls[64];
  GetClassNameW(old, cls, 64);
  RECT r;
  GetWindowRect(old, &r);
  // GetWindowRect answers in screen coordinates, but a child is created in its parent's client
  // coordinates. Both corners are converted.
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  // Removal is applied last, so a bit in both masks ends up cleared. The old style also carries
  // the visible and disabled bits, so the new control starts in the same state.
  const DWORD style = (static_cast<DWORD>(GetWindowLongPtrW(old, GWL_STYLE)) | addStyle) & ~removeStyle;
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(old, GWL_EXSTYLE));
  const std::wstring text = WindowTextW(old);
  DWORD selStart = 0, selEnd = 0;
  SendMessageW(old, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
  // Must be noted before the old control is destroyed, since the focus goes with it.
  const bool hadFocus = GetFocus() == old;
  HWND fresh = CreateWindowExW(exStyle, cls, text.c_str(), style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  // Nothing has been done to the old control yet, so a failed creation leaves the dialog as it
  // was.
  if (!fresh) return old;
  // Only the font handle is passed on; the control doesn't own it, so destroying the old one
  // leaves the font valid.
  SendMessageW(fresh, WM_SETFONT, SendMessageW(old, WM_GETFONT, 0, 0), FALSE);
  // Zero lifts the edit box's default limit on typed text to its maximum.
  SendMessageW(fresh, EM_SETLIMITTEXT, 0, 0);
  // Puts the new control right behind the old one in the Z order, which is also the dialog's Tab
  // order. The old control is the reference point, so it must still exist here.
  SetWindowPos(fresh, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  DestroyWindow(old);
  if (hadFocus) SetFocus(fresh);
  // Last, because moving the focus may select the whole text.
  SendMessageW(fresh, EM_SETSEL, selStart, selEnd);
  return fresh;
}

void Win32Window::SetScrollBars(int id, bool shown) {
  const DWORD bars = WS_HSCROLL | WS_VSCROLL;
  // The control gets a new window handle even if its bars were already as asked.
  RecreateItem(id, shown ? bars : 0, shown ? 0 : bars);
}

void Win32Window::SetItemSize(int id, int width, int height) {
  SetWindowPos(Item(id), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::RedrawItem(int id) {
  RedrawWindow(Item(id), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void Win32Window::SetItemTip(int id, const std::string& text) { tips_.Set(hwnd_, Item(id), gbk::ToWide(text)); }

ui::Rect Win32Window::WindowRect() const {
  RECT r{};
  GetWindowRect(hwnd_, &r);
  return ToRect(r);
}

ui::Rect Win32Window::ClientRect() const {
  RECT r{};
  GetClientRect(hwnd_, &r);
  return ToRect(r);
}

void Win32Window::MoveWindow(int x, int y, int width, int height) {
  SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

ui::Rect Win32Window::WorkArea(int x, int y) const {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // The nearest monitor is used, so a point outside all screens still gets a usable area; rcWork
  // leaves out the taskbar.
  GetMonitorInfoW(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST), &info);
  return ToRect(info.rcWork);
}

int Win32Window::Dpi() const { return WindowDpi(hwnd_); }

void Win32Window::SetTopmost() {
  SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Window::Show(bool shown) { ShowWindow(hwnd_, shown ? SW_SHOW : SW_HIDE); }

void Win32Window::SetTimer(int id, unsigned milliseconds) {
  ::SetTimer(hwnd_, static_cast<UINT_PTR>(id), milliseconds, nullptr);
}

void Win32Window::KillTimer(int id) { ::KillTimer(hwnd_, static_cast<UINT_PTR>(id)); }

void Win32Window::BringToForeground() { SetForegroundWindow(hwnd_); }

void Win32Window::ShowPopupMenu(int menuId, int x, int y, const ui::PopupMenu& how) {
  const Menu menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(menuId)));
  if (!menu) return;
  HMENU popup = GetSubMenu(menu.get(), how.popup);
  if (how.boldFirstItem) SetMenuDefaultItem(popup, 0, TRUE);
  POINT at{x, y};
  if (how.atCursor) GetCursorPos(&at);
  TrackPopupMenu(popup, how.rightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
  // So that a menu opened from the notification area closes when the user clicks elsewhere.
  PostMessageW(hwnd_, WM_NULL, 0, 0);
}

int Win32Window::FirstMenuCommand(int menuId) const {
  const Menu menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(menuId)));
  if (!menu) return 0;
  const UINT id = GetMenuItemID(GetSubMenu(menu.get(), 0), 0);
  return id == static_cast<UINT>(-1) ? 0 : static_cast<int>(id);
}

void Win32Window::SetListColumns(int id, const std::vector<ui::ListColumn>& columns) {
  HWND h = Item(id);
  // Deletes column 0 until the control reports failure, because the remaining columns move down
  // after each deletion.
  while (SendMessageW(h, LVM_DELETECOLUMN, 0, 0)) {
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    std::wstring title = gbk::ToWide(columns[i].title);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = &title[0];
    column.cx = columns[i].width;
    SendMessageW(h, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

void Win32Window::SetListRows(int id, const std::vector<std::vector<std::string>>& rows) {
  HWND h = Item(id);
  SendMessageW(h, LVM_DELETEALLITEMS, 0, 0);
  // Keeps ListSelection from reporting a row of the previous contents.
  SendMessageW(h, LVM_SETSELECTIONMARK, 0, -1);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column) {
      std::wstring text = gbk::ToWide(rows[row][column]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(row);
      item.iSubItem = static_cast<int>(column);
      item.pszText = &text[0];
      // The first cell creates the item and later cells fill its subitems by row number. Each row
      // therefore needs at least one cell, or item indexes would no longer match row numbers.
      SendMessageW(h, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, column == 0 ? 0 : row,
                   reinterpret_cast<LPARAM>(&item));
    }
}

void Win32Window::MoveItem(int id, int x, int y, int width, int height) {
  // If either dimension is negative, both are ignored and the control only moves.
  const UINT keepSize = width < 0 || height < 0 ? SWP_NOSIZE : 0;
  SetWindowPos(Item(id), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | keepSize);
}

void Win32Window::PasteIntoItem(int id) { SendMessageW(Item(id), WM_PASTE, 0, 0); }

void Win32Window::CopyItemSelection(int id) { SendMessageW(Item(id), WM_COPY, 0, 0); }

ui::TreeItem Win32Window::InsertTreeItem(int id, ui::TreeItem parent, const std::string& text) {
  std::wstring wide = gbk::ToWide(text);
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent == ui::kTreeRoot ? TVI_ROOT : reinterpret_cast<HTREEITEM>(parent);
  // Siblings are placed in alphabetical order, whatever the order of the calls.
  insert.hInsertAfter = TVI_SORT;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = &wide[0];
  const LRESULT item = SendMessageW(Item(id), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
  return item ? static_cast<ui::TreeItem>(item) : ui::kNoTreeItem;
}

ui::TreeItem Win32Window::SelectedTreeItem(int id) const {
  const LRESULT item = SendMessageW(Item(id), TVM_GETNEXTITEM, TVGN_CARET, 0);
  return item ? static_cast<ui::TreeItem>(item) : ui::kNoTreeItem;
}

void Win32Window::SelectTreeItem(int id, ui::TreeItem item) {
  SendMessageW(Item(id), TVM_SELECTITEM, TVGN_CARET, static_cast<LPARAM>(item));
}

}  // namespace winui

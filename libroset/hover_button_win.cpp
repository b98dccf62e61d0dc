/*
 * Turns dialog buttons into owner-drawn ones that change their look under the mouse. Bind makes
 * one object per button and attaches it twice: as a window property, where Draw finds it when the
 * parent gets WM_DRAWITEM, and as the subclass data, where Procedure finds it for mouse messages.
 * Procedure only records the hover state and invalidates the button; the painting follows in
 * DrawItem. The object belongs to its window and is deleted with it.
 */
#include "libroset/hover_button_win.h"

#include <commctrl.h>

#include "libroset/hover_look.h"
#include "winui/window_edge.h"

namespace {

// The id and the procedure together identify the subclass, so removing it needs the same pair that
// set it.
constexpr UINT_PTR kSubclassId = 0x484F5652;  // "HOVR"
// The property that names a hover button's object, for the parent's WM_DRAWITEM.
constexpr const wchar_t* kProperty = L"Libroset.CHoverButton";

HPEN Pen(int width, COLORREF colour) { return CreatePen(PS_INSIDEFRAME, width, colour); }

}  // namespace

// The pens are made once and kept for the button's life. Their order in warm_ and cool_ is the one
// DrawFrame uses: left, right, top, bottom edge.
CHoverButton::CHoverButton(HWND button)
    : button_(button),
      outline_(Pen(1, RGB(0, 0, 0))),
      warm_{winui::GdiObject<HPEN>(Pen(3, RGB(250, 196, 88))), winui::GdiObject<HPEN>(Pen(3, RGB(251, 202, 106))),
            winui::GdiObject<HPEN>(Pen(2, RGB(252, 210, 121))), winui::GdiObject<HPEN>(Pen(2, RGB(229, 151, 0)))},
      cool_{winui::GdiObject<HPEN>(Pen(3, RGB(153, 198, 252))), winui::GdiObject<HPEN>(Pen(3, RGB(162, 189, 252))),
            winui::GdiObject<HPEN>(Pen(2, RGB(162, 201, 255))), winui::GdiObject<HPEN>(Pen(2, RGB(162, 201, 255)))},
      hoverBrush_(CreateSolidBrush(RGB(223, 222, 236))),
      normalBrush_(CreateSolidBrush(RGB(222, 223, 236))) {}

void CHoverButton::Bind(HWND dialog, std::initializer_list<int> ids) {
  for (int id : ids) {
    HWND button = GetDlgItem(dialog, id);
    // Dialogs that share a binding list name some numbers twice (the library manager's "备份" is
    // the list managers' "上移"): a button is bound once.
    if (!button || GetPropW(button, kProperty)) continue;
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    // The button type is a number in the low bits, not a set of flags, so the old one is cleared
    // first: type 4 combined with BS_OWNERDRAW (0xB) would give 0xF, a different type.
    SetWindowLongPtrW(button, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
    // No caller holds this pointer; WM_NCDESTROY in Procedure frees it.
    auto* self = new CHoverButton(button);
    SetPropW(button, kProperty, self);
    SetWindowSubclass(button, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(self));
  }
}

bool CHoverButton::Draw(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return false;
  auto* self = static_cast<CHoverButton*>(GetPropW(item.hwndItem, kProperty));
  // A button that was never bound has no property; false tells the caller that nothing was drawn.
  if (!self) return false;
  self->DrawItem(item);
  return true;
}

LRESULT CALLBACK CHoverButton::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  return winui::AtWindowEdge<LRESULT>(0, [&]() -> LRESULT {
    auto* button = reinterpret_cast<CHoverButton*>(self);
    switch (message) {
      case WM_MOUSEMOVE:
        if (!button->tracking_) {
          // The system sends hover and leave only to a window that asks, once per entry.
          TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, hwnd, 1};
          // If the request fails, tracking_ stays false and the next mouse move asks again.
          button->tracking_ = TrackMouseEvent(&track) != FALSE;
        }
        break;
      case WM_MOUSEHOVER:
        // tracking_ stays set, as the leave request is still pending. Clearing it would make each
        // further move ask for another hover and repaint the button again.
        button->hovered_ = true;
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
      case WM_MOUSELEAVE:
        button->hovered_ = false;
        button->tracking_ = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        break;
      // The last message a window receives, so nothing can reach the object afterwards. The
      // subclass and the property go before the delete, and the final call uses only the message's
      // own arguments.
      case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, Procedure, kSubclassId);
        RemovePropW(hwnd, kProperty);
        delete button;
        return DefSubclassProc(hwnd, message, wParam, lParam);
      default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
  });
}

void CHoverButton::DrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  // Restoring this state at the end takes the button's own pens, brushes and font out of the DC,
  // which is lent only for this paint.
  const int saved = SaveDC(dc);
  wchar_t text[261] = L"";
  // Room for 260 characters and the terminator; a longer caption is cut.
  const int length = GetWindowTextW(button_, text, 261);
  RECT r = item.rcItem;

  SelectObject(dc, outline_.get());
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 5, 5);
  // Both flags are kept in members because FillBackground and DrawFrame read them, so they must be
  // set before those calls.
  focused_ = (item.itemState & ODS_FOCUS) != 0;
  emphasised_ = focused_ || (item.itemState & (ODS_SELECTED | ODS_DEFAULT)) != 0;
  // The outline used the full rectangle; background, frame and caption all use this smaller one.
  InflateRect(&r, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  SelectObject(dc, hovered_ ? hoverBrush_.get() : normalBrush_.get());
  FillBackground(dc, r);
  if (hovered_ || focused_) DrawFrame(dc, r);

  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button_, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text, length, &extent);
  // A pressed button's caption moves one pixel right and down. With r from 2 to 98 and a text 40
  // wide, x is 2 + (96 - 40) / 2 = 30, or 31 when pressed.
  const int shift = (item.itemState & ODS_SELECTED) ? 1 : 0;
  const int x = r.left + (r.right - r.left - extent.cx) / 2 + shift;
  const int y = r.top + (r.bottom - r.top - extent.cy) / 2 + shift;
  SetBkMode(dc, TRANSPARENT);
  if (item.itemState & ODS_DISABLED)
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text), static_cast<WPARAM>(length), x, y,
               extent.cx, extent.cy, DST_TEXT | DSS_DISABLED);
  else
    TextOutW(dc, x, y, text, length);
  RestoreDC(dc, saved);
}

// Each row in its shade through the DC's own brush: no brush is made for a paint.
void CHoverButton::FillBackground(HDC dc, const RECT& r) {
  const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
  const int height = r.bottom - r.top, width = r.right - r.left;
  for (int y = r.top; y <= height + 2; ++y) {
    const RECT row{r.left, y, width + 2, y + 1};
    SetDCBrushColor(
        dc, static_cast<COLORREF>(lib::HoverShade(lib::HoverShadeOfRow(y, height), hovered_, emphasised_)));
    FillRect(dc, &row, brush);
  }
}

void CHoverButton::DrawFrame(HDC dc, const RECT& r) {
  const bool cool = lib::HoverFrameOf(hovered_, focused_) == lib::HoverFrame::kCool;
  winui::GdiObject<HPEN>* pens = cool ? cool_ : warm_;
  POINT position;
  // This call is made to learn the DC's current position, which is put back after the lines have
  // moved it.
  MoveToEx(dc, 0, 0, &position);
  HGDIOBJ old = SelectObject(dc, pens[0].get());
  MoveToEx(dc, r.left, r.bottom - 1, nullptr);
  LineTo(dc, r.left, r.top + 1);
  SelectObject(dc, pens[1].get());
  MoveToEx(dc, r.right - 1, r.bottom - 1, nullptr);
  LineTo(dc, r.right - 1, r.top);
  SelectObject(dc, pens[2].get());
  MoveToEx(dc, r.left - 1, r.top, nullptr);
  LineTo(dc, r.right - 1, r.top);
  SelectObject(dc, pens[3].get());
  MoveToEx(dc, r.left, r.bottom, nullptr);
  LineTo(dc, r.right - 1, r.bottom);
  SelectObject(dc, old);
  MoveToEx(dc, position.x, position.y, nullptr);
  // DrawFocusRect inverts pixels, so a second call on the same rectangle would erase it.
  if (cool) DrawFocusRect(dc, &r);
}

#include "orvane/shell/shell_views_win.h"

#include "orvane/shell/bar_buttons.h"
#include "orvane/shell/orvane_ids.h"
#include "ui/dpi.h"
#include "winui/dragged_by_face.h"

void CShellBarView::OnCreated() {
  made_ = true;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  icon_ = LoadIconW(instance, MAKEINTRESOURCEW(IDR_ORVANE_ICON));
  SetIcon(icon_);
  background_.Reset(LoadBitmapW(instance, MAKEINTRESOURCEW(IDB_BAR_BACKGROUND)));
  backgroundBrush_.Reset(CreatePatternBrush(background_.get()));
  ShowButtonsForDpi();
  // A tool window: the bar has no taskbar button.
  const LONG_PTR ex = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
  SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, (ex & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
}

void CShellBarView::OnDpiChanged() { ShowButtonsForDpi(); }

void CShellBarView::ShowButtonsForDpi() {
  // The template shows the 96-DPI artwork; on a denser screen every button takes the artwork drawn
  // for it (a static sizes itself to its new bitmap).
  for (const BarButton& button : BarButtons()) SetItemBitmap(button.control, button.restBitmap);
  // The buttons' bitmaps have fixed pixel sizes while the template's units follow the dialog
  // font, so the bar is fitted around its buttons: no empty strip under them with a large font.
  RECT fit{0, 0, 0, 0};
  for (HWND c = GetWindow(hwnd_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    UnionRect(&fit, &fit, &r);
  }
  const int margin = ui::Scaled(*this, 2);
  SetWindowPos(hwnd_, nullptr, 0, 0, fit.right + margin, fit.bottom + margin,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CShellBarView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_NCHITTEST:
      // Dragged by its background; the buttons take their own clicks.
      result = winui::DraggedByFace(hwnd_, wParam, lParam);
      return true;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      result = reinterpret_cast<INT_PTR>(backgroundBrush_.get());
      return true;
    case WM_TRAY_NOTIFY:
      result =
          bar_.OnTrayNotification(static_cast<unsigned long>(wParam), static_cast<unsigned long>(lParam));
      return true;
    case WM_QUERYENDSESSION:
      result = bar_.OnQueryEndSession(DefWindowProcW(hwnd_, message, wParam, lParam) != FALSE) ? TRUE : FALSE;
      return true;
    case WM_ENDSESSION:
      // After the query, or alone when the session ends without one.
      bar_.OnEndSession(wParam != FALSE);
      result = 0;
      return true;
    case WM_QUERYDRAGICON:
      result = reinterpret_cast<INT_PTR>(icon_);
      return true;
    default:
      return false;
  }
}

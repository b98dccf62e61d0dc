/*
 * Paints the dialog with a picture brush made once at creation and passes a left click to CAbout,
 * which calls back into Set for each narrowing step.
 */
#include "orvane/about/about_view_win.h"

#include "orvane/about/about_ids.h"
#include "winui/window_dpi.h"

void CAboutView::OnCreated() {
  picture_.Reset(winui::LoadBitmapForDpi(IDB_ABOUT, winui::WindowDpi(hwnd_)));
  brush_.Reset(CreatePatternBrush(picture_.get()));
}

bool CAboutView::HandleMessage(UINT message, WPARAM wParam, LPARAM, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(124, 178, 202));
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      // The returned brush paints the background; the view keeps owning it.
      result = reinterpret_cast<INT_PTR>(brush_.get());
      return true;
    case WM_LBUTTONDOWN:
      about_.OnLButtonDown(*this);
      result = 0;
      return true;
    default:
      return false;
  }
}

void CAboutView::Set(const ui::Rect& r) {
  // The window takes the region and frees it.
  SetWindowRgn(hwnd_, CreateRectRgn(r.left, r.top, r.right, r.bottom), TRUE);
  // Paints now, so each step shows while the click handler is still looping.
  UpdateWindow(hwnd_);
}

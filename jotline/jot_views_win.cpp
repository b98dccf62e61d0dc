#include "jotline/jot_views_win.h"

#include "jotline/jot_ids.h"
#include "winui/dragged_by_face.h"

void CJotSetupView::OnCreated() {
  icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_JOTLINE_ICON));
  SetIcon(icon_);
}

bool CJotSetupView::HandleMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) {
  if (message == WM_QUERYDRAGICON) {
    result = reinterpret_cast<INT_PTR>(icon_);
    return true;
  }
  return message == WM_PAINT && PaintIconWhenMinimised(icon_);
}

void CInputView::OnCreated() {
  // A tool window: no taskbar button for the little box.
  LONG_PTR ex = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
  SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, (ex & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
  // The whole output file must fit, however long, so nothing is cut when it is saved again.
  SendMessageW(Item(IDC_INPUT_TEXT), EM_SETLIMITTEXT, 0, 0);
  ShowStripForDpi();
}

void CInputView::OnDpiChanged() { ShowStripForDpi(); }

void CInputView::ShowStripForDpi() {
  // The template shows the 96-DPI artwork; on a denser screen the strip takes the artwork drawn for
  // it. The text button's picture is the behaviour's (shown or hidden text).
  const struct {
    int button, bitmap;
  } strip[] = {{IDC_INPUT_SAVE, IDB_JOT_SAVE},         {IDC_INPUT_OPEN, IDB_JOT_OPEN},
               {IDC_INPUT_SIZE, IDB_JOT_SIZE},         {IDC_INPUT_SETTINGS, IDB_JOT_SETTINGS},
               {IDC_INPUT_HIDE, IDB_JOT_HIDE},         {IDC_INPUT_QUIT, IDB_JOT_QUIT},
               {IDC_INPUT_TOGGLE_TEXT, IDB_JOT_TEXT_SHOWN}};
  for (const auto& s : strip) SetItemBitmap(s.button, s.bitmap);
}

bool CInputView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_NCHITTEST:
      // Dragged by any part of the face that no control covers.
      result = winui::DraggedByFace(hwnd_, wParam, lParam);
      return true;
    case WM_QUERYENDSESSION:
      result = input_.OnQueryEndSession() ? TRUE : FALSE;
      return true;
    case WM_ENDSESSION:
      if (wParam) input_.OnEndSession();  // the process ends once this returns
      return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN: {
      const COLORREF face = static_cast<COLORREF>(input_.BorderColour());
      if (!face_ || face != faceColour_) {
        face_.Reset(CreateSolidBrush(face));
        faceColour_ = face;
      }
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, static_cast<COLORREF>(input_.BackgroundColour()));
      SetTextColor(dc, static_cast<COLORREF>(input_.DrawnTextColour()));
      result = reinterpret_cast<INT_PTR>(face_.get());
      return true;
    }
    default:
      return false;
  }
}

int JotModalRunner::RunModal(ui::Dialog& dialog, svc::NativeWindow owner) {
  if (dialog.TemplateId() == IDD_JOT_INPUT) {
    CInputView view(static_cast<CInput&>(dialog));
    return view.RunModal(static_cast<HWND>(owner));
  }
  CJotSetupView view(static_cast<CJotSetupDlg&>(dialog));
  return view.RunModal(static_cast<HWND>(owner));
}

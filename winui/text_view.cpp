#include "winui/text_view.h"

#include <algorithm>
#include <string>

#include "ui/edit_words.h"
#include "winui/text_view_box.h"
#include "winui/window_edge.h"

namespace winui {
namespace {

// A window created without a name, or WM_SETTEXT with no text, brings a null pointer, from which a
// std::wstring must not be built.
const wchar_t* NullAsEmpty(const wchar_t* text) { return text ? text : L""; }

}  // namespace

LRESULT TextView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetText(NullAsEmpty(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpszName));
      return 0;
    case WM_SETTEXT:
      SetText(NullAsEmpty(reinterpret_cast<const wchar_t*>(lParam)));
      return TRUE;
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(lines_.Text().size());
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      const size_t n = std::min(lines_.Text().size(), static_cast<size_t>(wParam) - 1);
      auto* out = reinterpret_cast<wchar_t*>(lParam);
      lines_.Text().copy(out, n);
      out[n] = L'\0';
      return static_cast<LRESULT>(n);
    }
    case WM_SETFONT:
      SetFont(reinterpret_cast<HFONT>(wParam));
      UpdateScrollBars();
      if (lParam) InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_GETDLGCODE: {
      // In a dialog, Tab and Shift+Tab go on to the next control, as from the edit box; with Ctrl
      // held, and for every other key (Enter included), the key is the box's.
      const auto* msg = reinterpret_cast<const MSG*>(lParam);
      if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
          msg->wParam == (msg->message == WM_KEYDOWN ? VK_TAB : L'\t') && GetKeyState(VK_CONTROL) >= 0)
        return DLGC_HASSETSEL | DLGC_WANTARROWS;
      return DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    }
    case EM_GETSEL: {
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(SelStart());
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(SelEnd());
      return MAKELRESULT(std::min<size_t>(SelStart(), 0xFFFF), std::min<size_t>(SelEnd(), 0xFFFF));
    }
    case EM_SETSEL: {
      // As the edit box: a start of -1 takes the selection away, an end of -1 is the text's end.
      const long long start = static_cast<int>(wParam), end = static_cast<int>(lParam);
      const size_t length = lines_.Text().size();
      if (start < 0) {
        Select(caret_, caret_);
        return 0;
      }
      Select(static_cast<size_t>(start), end < 0 ? length : static_cast<size_t>(end));
      return 0;
    }
    case EM_REPLACESEL:
      ReplaceSelection(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"", By::kProgram);
      return 0;
    case EM_SCROLLCARET:
      ScrollCaretIntoView();
      return 0;
    case EM_SETLIMITTEXT:  // no limit: every record is taken whole
    case EM_EMPTYUNDOBUFFER:
      if (message == EM_EMPTYUNDOBUFFER) undo_.Clear();
      return 0;
    case EM_GETLIMITTEXT:
      return 0x7FFFFFFE;
    case EM_SETREADONLY:
      SetWindowLongW(hwnd_, GWL_STYLE,
                     wParam ? GetWindowLongW(hwnd_, GWL_STYLE) | ES_READONLY
                            : GetWindowLongW(hwnd_, GWL_STYLE) & ~ES_READONLY);
      InvalidateRect(hwnd_, nullptr, TRUE);
      return TRUE;
    case EM_GETMODIFY:
      return modified_;
    case EM_SETMODIFY:
      modified_ = wParam != 0;
      return 0;
    case EM_CANUNDO:
      return undo_.CanUndo();
    case EM_UNDO:
    case WM_UNDO:
      Undo();
      return TRUE;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(lines_.LineCount());
    case EM_GETFIRSTVISIBLELINE:
      return static_cast<LRESULT>(topLine_);
    case EM_LINEFROMCHAR:
      return static_cast<LRESULT>(lines_.LineOf(static_cast<int>(wParam) < 0 ? caret_ : lines_.Snap(wParam)));
    case EM_LINEINDEX: {
      const size_t line = static_cast<int>(wParam) < 0 ? lines_.LineOf(caret_) : wParam;
      return line < lines_.LineCount() ? static_cast<LRESULT>(lines_.LineStart(line)) : -1;
    }
    case WM_COPY:
      Copy();
      return 0;
    case WM_CUT:
      Choose(ui::EditCommand::kCut);
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CLEAR:
      ReplaceSelection(L"", By::kCommand);
      return 0;
    case WM_CONTEXTMENU:
      ShowMenu(lParam);
      return 0;
    case WM_KEYDOWN:
      OnKey(wParam);
      return 0;
    case WM_CHAR:
    case WM_IME_CHAR:  // a character the input method composed, in UTF-16 as the box is a wide window
      OnChar(static_cast<wchar_t>(wParam));
      return 0;
    case WM_IME_STARTCOMPOSITION:
      PlaceCaret();  // the composition window opens at the caret
      return DefWindowProcW(hwnd_, message, wParam, lParam);
    case WM_SETFOCUS:
      GotFocus();
      return 0;
    case WM_KILLFOCUS:
      LostFocus();
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(hwnd_);
      const size_t pos = Hit(lParam);
      Select((wParam & MK_SHIFT) ? anchor_ : pos, pos);
      dragging_ = true;
      SetCapture(hwnd_);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      size_t from, to;
      ui::WordAround(lines_.Text(), Hit(lParam), from, to);
      Select(from, to);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (dragging_) Select(anchor_, Hit(lParam));
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (dragging_) {
        dragging_ = false;
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_MOUSEWHEEL:
      ScrollTo(static_cast<long long>(topLine_) - GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines / WHEEL_DELTA,
               scrollX_);
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      OnScroll(message == WM_VSCROLL, wParam);
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      ScrollTo(static_cast<long long>(topLine_), scrollX_);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint fills the whole box
    case WM_PAINT:
      Paint();
      return 0;
    case WM_TIMER:
      if (wParam != kMeasureTimer) return 0;
      KillTimer(hwnd_, kMeasureTimer);
      widest_ = std::max(widest_, lines_.WidestLine(*widths_));
      UpdateScrollBars();
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

namespace {

// Declared here because ViewOf compares a window's procedure with it before its definition.
LRESULT CALLBACK TextViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Gives the view only for a window of this class on the calling thread, and null otherwise. The
// procedure is compared first because another class's extra bytes could hold anything, so a window
// whose procedure has been replaced is not recognised. The thread test matters because the view is
// unlocked.
TextView* ViewOf(HWND window) {
  if (!window || GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&TextViewProc) ||
      GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
    return nullptr;
  return reinterpret_cast<TextView*>(GetWindowLongPtrW(window, 0));
}

LRESULT CALLBACK TextViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return AtWindowEdge<LRESULT>(0, [&]() -> LRESULT {
    auto* view = reinterpret_cast<TextView*>(GetWindowLongPtrW(hwnd, 0));
    if (message == WM_NCCREATE) {
      view = new TextView(hwnd);
      SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(view));
    }
    if (!view) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(hwnd, 0, 0);
      delete view;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return view->Handle(message, wParam, lParam);
  });
}

}  // namespace

bool IsTextView(HWND window) { return ViewOf(window) != nullptr; }

// Moves the text straight into the view, which spares the copy WM_SETTEXT makes and keeps zeros
// inside it. Any other window is ignored.
void SetTextOf(HWND textView, std::wstring text) {
  if (TextView* view = ViewOf(textView)) view->SetText(std::move(text));
}

// The pointer refers to the view's own text: it follows later edits and is no longer valid once
// the window is destroyed.
const std::wstring* TextOf(HWND window) {
  const TextView* view = ViewOf(window);
  return view ? &view->Text() : nullptr;
}

void RegisterTextView() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // Without this style the window gets no WM_LBUTTONDBLCLK and double clicks would not select
  // words.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = TextViewProc;
  // Room for the TextView pointer, which the system sets to zero when a window is created.
  wc.cbWndExtra = sizeof(TextView*);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32513));  // IDC_IBEAM
  wc.lpszClassName = kTextViewClass;
  RegisterClassExW(&wc);
}

}  // namespace winui

/*
 * A window class that behaves like a multi-line edit box but lays out, paints and scrolls its text
 * itself, so that very long texts open quickly. TextViewProc creates a TextView with the window,
 * keeps the pointer in the window's extra bytes and passes messages to Handle. Edits to part of
 * the text go through ReplaceSelection, and SetText replaces the whole and starts afresh. Both
 * work on the shared line table, the anchor and caret, and the scroll position, from which Paint
 * draws just the lines that need it. RegisterTextView must run before the first such window is
 * created.
 */
#include "winui/text_view.h"

#include <imm.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "text/wide.h"
#include "ui/edit_menu.h"
#include "ui/edit_undo.h"
#include "ui/edit_words.h"
#include "ui/text_lines.h"

namespace winui {
namespace {

constexpr int kMargin = 2;  // pixels left of the text, as the edit box keeps
// Lines scrolled for one full notch of the wheel.
constexpr int kWheelLines = 3;
// Measures the widest line once the text has painted: a line of megabytes takes a pass over all
// its characters, which the first sight of the text does not wait for.
constexpr UINT_PTR kMeasureTimer = 1;

// A window created without a name, or WM_SETTEXT with no text, brings a null pointer, from which a
// std::wstring must not be built.
const wchar_t* NullAsEmpty(const wchar_t* text) { return text ? text : L""; }

// Declared here because ViewOf compares a window's procedure with it before its definition.
LRESULT CALLBACK TextViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The state behind one window, made at WM_NCCREATE and deleted at WM_NCDESTROY. Positions are
// offsets in UTF-16 units into the whole text, and the selection runs from SelStart up to, but not
// including, SelEnd. Nothing here is locked, so it belongs to the window's own thread.
class TextView {
 public:
  // Setting the system font at once creates widths_, which the layout methods dereference without
  // a test.
  explicit TextView(HWND hwnd) : hwnd_(hwnd) { SetFont(nullptr); }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void SetText(std::wstring text);
  const std::wstring& Text() const { return lines_.Text(); }

 private:
  // The anchor can lie on either side of the caret: after a drag backwards from 9 to 4, the
  // selection is 4 to 9.
  size_t SelStart() const { return std::min(anchor_, caret_); }
  size_t SelEnd() const { return std::max(anchor_, caret_); }
  // Read from the window style each time, so there is no second copy to keep in step with
  // EM_SETREADONLY.
  bool ReadOnly() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & ES_READONLY) != 0; }
  int VisibleLines() const;
  int TextWidth() const;

  void SetFont(HFONT font);
  void Select(size_t anchor, size_t caret, bool keepCaretX = false);
  // Who replaces the selection: the program (EM_REPLACESEL), or the user by a command (the menu,
  // the clipboard keys, undo) or by typing, which a read-only box refuses and the parent is told of.
  enum class By { kProgram, kCommand, kTyping };
  void ReplaceSelection(const std::wstring& with, By by);
  void Undo();
  void ShowMenu(LPARAM at);
  void Choose(ui::EditCommand command);
  void Copy() const;
  void Paste();

  void OnKey(WPARAM key);
  void OnChar(wchar_t c);
  size_t Hit(LPARAM point) const;
  size_t Step(size_t pos, int direction, bool word) const;
  void ScrollTo(long long line, long long x);
  void ScrollCaretIntoView();
  void UpdateScrollBars();
  void PlaceCaret();
  void Paint();
  void DrawLine(HDC dc, size_t line, int y, const RECT& client);
  void Notify(int code) const;

  HWND hwnd_;
  ui::TextLines lines_;
  // Character widths and tab stops for the current font; replaced whenever the font changes.
  std::unique_ptr<ui::CharWidths> widths_;
  // Null stands for the system font. The handle belongs to whoever sent WM_SETFONT: it is never
  // deleted here and must stay valid while in use.
  HFONT font_ = nullptr;
  int lineHeight_ = 1;
  int widest_ = 0;  // the widest line's pixels known so far; all lines once kMeasureTimer has run
  // The anchor is the end that stays put while a selection is extended; the caret is the end that
  // moves. Equal values mean that nothing is selected.
  size_t anchor_ = 0, caret_ = 0;
  int caretX_ = -1;  // where Up and Down aim; -1: the caret's own x
  size_t topLine_ = 0;
  // Pixels of text hidden beyond the left edge. A text x becomes a window x as kMargin + x -
  // scrollX_.
  int scrollX_ = 0;
  bool focused_ = false, dragging_ = false, modified_ = false;
  ui::EditUndo undo_;
};

// Counts whole lines only: 300 pixels at 16 a line give 18, and the cut nineteenth does not count,
// so the caret's line is scrolled fully into view. At least 1, so that paging still moves in a
// tiny box.
int TextView::VisibleLines() const {
  RECT r;
  GetClientRect(hwnd_, &r);
  return std::max(1, static_cast<int>(r.bottom / lineHeight_));
}

int TextView::TextWidth() const {
  RECT r;
  GetClientRect(hwnd_, &r);
  return std::max(1, static_cast<int>(r.right) - kMargin);
}

// Takes the line height and tab width from the font and starts the widths afresh, since the old
// ones no longer apply. It neither redraws nor updates the scroll bars; the WM_SETFONT handler
// does that afterwards.
void TextView::SetFont(HFONT font) {
  font_ = font;
  HDC dc = GetDC(hwnd_);
  HGDIOBJ old = SelectObject(dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  lineHeight_ = std::max(1, static_cast<int>(tm.tmHeight));
  // The edit box's tab stops: every 32 dialog units, 8 average characters.
  HWND hwnd = hwnd_;
  // The measuring function captures the window and font by value and borrows a device context for
  // each call, so none is held between messages. An average width of 7 pixels puts the tab stops 8
  // * 7 = 56 pixels apart.
  widths_ = std::make_unique<ui::CharWidths>(
      [hwnd, font](wchar_t c) {
        HDC measuring = GetDC(hwnd);
        HGDIOBJ before = SelectObject(measuring, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        SIZE size{};
        GetTextExtentPoint32W(measuring, &c, 1, &size);
        SelectObject(measuring, before);
        ReleaseDC(hwnd, measuring);
        return static_cast<int>(size.cx);
      },
      8 * std::max(1, static_cast<int>(tm.tmAveCharWidth)));
  widest_ = 0;
  // Setting a timer with the same id again replaces the pending one, so several changes in a row
  // lead to one measurement.
  SetTimer(hwnd_, kMeasureTimer, 0, nullptr);
}

// Replaces everything and goes back to the top, with no EN_CHANGE to the parent. The positions
// must be reset before the scroll bars and caret are updated, because those read them against the
// new text.
void TextView::SetText(std::wstring text) {
  lines_.SetText(std::move(text));
  anchor_ = caret_ = 0;
  caretX_ = -1;
  topLine_ = 0;
  scrollX_ = 0;
  widest_ = 0;
  SetTimer(hwnd_, kMeasureTimer, 0, nullptr);
  modified_ = false;
  // Recorded changes hold offsets into the old text and would be applied at the wrong place in the
  // new one.
  undo_.Clear();
  UpdateScrollBars();
  PlaceCaret();
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// Snap moves a position off the middle of a line break. The remembered x for Up and Down is
// dropped unless the caller is such a vertical move.
void TextView::Select(size_t anchor, size_t caret, bool keepCaretX) {
  anchor_ = lines_.Snap(anchor);
  caret_ = lines_.Snap(caret);
  if (!keepCaretX) caretX_ = -1;
  InvalidateRect(hwnd_, nullptr, FALSE);
  ScrollCaretIntoView();
}

void TextView::ReplaceSelection(const std::wstring& with, By by) {
  const bool user = by != By::kProgram;
  if (user && ReadOnly()) {
    MessageBeep(MB_OK);
    return;
  }
  const size_t from = SelStart(), to = SelEnd();
  // Must come before the replacement, while the removed text can still be read.
  undo_.Record(from, lines_.Text().substr(from, to - from), with.size(), by == By::kTyping);
  lines_.Replace(from, to, with);
  // Only the lines the new text touches are measured. The width only grows here: removing the
  // widest line leaves widest_ as it was until a new text or font resets it.
  for (size_t line = lines_.LineOf(from), last = lines_.LineOf(from + with.size()); line <= last; ++line)
      widest_ = std::max(widest_, lines_.LineWidth(line, *widths_));
  anchor_ = caret_ = from + with.size();
  caretX_ = -1;
  modified_ = true;
  UpdateScrollBars();
  InvalidateRect(hwnd_, nullptr, FALSE);
  ScrollCaretIntoView();
  // The parent hears of the user's changes only, as it made the others itself. The messages are
  // sent last, when text, selection and scroll position already agree, because the parent may
  // query the box while handling them.
  if (user) {
    Notify(EN_UPDATE);
    Notify(EN_CHANGE);
  }
}

// Puts the removed text back by an ordinary replacement, which is itself recorded. If "cat"
// replaced "dog" at 5, units 5 to 8 are selected and replaced by "dog"; the record now holds
// "cat", so another undo brings that back.
void TextView::Undo() {
  if (!undo_.CanUndo() || ReadOnly()) return;
  const size_t at = undo_.At();
  // Copied first, because ReplaceSelection records a new change in undo_ before it inserts this
  // text.
  const std::wstring back = undo_.Removed();
  anchor_ = at;
  caret_ = at + undo_.Inserted();
  ReplaceSelection(back, By::kCommand);
  anchor_ = at;  // the text put back stays selected; a second undo does the change again
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void TextView::ShowMenu(LPARAM at) {
  if (GetFocus() != hwnd_) SetFocus(hwnd_);
  // Screen coordinates are negative on a monitor left of or above the main one, so the halves must
  // be read as signed.
  POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (at == -1) {  // from the keyboard (Shift+F10, the menu key): at the caret
    GetCaretPos(&p);
    ClientToScreen(hwnd_, &p);
  }
  const ui::EditState state{ReadOnly(), undo_.CanUndo(), IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE,
                            SelStart(), SelEnd(), lines_.Text().size()};
  HMENU menu = CreatePopupMenu();
  for (const ui::EditMenuItem& item : ui::kEditMenu) {
    if (item.command == ui::EditCommand::kSelectAll) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // Ids are the command's number plus one, because TrackPopupMenu returns 0 when the menu is
    // closed without a choice.
    AppendMenuW(menu, MF_STRING | (ui::CanChoose(item.command, state) ? 0 : MF_GRAYED),
                static_cast<UINT_PTR>(item.command) + 1, gbk::ToWide(item.label).c_str());
  }
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, p.x, p.y, 0, hwnd_, nullptr);
  DestroyMenu(menu);
  if (chosen > 0) Choose(static_cast<ui::EditCommand>(chosen - 1));
}

// Carries out a menu command; WM_CUT comes here too. Cut stops before copying in a read-only box,
// so the clipboard is not changed by a cut that cannot happen.
void TextView::Choose(ui::EditCommand command) {
  switch (command) {
    case ui::EditCommand::kUndo: Undo(); break;
    case ui::EditCommand::kCut:
      if (ReadOnly()) break;
      Copy();
      ReplaceSelection(L"", By::kCommand);
      break;
    case ui::EditCommand::kCopy: Copy(); break;
    case ui::EditCommand::kPaste: Paste(); break;
    case ui::EditCommand::kDelete: ReplaceSelection(L"", By::kCommand); break;
    case ui::EditCommand::kSelectAll: Select(0, lines_.Text().size()); break;
  }
}

// Without a selection the clipboard is left alone. It is emptied only once the memory for the new
// text has been obtained, so a failed allocation does not lose what was there.
void TextView::Copy() const {
  if (SelStart() == SelEnd() || !OpenClipboard(hwnd_)) return;
  const size_t n = SelEnd() - SelStart();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (n + 1) * sizeof(wchar_t));
  if (memory) {
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    lines_.Text().copy(data, n, SelStart());
    data[n] = L'\0';
    GlobalUnlock(memory);
    EmptyClipboard();
    // On success the system owns the memory and it must not be freed here; only on failure is it
    // still ours.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

void TextView::Paste() {
  if (!OpenClipboard(hwnd_)) return;
  std::wstring text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
      // Copies up to the first zero. The handle remains the clipboard's, so it is unlocked but not
      // freed.
      text = data;
      GlobalUnlock(memory);
    }
  }
  // Closed before the text goes in, because the insertion sends messages to the parent, which may
  // want the clipboard itself.
  CloseClipboard();
  if (!text.empty()) ReplaceSelection(text, By::kCommand);
}

// Gives the next caret position without stopping inside a line break or a surrogate pair. In
// "a\r\nb" a step right from 1 gives 3, and a step left from 3 gives 1. At either end of the text
// the position stays put.
size_t TextView::Step(size_t pos, int direction, bool word) const {
  const std::wstring& t = lines_.Text();
  if (!word) {
    if (direction < 0) {
      if (pos == 0) return 0;
      size_t p = lines_.Snap(pos - 1);  // a "\r\n" is passed as one
      if (p > 0 && IS_LOW_SURROGATE(t[p]) && IS_HIGH_SURROGATE(t[p - 1])) --p;
      return p;
    }
    if (pos >= t.size()) return t.size();
    if (t[pos] == L'\r' && pos + 1 < t.size() && t[pos + 1] == L'\n') return pos + 2;
    if (IS_HIGH_SURROGATE(t[pos]) && pos + 1 < t.size() && IS_LOW_SURROGATE(t[pos + 1])) return pos + 2;
    return pos + 1;
  }
  return lines_.Snap(direction < 0 ? ui::WordBefore(t, pos) : ui::WordAfter(t, pos));
}

void TextView::OnKey(WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
  const size_t line = lines_.LineOf(caret_);
  // With Shift the anchor stays and the selection grows or shrinks; without it both ends move and
  // the selection goes.
  auto moveTo = [&](size_t pos, bool keepCaretX = false) { Select(shift ? anchor_ : pos, pos, keepCaretX); };
  // Vertical moves aim at the x where the run of moves began. From x 200 through a line only 50
  // pixels wide to a longer one, the caret comes back to about 200. Targets beyond the text are
  // held at the first or last line, so Page Down near the end is harmless.
  auto toLine = [&](long long target) {
    target = std::clamp<long long>(target, 0, static_cast<long long>(lines_.LineCount()) - 1);
    if (caretX_ < 0) caretX_ = lines_.XOf(caret_, *widths_);
    moveTo(lines_.PosAt(static_cast<size_t>(target), caretX_, *widths_), true);
  };
  switch (key) {
    case VK_LEFT:
      moveTo(Step(caret_, -1, control));
      break;
    case VK_RIGHT:
      moveTo(Step(caret_, +1, control));
      break;
    case VK_UP:
      toLine(static_cast<long long>(line) - 1);
      break;
    case VK_DOWN:
      toLine(static_cast<long long>(line) + 1);
      break;
    case VK_PRIOR:
      toLine(static_cast<long long>(line) - VisibleLines());
      break;
    case VK_NEXT:
      toLine(static_cast<long long>(line) + VisibleLines());
      break;
    case VK_HOME:
      moveTo(control ? 0 : lines_.LineStart(line));
      break;
    case VK_END:
      moveTo(control ? lines_.Text().size() : lines_.LineEnd(line));
      break;
    case VK_DELETE:
      if (shift) {
        Copy();
        ReplaceSelection(L"", By::kCommand);
      } else {
        // Ctrl+Delete: up to the next word.
        if (SelStart() == SelEnd()) caret_ = Step(caret_, +1, control);
        ReplaceSelection(L"", By::kTyping);
      }
      break;
    case VK_INSERT:
      // The older clipboard keys: Ctrl+Insert copies and Shift+Insert pastes.
      if (control) Copy();
      if (shift) Paste();
      break;
    default:
      break;
  }
}

// Receives translated characters, so Ctrl with a letter arrives as a control code: Ctrl+A is 1 and
// Ctrl+Z is 26. Those without a case of their own are dropped, except Tab.
void TextView::OnChar(wchar_t c) {
  switch (c) {
    case 0x01:  // Ctrl+A
      Select(0, lines_.Text().size());
      return;
    case 0x03:  // Ctrl+C
      Copy();
      return;
    case 0x16:  // Ctrl+V
      Paste();
      return;
    case 0x18:  // Ctrl+X
      if (ReadOnly()) return;
      Copy();
      ReplaceSelection(L"", By::kCommand);
      return;
    case 0x1A:  // Ctrl+Z
      Undo();
      return;
    case L'\b':
    case 0x7F:  // Ctrl+Backspace: back to the word's start
      // With nothing selected, the anchor is moved back over what is to go, so that the deletion
      // becomes the replacement of a selection by nothing.
      if (SelStart() == SelEnd()) anchor_ = Step(caret_, -1, c == 0x7F);
      ReplaceSelection(L"", By::kTyping);
      return;
    case L'\r':
      ReplaceSelection(L"\r\n", By::kTyping);
      return;
    default:
      if (c == L'\t' || c >= 0x20) ReplaceSelection(std::wstring(1, c), By::kTyping);
      return;
  }
}

size_t TextView::Hit(LPARAM point) const {
  const int x = static_cast<short>(LOWORD(point)), y = static_cast<short>(HIWORD(point));
  const long long line = static_cast<long long>(topLine_) + (y < 0 ? -1 : y / lineHeight_);
  const size_t clamped =
      static_cast<size_t>(std::clamp<long long>(line, 0, static_cast<long long>(lines_.LineCount()) - 1));
  return lines_.PosAt(clamped, x - kMargin + scrollX_, *widths_);
}

// Every scroll ends here, so callers may pass values out of range. The last line stops at the
// bottom of the box, while sideways the text may go on until about half the box is empty: a widest
// line of 1000 in a box of 400 allows 1001 - 200 = 801.
void TextView::ScrollTo(long long line, long long x) {
  const long long lastTop = std::max<long long>(0, static_cast<long long>(lines_.LineCount()) - VisibleLines());
  const size_t top = static_cast<size_t>(std::clamp<long long>(line, 0, lastTop));
  const int left = static_cast<int>(std::clamp<long long>(x, 0, std::max(0, widest_ + 1 - TextWidth() / 2)));
  if (top == topLine_ && left == scrollX_) return;
  topLine_ = top;
  scrollX_ = left;
  UpdateScrollBars();
  PlaceCaret();
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void TextView::ScrollCaretIntoView() {
  const size_t line = lines_.LineOf(caret_);
  long long top = static_cast<long long>(topLine_);
  if (line < topLine_) top = static_cast<long long>(line);
  if (static_cast<long long>(line) >= top + VisibleLines()) top = static_cast<long long>(line) - VisibleLines() + 1;
  const int x = lines_.XOf(caret_, *widths_), page = TextWidth();
  long long left = scrollX_;
  // Sideways by a third of the box at a time, as the edit box does.
  if (x < left) left = std::max(0, x - page / 3);
  // For a box of 300 pixels scrolled to 0 and a caret at 350, the new left edge is 350 - 300 + 100
  // = 150, which leaves a third of the box free to the right of the caret.
  if (x >= left + page) left = x - page + page / 3;
  // Must precede ScrollTo, whose sideways limit comes from widest_: before the timer has measured
  // the text, the limit could otherwise stop short of the caret.
  widest_ = std::max(widest_, x);
  ScrollTo(top, left);
  // ScrollTo returns early when the view does not move, yet the caret may have moved within it.
  PlaceCaret();
}

void TextView::UpdateScrollBars() {
  const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // A bar that is not needed is shown disabled instead of hidden, so the client area does not
  // change size as text comes and goes.
  info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  if (style & WS_VSCROLL) {
    // The maximum is inclusive: 100 lines are numbered 0 to 99.
    info.nMax = static_cast<int>(lines_.LineCount()) - 1;
    info.nPage = static_cast<UINT>(VisibleLines());
    info.nPos = static_cast<int>(topLine_);
    SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
  }
  if (style & WS_HSCROLL) {
    info.nMax = widest_ + 1;
    info.nPage = static_cast<UINT>(TextWidth());
    info.nPos = scrollX_;
    SetScrollInfo(hwnd_, SB_HORZ, &info, TRUE);
  }
}

void TextView::PlaceCaret() {
  // The system caret is shared among windows and exists here only while the box has the focus.
  if (!focused_) return;
  const size_t line = lines_.LineOf(caret_);
  const long long row = static_cast<long long>(line) - static_cast<long long>(topLine_);
  // The caret's line may be far outside the view. The product is taken in 64 bits and then
  // limited, so a line above the view leaves the caret just above the top edge.
  const int y = static_cast<int>(std::clamp<long long>(row * lineHeight_, -lineHeight_, 32000));
  const int x = kMargin + lines_.XOf(caret_, *widths_) - scrollX_;
  SetCaretPos(std::clamp(x, -10, 32000), y);
  // Keeps the input method's composition window at the caret as it moves.
  if (HIMC imc = ImmGetContext(hwnd_)) {
    COMPOSITIONFORM form{CFS_POINT, {x, y}, {}};
    ImmSetCompositionWindow(imc, &form);
    ImmReleaseContext(hwnd_, imc);
  }
}

void TextView::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  const bool enabled = IsWindowEnabled(hwnd_) != FALSE;
  SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  // The parent colours the box as it colours an edit box (a read-only one as a static).
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(hwnd_),
                                                     enabled && !ReadOnly() ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
  FillRect(dc, &ps.rcPaint, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
  // The parent may have set its own text colour while answering, so a disabled box sets its grey
  // again.
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ oldFont = SelectObject(dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  // Starts at the first line that touches the area to repaint: a top edge at 40 with lines of 16
  // pixels skips two. The loop ends below that area, so the cost does not grow with the length of
  // the text.
  const size_t first = topLine_ + static_cast<size_t>(std::max(0L, ps.rcPaint.top / lineHeight_));
  for (size_t line = first; line < lines_.LineCount(); ++line) {
    const int y = static_cast<int>(line - topLine_) * lineHeight_;
    if (y >= ps.rcPaint.bottom) break;
    DrawLine(dc, line, y, client);
  }
  SelectObject(dc, oldFont);
  EndPaint(hwnd_, &ps);
}

void TextView::DrawLine(HDC dc, size_t line, int y, const RECT& client) {
  const std::wstring& t = lines_.Text();
  const size_t end = lines_.LineEnd(line);
  // Only the units from the left edge to the right edge are drawn; those left of it are summed.
  size_t i = lines_.LineStart(line);
  int x = 0;
  // Stops at the unit that crosses the left edge. With units 10 wide and scrollX_ 25, those ending
  // at 10 and 20 are skipped; the third is drawn from 2 + 20 - 25 = -3 and is cut by the window.
  for (int next; i < end && (next = ui::Advance(x, t[i], *widths_)) <= scrollX_; ++i) x = next;
  // Shown while the box has the focus, or always with ES_NOHIDESEL, as in the edit box.
  const bool showSelection =
      (focused_ || (GetWindowLongW(hwnd_, GWL_STYLE) & ES_NOHIDESEL)) && SelStart() != SelEnd();
  const COLORREF text = GetTextColor(dc);
  std::vector<INT> dx;
  while (i < end && kMargin + x - scrollX_ < client.right) {
    const bool selected = showSelection && i >= SelStart() && i < SelEnd();
    // A run: units of one selection state up to a tab or the right edge.
    const size_t runStart = i;
    const int runX = x;
    dx.clear();
    // A tab is a run of its own and leaves dx empty: it takes up space, and a highlight when
    // selected, but no glyph is drawn.
    if (t[i] == L'\t') {
      x = ui::Advance(x, t[i], *widths_);
      ++i;
    } else {
      for (; i < end && t[i] != L'\t' && (showSelection && i >= SelStart() && i < SelEnd()) == selected &&
             kMargin + x - scrollX_ < client.right;
           ++i) {
        const int next = ui::Advance(x, t[i], *widths_);
        // The advances are handed to ExtTextOutW so that each glyph stands where the same widths
        // place the caret and mouse hits; the font's own spacing could drift away from them.
        dx.push_back(next - x);
        x = next;
      }
    }
    const int left = kMargin + runX - scrollX_;
    // The highlight is filled before the text, because the text is drawn with a transparent
    // background.
    if (selected) {
      const RECT band{left, y, kMargin + x - scrollX_, y + lineHeight_};
      SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
      ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    if (!dx.empty())
      ExtTextOutW(dc, left, y, 0, nullptr, t.data() + runStart, static_cast<UINT>(dx.size()), dx.data());
    if (selected) SetTextColor(dc, text);
  }
  // A selected line break shows as a blank after the line.
  if (showSelection && end < t.size() && end >= SelStart() && end < SelEnd()) {
    const int left = kMargin + lines_.XOf(end, *widths_) - scrollX_;
    const RECT band{left, y, left + widths_->Of(L' '), y + lineHeight_};
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
  }
}

// Sent, not posted: the parent has dealt with the notification by the time this returns.
void TextView::Notify(int code) const {
  SendMessageW(GetParent(hwnd_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd_), code),
               reinterpret_cast<LPARAM>(hwnd_));
}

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
      // One place is kept for the zero: a buffer of 10 receives at most 9 characters, and the
      // result does not count the zero.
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
      // The packed result has 16 bits for each end, so larger positions read 65535 here; the
      // pointers receive them in 32 bits.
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
      // The program may change a read-only box, and the parent is not notified. The change is
      // recorded for undo whatever wParam says.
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
      // The style bit is what ReadOnly reads. The repaint follows because the parent is asked for
      // a different colour in each state.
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
      // -1 asks for the caret's line. A line past the last one gives -1 as the answer.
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
      // Set before PlaceCaret, which does nothing without it. The caret is created hidden, so it
      // is put in place before it is shown.
      focused_ = true;
      CreateCaret(hwnd_, nullptr, 1, lineHeight_);
      PlaceCaret();
      ShowCaret(hwnd_);
      InvalidateRect(hwnd_, nullptr, FALSE);
      Notify(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      DestroyCaret();
      // Losing the focus hides the selection unless the box has ES_NOHIDESEL, and so it needs a
      // repaint.
      InvalidateRect(hwnd_, nullptr, FALSE);
      Notify(EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(hwnd_);
      const size_t pos = Hit(lParam);
      // Shift with a click extends the selection from the old anchor; a plain click starts a new
      // one.
      Select((wParam & MK_SHIFT) ? anchor_ : pos, pos);
      dragging_ = true;
      // Capture brings mouse moves from outside the box too, so a drag can go on past its edges.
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
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back into this handler;
        // that nested call then finds nothing to do. Capture lost for another reason also ends the
        // drag here.
        dragging_ = false;
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_MOUSEWHEEL:
      // One notch away from the user is 120, so 120 * 3 / 120 = 3 lines are taken off the top
      // line.
      ScrollTo(static_cast<long long>(topLine_) - GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines / WHEEL_DELTA,
               scrollX_);
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const bool vertical = message == WM_VSCROLL;
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_ALL;
      // The position is read from the bar because the message carries just 16 bits of it, too few
      // for texts of more than 65535 lines.
      GetScrollInfo(hwnd_, vertical ? SB_VERT : SB_HORZ, &info);
      const long long step = vertical ? 1 : widths_->Of(L'x'), page = info.nPage ? info.nPage : 1;
      long long pos = info.nPos;
      switch (LOWORD(wParam)) {
        case SB_LINEUP: pos -= step; break;
        case SB_LINEDOWN: pos += step; break;
        case SB_PAGEUP: pos -= page; break;
        case SB_PAGEDOWN: pos += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = info.nTrackPos; break;
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = info.nMax; break;
        default: return 0;
      }
      if (vertical)
        ScrollTo(pos, scrollX_);
      else
        ScrollTo(static_cast<long long>(topLine_), pos);
      return 0;
    }
    case WM_SIZE:
      UpdateScrollBars();
      // A taller box can show more lines, which lowers the greatest top line; scrolling to the
      // present place applies the new limits.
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
      // Windows timers repeat, so it is stopped before the long pass and the text is measured once
      // per request.
      KillTimer(hwnd_, kMeasureTimer);
      widest_ = std::max(widest_, lines_.WidestLine(*widths_));
      UpdateScrollBars();
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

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
  auto* view = reinterpret_cast<TextView*>(GetWindowLongPtrW(hwnd, 0));
  if (message == WM_NCCREATE) {
    view = new TextView(hwnd);
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(view));
  }
  // Some messages arrive before WM_NCCREATE, while the extra bytes are still zero, and take the
  // default handling.
  if (!view) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Cleared before the view is deleted, so that any later message finds null and not a dead
    // pointer.
    SetWindowLongPtrW(hwnd, 0, 0);
    delete view;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return view->Handle(message, wParam, lParam);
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

#pragma once
// The text view's window object, shared by the files of its jobs: text_view.cpp dispatches the
// messages, text_view_editing.cpp changes the text and the selection, text_view_clipboard.cpp
// copies and pastes, text_view_keys.cpp moves by the keys and scrolls, text_view_caret.cpp places
// the caret and the input method's window, text_view_paint.cpp measures and paints.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ui/edit_menu.h"
#include "ui/edit_undo.h"
#include "ui/text_lines.h"

namespace winui {

class TextView {
 public:
  explicit TextView(HWND hwnd) : hwnd_(hwnd) { SetFont(nullptr); }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void SetText(std::wstring text);
  const std::wstring& Text() const { return lines_.Text(); }

 private:
  static constexpr int kMargin = 2;  // pixels left of the text, as the edit box keeps
  static constexpr int kWheelLines = 3;
  // Measures the widest line once the text has painted: a line of megabytes takes a pass over all
  // its characters, which the first sight of the text does not wait for.
  static constexpr UINT_PTR kMeasureTimer = 1;

  size_t SelStart() const { return std::min(anchor_, caret_); }
  size_t SelEnd() const { return std::max(anchor_, caret_); }
  bool ReadOnly() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & ES_READONLY) != 0; }

  // Editing.
  void Select(size_t anchor, size_t caret, bool keepCaretX = false);
  // Who replaces the selection: the program (EM_REPLACESEL), or the user by a command (the menu,
  // the clipboard keys, undo) or by typing, which a read-only box refuses and the parent is told of.
  enum class By { kProgram, kCommand, kTyping };
  void ReplaceSelection(const std::wstring& with, By by);
  void Undo();
  void ShowMenu(LPARAM at);
  void Choose(ui::EditCommand command);
  void Notify(int code) const;

  // The clipboard.
  void Copy() const;
  void Paste();

  // Keys and scrolling.
  void OnKey(WPARAM key);
  void OnChar(wchar_t c);
  size_t Hit(LPARAM point) const;
  size_t Step(size_t pos, int direction, bool word) const;
  void OnScroll(bool vertical, WPARAM request);
  void ScrollTo(long long line, long long x);
  void ScrollCaretIntoView();
  void UpdateScrollBars();

  // The caret and the input method.
  void GotFocus();
  void LostFocus();
  void PlaceCaret();

  // Measuring and painting.
  int VisibleLines() const;
  int TextWidth() const;
  void SetFont(HFONT font);
  void Paint();
  void DrawLine(HDC dc, size_t line, int y, const RECT& client);

  HWND hwnd_;
  ui::TextLines lines_;
  std::unique_ptr<ui::CharWidths> widths_;
  HFONT font_ = nullptr;
  int lineHeight_ = 1;
  int widest_ = 0;  // the widest line's pixels known so far; all lines once kMeasureTimer has run
  size_t anchor_ = 0, caret_ = 0;
  int caretX_ = -1;  // where Up and Down aim; -1: the caret's own x
  size_t topLine_ = 0;
  int scrollX_ = 0;
  bool focused_ = false, dragging_ = false, modified_ = false;
  ui::EditUndo undo_;
};

}  // namespace winui

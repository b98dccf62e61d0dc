#include "winui/text_view_box.h"

#include "text/wide.h"
#include "winui/scoped_gdi.h"

namespace winui {

void TextView::SetText(std::wstring text) {
  lines_.SetText(std::move(text));
  anchor_ = caret_ = 0;
  caretX_ = -1;
  topLine_ = 0;
  scrollX_ = 0;
  widest_ = 0;
  SetTimer(hwnd_, kMeasureTimer, 0, nullptr);
  modified_ = false;
  undo_.Clear();
  UpdateScrollBars();
  PlaceCaret();
  InvalidateRect(hwnd_, nullptr, TRUE);
}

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
  undo_.Record(from, lines_.Text().substr(from, to - from), with.size(), by == By::kTyping);
  lines_.Replace(from, to, with);
  for (size_t line = lines_.LineOf(from), last = lines_.LineOf(from + with.size()); line <= last; ++line)
      widest_ = std::max(widest_, lines_.LineWidth(line, *widths_));
  anchor_ = caret_ = from + with.size();
  caretX_ = -1;
  modified_ = true;
  UpdateScrollBars();
  InvalidateRect(hwnd_, nullptr, FALSE);
  ScrollCaretIntoView();
  if (user) {
    Notify(EN_UPDATE);
    Notify(EN_CHANGE);
  }
}

void TextView::Undo() {
  if (!undo_.CanUndo() || ReadOnly()) return;
  const size_t at = undo_.At();
  const std::wstring back = undo_.Removed();
  anchor_ = at;
  caret_ = at + undo_.Inserted();
  ReplaceSelection(back, By::kCommand);
  anchor_ = at;  // the text put back stays selected; a second undo does the change again
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void TextView::ShowMenu(LPARAM at) {
  if (GetFocus() != hwnd_) SetFocus(hwnd_);
  POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (at == -1) {  // from the keyboard (Shift+F10, the menu key): at the caret
    GetCaretPos(&p);
    ClientToScreen(hwnd_, &p);
  }
  const ui::EditState state{ReadOnly(), undo_.CanUndo(), IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE,
                            SelStart(), SelEnd(), lines_.Text().size()};
  int chosen = 0;
  {
    const Menu menu(CreatePopupMenu());
    for (const ui::EditMenuItem& item : ui::kEditMenu) {
      if (item.command == ui::EditCommand::kSelectAll) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menu.get(), MF_STRING | (ui::CanChoose(item.command, state) ? 0 : MF_GRAYED),
                  static_cast<UINT_PTR>(item.command) + 1, gbk::ToWide(item.label).c_str());
    }
    chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, p.x, p.y, 0, hwnd_, nullptr);
  }
  if (chosen > 0) Choose(static_cast<ui::EditCommand>(chosen - 1));
}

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

void TextView::Notify(int code) const {
  SendMessageW(GetParent(hwnd_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd_), code),
               reinterpret_cast<LPARAM>(hwnd_));
}

}  // namespace winui

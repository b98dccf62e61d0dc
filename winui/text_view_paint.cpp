#include "winui/text_view_box.h"

#include <vector>

#include "winui/scoped_gdi.h"

namespace winui {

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

void TextView::SetFont(HFONT font) {
  font_ = font;
  TEXTMETRICW tm{};
  {
    const WindowDC dc(hwnd_);
    const SelectedObject selected(dc.get(),
                                  font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
    GetTextMetricsW(dc.get(), &tm);
  }
  lineHeight_ = std::max(1, static_cast<int>(tm.tmHeight));
  // The edit box's tab stops: every 32 dialog units, 8 average characters.
  HWND hwnd = hwnd_;
  widths_ = std::make_unique<ui::CharWidths>(
      [hwnd, font](wchar_t c) {
        const WindowDC measuring(hwnd);
        const SelectedObject selected(measuring.get(),
                                      font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        SIZE size{};
        GetTextExtentPoint32W(measuring.get(), &c, 1, &size);
        return static_cast<int>(size.cx);
      },
      8 * std::max(1, static_cast<int>(tm.tmAveCharWidth)));
  widest_ = 0;
  SetTimer(hwnd_, kMeasureTimer, 0, nullptr);
}

void TextView::Paint() {
  const PaintDC paint(hwnd_);
  const HDC dc = paint.get();
  const RECT& dirty = paint.Dirty();
  RECT client;
  GetClientRect(hwnd_, &client);
  const bool enabled = IsWindowEnabled(hwnd_) != FALSE;
  SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  // The parent colours the box as it colours an edit box (a read-only one as a static).
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(hwnd_),
                                                     enabled && !ReadOnly() ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
  FillRect(dc, &dirty, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const SelectedObject selected(dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  const size_t first = topLine_ + static_cast<size_t>(std::max(0L, dirty.top / lineHeight_));
  for (size_t line = first; line < lines_.LineCount(); ++line) {
    const int y = static_cast<int>(line - topLine_) * lineHeight_;
    if (y >= dirty.bottom) break;
    DrawLine(dc, line, y, client);
  }
}

void TextView::DrawLine(HDC dc, size_t line, int y, const RECT& client) {
  const std::wstring& t = lines_.Text();
  const size_t end = lines_.LineEnd(line);
  // Only the units from the left edge to the right edge are drawn; those left of it are summed.
  size_t i = lines_.LineStart(line);
  int x = 0;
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
    if (t[i] == L'\t') {
      x = ui::Advance(x, t[i], *widths_);
      ++i;
    } else {
      for (; i < end && t[i] != L'\t' && (showSelection && i >= SelStart() && i < SelEnd()) == selected &&
             kMargin + x - scrollX_ < client.right;
           ++i) {
        const int next = ui::Advance(x, t[i], *widths_);
        dx.push_back(next - x);
        x = next;
      }
    }
    const int left = kMargin + runX - scrollX_;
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

}  // namespace winui

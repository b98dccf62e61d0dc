/*
 * Answers the cursor message over the tool box's corner and hands all other messages to the panel
 * view.
 */
#include "orvane/toolbox/tool_box_view_win.h"

#include "orvane/toolbox/tool_box.h"
#include "orvane/toolbox/toolbox_ids.h"

bool CToolBoxView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message == WM_SETCURSOR) {
    POINT at;
    RECT own;
    GetCursorPos(&at);
    GetWindowRect(hwnd_, &own);
    if (!toolBox_.ShowsToolCursor(at.x - own.left, at.y - own.top)) return false;
    if (!cursor_) cursor_ = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_TOOL_CURSOR));
    SetCursor(cursor_);
    // Without TRUE, Windows would go on to set its own cursor over this one.
    result = TRUE;
    return true;
  }
  return CPanelView::HandleMessage(message, wParam, lParam, result);
}

#pragma once
// A multi-line text box for records of any length. It answers the edit box's messages that the
// programs and their tests use (text, selection, replace, clipboard, undo, read-only, the modified
// flag, EN_CHANGE) with the edit box's positions (UTF-16 units, a "\r\n" counting two), and lays
// out only the lines it paints: the system's edit box measures every line of its text first,
// which takes seconds for a few megabytes under Wine, and minutes for one long line.
// Templates name it by kTextViewClass with the edit box's ES_ and WS_ scroll bar styles; it
// scrolls sideways and never wraps.
#include <windows.h>

#include <string>

namespace winui {

inline constexpr wchar_t kTextViewClass[] = L"OrvaneTextView";

// Registers the class in this process; before any template that holds one is made.
void RegisterTextView();

// The text of a text view made by this thread, without the copies that WM_SETTEXT and WM_GETTEXT
// make (each a fresh buffer as large as the text: a third of a second for 10 MB on a slow machine).
// TextOf is null for any other window.
bool IsTextView(HWND window);
void SetTextOf(HWND textView, std::wstring text);
const std::wstring* TextOf(HWND window);

}  // namespace winui

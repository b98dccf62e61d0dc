#pragma once
// The codes a control sends its dialog, as OnCommand and OnNotify receive them: the system's own
// numbers, named here once so that the behaviours and their host tests need no Windows header
// (winui/dialog_host.cpp checks them against the system's names).
namespace ui {

// WM_COMMAND from a button or a static with SS_NOTIFY: a click.
inline constexpr int kClicked = 0;
// WM_COMMAND from a combo box or a list box: another item was chosen.
inline constexpr int kSelectionChanged = 1;
// WM_COMMAND from a combo box: it lost the focus, or the user changed the text of its edit part.
inline constexpr int kComboLostFocus = 4;
inline constexpr int kComboEdited = 5;
// WM_COMMAND from an edit box: it got or lost the focus, or the user changed its text.
inline constexpr int kEditFocused = 0x0100;
inline constexpr int kEditLostFocus = 0x0200;
inline constexpr int kEditChanged = 0x0300;
// WM_NOTIFY from a list view or a tree view: a double click.
inline constexpr int kDoubleClicked = -3;

}  // namespace ui

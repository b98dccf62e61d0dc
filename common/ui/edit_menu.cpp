/*
 * Decides from the given state alone whether a menu item can be chosen; the selection's ends may
 * come in either order.
 */
#include "ui/edit_menu.h"

namespace ui {

bool CanChoose(EditCommand command, const EditState& s) {
  const bool selection = s.selStart != s.selEnd;
  switch (command) {
    case EditCommand::kUndo: return s.canUndo && !s.readOnly;
    case EditCommand::kCut:
    case EditCommand::kDelete: return selection && !s.readOnly;
    case EditCommand::kCopy: return selection;
    case EditCommand::kPaste: return s.clipboardHasText && !s.readOnly;
    // Grayed for empty text and when the selection already runs from 0 to length.
    case EditCommand::kSelectAll: return s.length > 0 && !(s.selStart == 0 && s.selEnd == s.length);
  }
  return false;
}

}  // namespace ui

#pragma once
// The menu a right click opens on a text box, and which of its items can be chosen, as the edit
// box offers them: what changes the text is grayed in a read-only box, what takes the selection
// is grayed without one.
#include <cstddef>

#include "texts/core_texts.h"

namespace ui {

enum class EditCommand { kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll };

struct EditMenuItem {
  EditCommand command;
  const char* label;  // GBK; a separator goes before kSelectAll
};

inline constexpr EditMenuItem kEditMenu[] = {
    {EditCommand::kUndo, core_texts::kEditUndo},     {EditCommand::kCut, core_texts::kEditCut},
    {EditCommand::kCopy, core_texts::kEditCopy},     {EditCommand::kPaste, core_texts::kEditPaste},
    {EditCommand::kDelete, core_texts::kEditDelete}, {EditCommand::kSelectAll, core_texts::kEditSelectAll},
};

struct EditState {
  bool readOnly;
  bool canUndo;
  bool clipboardHasText;
  size_t selStart, selEnd, length;
};

bool CanChoose(EditCommand command, const EditState& state);

}  // namespace ui

#pragma once
// The menu a right click opens on a text box, and which of its items can be chosen, as the edit
// box offers them: what changes the text is grayed in a read-only box, what takes the selection
// is grayed without one.
#include <cstddef>

namespace ui {

enum class EditCommand { kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll };

struct EditMenuItem {
  EditCommand command;
  const char* label;  // GBK; a separator goes before kSelectAll
};

inline constexpr EditMenuItem kEditMenu[] = {
    {EditCommand::kUndo, "撤销(&U)"},  {EditCommand::kCut, "剪切(&T)"},    {EditCommand::kCopy, "复制(&C)"},
    {EditCommand::kPaste, "粘贴(&P)"}, {EditCommand::kDelete, "删除(&D)"}, {EditCommand::kSelectAll, "全选(&A)"},
};

struct EditState {
  bool readOnly;
  bool canUndo;
  bool clipboardHasText;
  size_t selStart, selEnd, length;
};

bool CanChoose(EditCommand command, const EditState& state);

}  // namespace ui

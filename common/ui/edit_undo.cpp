#include "ui/edit_undo.h"

namespace ui {

void EditUndo::Record(size_t from, const std::wstring& removed, size_t inserted, bool typing) {
  const bool joins = can_ && typing && typed_;
  if (joins && removed.empty() && from == at_ + inserted_) {
    inserted_ += inserted;  // one more key typed after the last
  } else if (joins && inserted == 0 && inserted_ == 0 && from + removed.size() == at_) {
    removed_.insert(0, removed);  // one more Backspace before the last
    at_ = from;
  } else {
    at_ = from;
    inserted_ = inserted;
    removed_ = removed;
  }
  can_ = true;
  typed_ = typing;
}

}  // namespace ui

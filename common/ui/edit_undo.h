#pragma once
// A text box's one level of undo, as the edit box keeps it: the last change, which undoing puts
// back (and which, undone, becomes the change a second undo puts back). Keys typed one after
// another are one change, and so are Backspaces pressed one after another.
#include <cstddef>
#include <string>

namespace ui {

class EditUndo {
 public:
  // Before the units [from, from + removed.size()) are replaced by `inserted` units; `typing`: by
  // a key, which may join the change before it.
  void Record(size_t from, const std::wstring& removed, size_t inserted, bool typing);
  void Clear() { can_ = false; }
  bool CanUndo() const { return can_; }

  // Undoing puts Removed() back over [At(), At() + Inserted()).
  size_t At() const { return at_; }
  size_t Inserted() const { return inserted_; }
  const std::wstring& Removed() const { return removed_; }

 private:
  bool can_ = false;
  bool typed_ = false;  // the change so far was made by keys
  size_t at_ = 0, inserted_ = 0;
  std::wstring removed_;
};

}  // namespace ui

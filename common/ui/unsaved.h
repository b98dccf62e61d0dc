#pragma once
// The two things every window that holds typed text shows about it: the question asked before
// the text would go unsaved, and the mark on its save button while it holds changes not saved.
#include <string>

#include "services/services.h"

namespace ui {

// "是否保存对" + what + "的修改?", asked with kSaveChangesStyle: Yes saves, No drops the changes,
// Cancel stays where the user was.
std::string SaveChangesQuestion(const std::string& what);
constexpr unsigned kSaveChangesStyle = svc::kMbYesNoCancel | svc::kMbIconQuestion;

// A save button's text: `text` as it is, or marked with a trailing "*" while changes are unsaved.
std::string WithUnsavedMark(const std::string& text, bool unsaved);

}  // namespace ui

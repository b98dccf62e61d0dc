#include "ui/unsaved.h"

namespace ui {

std::string SaveChangesQuestion(const std::string& what) { return "是否保存对" + what + "的修改?"; }

std::string WithUnsavedMark(const std::string& text, bool unsaved) { return unsaved ? text + "*" : text; }

}  // namespace ui

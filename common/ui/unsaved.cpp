/*
 * Builds the wording for unsaved text as new strings, touching no window.
 */
#include "ui/unsaved.h"

#include "texts/core_texts.h"

namespace ui {

std::string SaveChangesQuestion(const std::string& what) { return core_texts::SaveChangesQuestion(what); }

// Pass the unmarked text each time: "Save*" would come back as "Save**".
std::string WithUnsavedMark(const std::string& text, bool unsaved) { return unsaved ? text + "*" : text; }

}  // namespace ui

#pragma once
// Steps that the main program's cases share: the bar, a panel opened from it, the exit.
#include "harness.h"

namespace e2e {

// The bar of a started main program, once its panels exist (they come at its first timer).
HWND WaitBar(const Program& p);
// Clicks the bar's `button` and waits for the panel that holds `ids`; checks that it stands
// directly below the bar.
HWND OpenPanel(const Program& p, HWND bar, int button, std::initializer_list<int> ids,
               const std::string& what);
// The datum card editor, opened by the bar's datum button on a new card.
HWND OpenDatumEditor(const Program& p, HWND bar);
// The editor, stepped back with "←" to the last listed card, titled `title`.
HWND DatumEditorOnListedCard(const Program& p, HWND bar, const std::string& title);
// Runs the exit command and waits for the program to end.
void ExitBar(Program& p, HWND bar);
// `sets` (the text of set\sets.conf) with the counter of `section` changed from `from` to `to`.
std::string WithCounter(const std::string& sets, const std::string& section, int from, int to);

// A card of the default library in its class folder 未分类, listed in the line index as the
// editor lists one; the card file's path from the program folder.
std::string ListDatumCard(const Folder& f, const std::string& title, int number, const std::string& content);

}  // namespace e2e

#pragma once
// "_ _VIEW_ _\\tree.js": the view tree once more, as a script that the view page loads with
// <script src>, which a browser allows a page opened from the disk where it refuses to let the
// page read tree.xml. It sets `orvaneViewTree` to the library's items in walk order:
//   ["class name", [items...]]          a class folder and what it holds
//   ["card label", "card/<page>.html"]  a card and its page, relative to the view folder
// The text is GBK, as the page that loads it.
#include <string>
#include <string_view>

#include "files/files.h"
#include "library/view_walk.h"

namespace library {

inline constexpr const char* kViewScript = "tree.js";

// Writes the script of the walk's tree to `out`.
void WriteViewScript(files::RebuildableOutput& out, const LibraryWalk& walk);

// Appends `text` as a script string literal in double quotes, stepping over GBK double-byte
// characters (a trail byte may be the byte of a backslash).
void AppendScriptString(std::string& out, std::string_view text);

}  // namespace library

/*
 * Turns a recorded walk into nested script arrays in one pass, with no stack. One flag places the
 * commas at every depth: opening a class starts an empty list, and closing one leaves its parent
 * holding at least that class. Names and labels are escaped on the way out; page names go in
 * between plain quotes.
 */
#include "library/view_script.h"

#include <cstdio>

#include "library/card_pages.h"
#include "library/recognition.h"
#include "text/gbk.h"

namespace library {

void AppendScriptString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const size_t length = gbk::CharLength(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (length == 2) {
      out.append(text.substr(i, 2));
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += text[i];
    } else if (c < 0x20) {
      // A tab becomes \x09; four characters and the terminator fit.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    } else {
      out += text[i];
    }
    i += length;
  }
  out += '"';
}

void WriteViewScript(files::RebuildableOutput& file, const LibraryWalk& walk) {
  std::string& out = file.Text();
  out += "var orvaneViewTree = [";
  bool first = true;  // the first item of the list being written
  std::string relative;
  for (const ViewItem& item : walk.items) {
    switch (item.kind) {
      case ViewItem::Kind::kClassOpen:
        out += first ? "\n[" : ",\n[";
        AppendScriptString(out, walk.Name(item));
        out += ", [";
        first = true;
        break;
      case ViewItem::Kind::kClassClose:
        // One bracket ends the class's items, the other its name and items pair.
        out += "]]";
        first = false;
        break;
      case ViewItem::Kind::kCard:
        out += first ? "\n[" : ",\n[";
        AppendScriptString(out, CardLabel(walk.Name(item)));
        relative.assign(walk.RelativeFolder(item)).append(walk.Name(item));
        out += ", \"card/";
        AppendCardPageName(out, relative);
        out += "\"]";
        first = false;
        file.Pour();
        break;
    }
  }
  out += "\n];\n";
}

}  // namespace library

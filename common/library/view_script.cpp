#include "library/view_script.h"

#include <cstdio>

#include "library/card_pages.h"
#include "library/recognition.h"
#include "text/gbk.h"

namespace library {

std::string ScriptString(const std::string& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const size_t length = gbk::CharLength(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (length == 2) {
      out.append(text, i, 2);
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += text[i];
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    } else {
      out += text[i];
    }
    i += length;
  }
  return out + "\"";
}

std::string ViewScript(const LibraryWalk& walk) {
  std::string out = "var orvaneViewTree = [";
  bool first = true;  // the first item of the list being written
  for (const ViewItem& item : walk.items) {
    switch (item.kind) {
      case ViewItem::Kind::kClassOpen:
        out += first ? "\n[" : ",\n[";
        out += ScriptString(item.name) + ", [";
        first = true;
        break;
      case ViewItem::Kind::kClassClose:
        out += "]]";
        first = false;
        break;
      case ViewItem::Kind::kCard:
        out += first ? "\n[" : ",\n[";
        out +=
            ScriptString(CardLabel(item.name)) + ", \"card/" + CardPageName(walk.RelativePath(item)) + "\"]";
        first = false;
        break;
    }
  }
  return out + "\n];\n";
}

}  // namespace library

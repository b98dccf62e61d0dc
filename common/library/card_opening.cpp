/*
 * Tells by the end of a path, whatever its ASCII letter case, whether it is a document: "A.XML"
 * is, "a.xml.exe" is not.
 */
#include "library/card_opening.h"

#include "library/folder_paths.h"

namespace library {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool OpensAsDocument(const std::string& path) {
  const std::string lower = LowerCase(path);
  return EndsWith(lower, ".xml") || EndsWith(lower, ".txt");
}

}  // namespace library

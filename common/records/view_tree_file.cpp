// The browser's view tree: branches for class folders, leaves for cards, written only.
#include "records/record_text.h"
#include "records/xml.h"

bool XML::WriteTreeHead(std::string& out, const std::string& systemId) {
  records::Put(out, "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<!DOCTYPE Tree SYSTEM \"" + systemId +
                        "\">\r\n<Tree>\r\n");
  return true;
}

bool XML::WriteBranchOpen(std::string& out, std::string_view name) {
  out.append("\t<branch name=\"").append(name).append("\">\r\n");
  return true;
}

bool XML::WriteBranchClose(std::string& out) {
  records::Put(out, "\t</branch>\r\n");
  return true;
}

bool XML::WriteLeaf(std::string& out, std::string_view title, std::string_view url, std::string_view target) {
  // Appended piece by piece: a view tree holds a leaf for every card of the library.
  out += "\t\t<leaf";
  if (!target.empty()) out.append(" target=\"").append(target) += '"';
  out.append(">\r\n\t\t\t<title>").append(title).append("</title>\r\n\t\t\t<url>").append(url).append(
      "</url>\r\n\t\t</leaf>\r\n");
  return true;
}

bool XML::WriteTreeTail(std::string& out) {
  records::Put(out, "</Tree>");
  return true;
}

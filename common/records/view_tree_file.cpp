// The browser's view tree: branches for class folders, leaves for cards, written only.
#include "records/record_text.h"
#include "records/xml.h"

bool XML::WriteTreeHead(std::FILE* file, const std::string& systemId) {
  records::Put(file, "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<!DOCTYPE Tree SYSTEM \"" +
                         systemId + "\">\r\n<Tree>\r\n");
  return true;
}

bool XML::WriteBranchOpen(std::FILE* file, const std::string& name) {
  records::Put(file, "\t<branch name=\"" + name + "\">\r\n");
  return true;
}

bool XML::WriteBranchClose(std::FILE* file) {
  records::Put(file, "\t</branch>\r\n");
  return true;
}

bool XML::WriteLeaf(std::FILE* file, const std::string& title, const std::string& url,
                    const std::string& target) {
  std::string text = "\t\t<leaf";
  if (!target.empty()) text += " target=\"" + target + "\"";
  text += ">\r\n\t\t\t<title>" + title + "</title>\r\n\t\t\t<url>" + url + "</url>\r\n\t\t</leaf>\r\n";
  records::Put(file, text);
  return true;
}

bool XML::WriteTreeTail(std::FILE* file) {
  records::Put(file, "</Tree>");
  return true;
}

// Line index and bookmark lists: a head, eight lines per card, a tail with the writer's marker.
#include "records/doctype_urls.h"
#include "records/record_text.h"
#include "records/xml.h"

using records::Between;
using records::Contains;

bool XML::WriteLineIndexHead(std::string& out, const std::string& title, const std::string& keyword) {
  std::string text = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<!DOCTYPE lineindex SYSTEM \"";
  text += kLineIndexDoctypeUrl;
  text += "\">\r\n";
  // The keyword gets its own line right after the title, because ReadLineIndexHead looks for it
  // there.
  text += "\r\n\r\n<lineindex>\r\n\t<title>" + title + "</title>\r\n\t<keyword>" + keyword + "</keyword>\r\n";
  records::Put(out, text);
  return true;
}

bool XML::WriteLineIndexEntry(std::string& out, const LineIndexEntry& e) {
  records::Put(out, "\t<link>\r\n\t\t<name>" + e.name + "</name>\r\n\t\t<url>" + e.url +
                        "</url>\r\n\t\t<class>" + e.className + "</class>\r\n" + "\t\t<date>" + e.date +
                        "</date>\r\n\t\t<keyword>" + e.keyword + "</keyword>\r\n\t\t<source>" + e.source +
                        "</source>\r\n\t</link>\r\n");
  return true;
}

bool XML::WriteLineIndexTail(std::string& out) {
  records::Put(out, "</lineindex>\r\n\t\t\t\t<!-- VOSK.LINEINDEX.WRITE -->");
  return true;
}

bool XML::ReadLineIndexHead(LineReader& reader, LineIndexHead& head) {
  std::string_view line;
  do {
    if (!reader.ReadLine(line)) return false;
  } while (!Between(line, "<title>", "</title>", head.title));
  return reader.ReadLine(line) && Between(line, "<keyword>", "</keyword>", head.keyword);
}

// False also marks the end of the list: the tail holds no "<link>", so the search runs until the
// lines are used up.
bool XML::ReadLineIndexEntry(LineReader& reader, LineIndexEntry& entry) {
  std::string_view line;
  do {
    if (!reader.ReadLine(line)) return false;
  } while (!Contains(line, "<link>"));
  // The fields are drawn through the same reader, so the next call goes on after this entry.
  return ReadLineIndexFields([&](std::string_view& next) { return reader.ReadLine(next); }, entry);
}

// Note files: written whole from one template, read by two line readers that rely on its layout
// (type on line 4, build time on 5, modify time on 6, content from 7).
#include "records/record_text.h"
#include "records/record_time.h"
#include "records/xml.h"
#include "text/scan.h"
#include "texts/core_texts.h"

using records::Between;
using records::Contains;

bool XML::WriteNote(std::string& out, int type, const std::string& content, const std::string& buildTime) {
  const std::string now = RecordTimestamp(clock_);
  char number[16];
  std::snprintf(number, sizeof number, "%d", type);
  records::Put(out, "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>" +
                        std::string(number) + "</type>\r\n\t<buildtime>" +
                        (buildTime.empty() ? now : buildTime) + "</buildtime>\r\n\t<modifytime>" + now +
                        "</modifytime>\r\n\t<content>" + content + "</content>\r\n</note>");
  return true;
}

int XML::ReadNoteType(LineReader& reader) {
  std::string_view line;
  do {
    if (!reader.ReadLine(line)) return -1;
  } while (!Contains(line, "<type>"));
  std::string text;
  int type;
  if (!Between(line, "<type>", "</type>", text) || !scan::Int(text, type)) return -1;
  return type;
}

bool XML::ReadNote(LineReader& reader, NoteRecord& note) {
  std::string_view line;
  do {
    if (!reader.ReadLine(line)) return false;
  } while (!Contains(line, "<buildtime>"));
  if (!Between(line, "<buildtime>", "</buildtime>", note.buildtime)) return false;
  reader.ReadLine(line);  // the modify time is never read back
  reader.ReadLine(line);
  if (!Contains(line, "<content>")) {
    Complain(core_texts::kContentMissing);
    return false;
  }
  note.content = ReadMultiLine(reader, line, "<content>", "</content>");
  return true;
}

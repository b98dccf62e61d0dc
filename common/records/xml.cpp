// What the record readers share: values spanning lines, and the one way they complain.
#include "records/xml.h"

#include "records/record_text.h"

std::string XML::ReadMultiLine(LineReader& reader, const std::string& line, const char* open,
                               const char* close) {
  std::string value;
  if (records::Between(line, open, close, value)) return value;
  value.assign(line, line.find(open) + std::char_traits<char>::length(open), std::string::npos);
  value += "\r\n";
  std::string next;
  while (reader.ReadLine(next)) {
    const size_t end = next.find(close);
    if (end != std::string::npos) return value.append(next, 0, end);
    value += next;
    value += "\r\n";
  }
  return value;  // the end of the file came first: keep what was there
}

void XML::Complain(const char* text) {
  prompts_.ShowMessage(nullptr, text, "XML ERROR", svc::kMbOk);
}

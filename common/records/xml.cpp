// What the record readers share: values spanning lines, and the one way they complain.
#include "records/xml.h"

#include "records/record_text.h"
#include "texts/core_texts.h"

std::string XML::ReadMultiLine(LineReader& reader, std::string_view line, std::string_view open,
                               std::string_view close) {
  std::string value;
  if (records::Between(line, open, close, value)) return value;
  value.assign(line.substr(line.find(open) + open.size()));
  value += "\r\n";
  std::string_view next;
  while (reader.ReadLine(next)) {
    const size_t end = records::Find(next, close);
    if (end != std::string_view::npos) return value.append(next.substr(0, end));
    value += next;
    value += "\r\n";
  }
  return value;  // the end of the file came first: keep what was there
}

void XML::Complain(const char* text) {
  prompts_.ShowMessage(nullptr, text, core_texts::kRecordReadCaption, svc::kMbOk);
}

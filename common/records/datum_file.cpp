// Datum card files: a fixed line layout (style sheet on line 4, title to keyword on lines 7 to
// 12, the content start on 13, then one part line per content line), read back line by line.
#include <algorithm>

#include "records/doctype_urls.h"
#include "records/record_text.h"
#include "records/record_time.h"
#include "records/xml.h"

using records::Between;
using records::Contains;

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size())
    out.append(text, pos, hit - pos).append(to);
  text = out.append(text, pos, std::string::npos);
}

constexpr std::string_view kPartOpen = "<part>", kPartClose = "</part>";

// A line that ended at a lone CR or LF: something other than the card writers broke a value.
bool EndedAtLoneBreak(const LineReader& reader) {
  return !reader.Terminator().empty() && reader.Terminator() != "\r\n";
}

// A part value broken by a lone CR or LF continues on the next line: joins the lines again with
// the very bytes that ended them until the closing tag comes, looking for it only in what was
// added. `close` is then its position in `text`.
bool JoinBrokenValue(LineReader& reader, std::string& text, size_t valueStart, size_t& close) {
  std::string_view next;
  do {
    if (!EndedAtLoneBreak(reader)) return false;
    const size_t searchFrom =
        std::max(valueStart, text.size() - std::min(text.size(), kPartClose.size() - 1));
    text += reader.Terminator();
    if (!reader.ReadLine(next)) return false;
    text += next;
    close = records::Find(text, kPartClose, searchFrom);
  } while (close == std::string::npos);
  return true;
}

}  // namespace

std::string EscapeDatumContent(const std::string& content) {
  std::string escaped = content;
  ReplaceAll(escaped, "<", "≮");
  ReplaceAll(escaped, ">", "≯");
  ReplaceAll(escaped, "&", "￡");
  return escaped;
}

bool XML::WriteDatum(std::string& out, const std::string& title, const std::string& className,
                     const std::string& content, const std::string& styleHref, const std::string& schemaPath,
                     const std::string& foundDate, const std::string& source, const std::string& keyword,
                     const std::vector<DatumLink>& links) {
  const std::string now = RecordTimestamp(clock_);
  std::string parts = EscapeDatumContent(content);
  ReplaceAll(parts, "\r\n", "</part>\r\n\t\t<part>");

  std::string text = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<!DOCTYPE datum SYSTEM \"";
  text += schemaPath + "\">\r\n\t\t\t\t\t\t\t<!-- copy from ";
  text += kCardDoctypeUrl;
  text +=
      " -->\r\n<?xml-stylesheet type=\"text/xsl\" href=\"" + styleHref + "\"?>\r\n\r\n<datum>\r\n\t<title>";
  text += title + "</title>\r\n";
  text += "\t<class>" + className + "</class>\r\n\t<founddate>";
  text += (foundDate.empty() ? now : foundDate) + "</founddate>\r\n\t<modifieddate>";
  text += now + "</modifieddate>\r\n";
  text += "\t<source>" + source + "</source>\r\n" + "\t<keyword>" + keyword + "</keyword>\r\n";
  text += "\t<content>\r\n\t\t<part>";
  text += parts;
  text += "</part>\r\n\t</content>\r\n";
  text += "\t<correlativelink>\r\n";
  for (const DatumLink& link : links)
    text += "\t\t<link type=\"" + link.type + "\">\r\n\t\t\t<name>" + link.name + "</name>\r\n\t\t\t<url>" +
            link.url + "</url>\r\n\t\t</link>\r\n";
  text += "\t</correlativelink>\r\n</datum>";
  records::Put(out, text);
  return true;
}

bool XML::WriteDatumRecord(std::string& out, const DatumRecord& card) {
  return WriteDatum(out, card.title, card.className, card.content, card.styleSheet, card.schema,
                    card.foundDate, card.source, card.keyword, {});
}

bool XML::ReadDatumHead(LineReader& reader, DatumRecord& card) {
  std::string_view line;
  for (int i = 0; i < 4; ++i) reader.ReadLine(line);
  if (!Between(line, "href=\"", "\"?>", card.styleSheet)) card.styleSheet.clear();
  for (int i = 0; i < 3; ++i) reader.ReadLine(line);
  struct Field {
    std::string_view open, close;
    std::string DatumRecord::*value;
  };
  static const Field kHead[] = {
      {"<title>", "</title>", &DatumRecord::title},
      {"<class>", "</class>", &DatumRecord::className},
      {"<founddate>", "</founddate>", &DatumRecord::foundDate},
      {"<modifieddate>", "</modifieddate>", &DatumRecord::modifiedDate},
      {"<source>", "</source>", &DatumRecord::source},
      {"<keyword>", "</keyword>", &DatumRecord::keyword},
  };
  for (const Field& f : kHead) {
    if (f.value != &DatumRecord::title) reader.ReadLine(line);
    if (!Between(line, f.open, f.close, card.*f.value)) return false;
  }
  return true;
}

bool XML::ReadDatumPart(LineReader& reader, DatumRecord& card) {
  std::string_view line;
  if (!reader.ReadLine(line)) return false;
  const size_t open = records::Find(line, kPartOpen);
  if (open == std::string_view::npos) return false;
  const size_t valueStart = open + kPartOpen.size();
  size_t close = records::Find(line, kPartClose, valueStart);
  std::string joined;  // only for a value that spans lines
  if (close == std::string_view::npos) {
    joined.assign(line);
    if (!JoinBrokenValue(reader, joined, valueStart, close)) return false;
    line = joined;
  }
  card.content.assign(line, valueStart, close - valueStart);
  return true;
}

bool XML::ReadDatum(LineReader& reader, DatumRecord& card) {
  if (!ReadDatumHead(reader, card)) return false;
  std::string_view line;
  if (!reader.ReadLine(line) || !Contains(line, "<content>")) return false;
  std::string content;
  while (ReadDatumPart(reader, card)) {
    content += card.content;
    content += "\r\n";
  }
  if (!content.empty()) content.resize(content.size() - 2);
  card.content = content;
  return true;
}

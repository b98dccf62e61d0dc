#include "orvane/datum/card_files.h"

#include "config/line_reader.h"
#include "files/files.h"
#include "library/library_layout.h"
#include "records/record_text.h"

namespace datum {
files::NameFault CheckCardTitle(const std::string& title) {
  // The longest suffix: the mark, the digits of the largest number and ".xml".
  constexpr size_t kLongestSuffix = library::kCardMark.size() + 10 + library::kCardEnd.size();
  return files::CheckName(title, files::kLongestName - kLongestSuffix);
}

bool ReadStoredCard(XML& xml, const std::string& path, StoredCard& stored) {
  std::string bytes;
  if (!files::ReadWhole(path, bytes)) return false;
  {
    LineReader reader{std::string_view(bytes)};
    xml.ReadDatumHead(reader, stored.card);
  }
  // The related links: one four-line block each, inside the links section.
  const size_t section = records::Find(bytes, "<correlativelink>");
  if (section == std::string::npos) return true;
  LineReader reader{std::string_view(bytes).substr(section)};
  std::string_view line;
  reader.ReadLine(line);
  while (reader.ReadLine(line) && !records::Contains(line, "</correlativelink>")) {
    DatumLink link;
    if (!records::Between(line, "<link type=\"", "\">", link.type)) continue;
    if (reader.ReadLine(line)) records::Between(line, "<name>", "</name>", link.name);
    if (reader.ReadLine(line)) records::Between(line, "<url>", "</url>", link.url);
    stored.links.push_back(std::move(link));
  }
  return true;
}

std::string CardBytes(XML& xml, const StoredCard& kept, const std::string& title, const std::string& className,
                      const std::string& content, const std::string& programFolder) {
  const DatumRecord& card = kept.card;
  std::string bytes;
  xml.WriteDatum(bytes, title, className, content,
                 card.styleSheet.empty() ? library::StyleHref(programFolder, library::kDefaultStyle)
                                         : card.styleSheet,
                 library::SchemaPath(programFolder), card.foundDate, card.source, card.keyword, kept.links);
  return bytes;
}

}  // namespace datum

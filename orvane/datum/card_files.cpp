#include "orvane/datum/card_files.h"

#include <climits>

#include "config/line_reader.h"
#include "files/files.h"
#include "library/library_layout.h"
#include "records/record_text.h"

namespace datum {
namespace {

constexpr std::string_view kCardMark = ".datum.";
constexpr std::string_view kCardEnd = ".xml";

}  // namespace

long CardNumber(std::string_view name) {
  // From the end: ".xml", the digits before it, and the mark right before them. No later mark can
  // stand among the digits or in ".xml", so this is the name's last mark. Compared as views of
  // known length: the editor asks this of every card in its index as it starts.
  constexpr size_t kMark = kCardMark.size(), kEnd = kCardEnd.size();
  if (name.size() < kMark + kEnd || name.substr(name.size() - kEnd) != kCardEnd) return -1;
  const size_t end = name.size() - kEnd;
  size_t first = end;
  while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9') --first;
  if (first == end || first < kMark || name.substr(first - kMark, kMark) != kCardMark) return -1;
  if (name[first] == '0' && end - first > 1) return -1;
  long number = 0;
  for (size_t i = first; i < end; ++i) {
    if (number > (LONG_MAX - 9) / 10) return -1;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

long HighestCardNumber(const std::string& folder) {
  std::vector<files::FolderEntry> entries;
  long highest = -1;
  if (!files::ListFolder(folder, entries)) return highest;
  // A new card is saved into this folder next: with its listing at hand, what killed saves left
  // there goes first.
  files::RemoveAbandonedSaves(folder, entries);
  for (const files::FolderEntry& e : entries)
    if (!(e.attributes & files::kAttributeDirectory)) highest = std::max(highest, CardNumber(e.name));
  return highest;
}

files::NameFault CheckCardTitle(const std::string& title) {
  // The longest suffix: the mark, the digits of the largest number and ".xml".
  constexpr size_t kLongestSuffix = kCardMark.size() + 10 + kCardEnd.size();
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

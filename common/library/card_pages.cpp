#include "library/card_pages.h"

#include <cstdio>
#include <unordered_map>

#include "config/line_reader.h"
#include "files/files.h"
#include "library/card_page.h"
#include "library/library_layout.h"
#include "library/recognition.h"
#include "text/gbk.h"

namespace library {
namespace {

// Card path below the library folder -> last write time of the card when its page was written.
using PageRecord = std::unordered_map<std::string, std::uint64_t>;

// One line per page: the time in decimal, a tab, the card's path below the library folder. A line
// cut short by a crash loses its card, whose page is then written again.
PageRecord ReadPageRecord(const std::string& path) {
  PageRecord record;
  std::string bytes;
  if (!files::ReadWhole(path, bytes)) return record;
  LineReader reader(bytes);
  std::string_view line;
  while (reader.ReadLine(line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    std::uint64_t time = 0;
    bool number = true;
    for (char c : line.substr(0, tab)) {
      number = number && c >= '0' && c <= '9';
      time = time * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number) record[std::string(line.substr(tab + 1))] = time;
  }
  return record;
}

void AddLine(std::string& out, std::uint64_t time, const std::string& relativePath) {
  out += std::to_string(time);
  out += '\t';
  out += relativePath;
  out += "\r\n";
}

}  // namespace

std::string CardPageName(const std::string& relativePath) {
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a, 64 bits
  for (unsigned char c : relativePath) hash = (hash ^ c) * 1099511628211u;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.html", static_cast<unsigned long long>(hash));
  return name;
}

std::string MakeCardPageFolder(const std::string& folderInUse) {
  const std::string view = ViewFolder(folderInUse);
  if (!files::Exists(view)) files::CreateFolder(view);
  if (!files::Exists(view + kCardPageFolder)) files::CreateFolder(view + kCardPageFolder);
  return view + kCardPageFolder;
}

bool WriteCardPage(XML& xml, const std::string& cardPath, const std::string& pagePath) {
  CardView view;
  size_t nameStart = 0;
  for (size_t i = 0; i < cardPath.size(); i += gbk::CharLength(cardPath, i))
    if (cardPath[i] == '\\') nameStart = i + 1;
  if (!ReadCardView(xml, cardPath, view)) view.whole = false;
  return files::WriteRebuildable(pagePath, CardPageHtml(view, CardLabel(cardPath.substr(nameStart))));
}

bool UpdateCardPages(XML& xml, const LibraryWalk& walk, bool complete) {
  const std::string folder = MakeCardPageFolder(walk.library);
  PageRecord old = ReadPageRecord(folder + kCardPageRecord);
  std::string record;
  bool ok = true;
  for (const ViewItem& item : walk.items) {
    if (item.kind != ViewItem::Kind::kCard) continue;
    const std::string relative = walk.RelativePath(item);
    const auto found = old.find(relative);
    const bool current = found != old.end() && found->second == item.lastWrite;
    if (found != old.end()) old.erase(found);
    if (current || WriteCardPage(xml, walk.CardPath(item), folder + CardPageName(relative)))
      AddLine(record, item.lastWrite, relative);
    else
      ok = false;
  }
  // What is left in the old record are cards the walk did not meet: gone, or beyond a folder
  // that could not be listed.
  for (const auto& [relative, time] : old) {
    if (complete)
      files::RemoveFile(folder + CardPageName(relative));
    else
      AddLine(record, time, relative);
  }
  return files::WriteRebuildable(folder + kCardPageRecord, record) && ok;
}

}  // namespace library

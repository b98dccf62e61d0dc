#include "library/card_pages.h"

#include <cstdio>
#include <unordered_set>
#include <vector>

#include "files/files.h"
#include "library/card_page.h"
#include "library/library_layout.h"
#include "library/page_record.h"
#include "library/recognition.h"
#include "text/gbk.h"

namespace library {
namespace {

// After a record that was not trusted, the pages of cards that are gone are not known by name:
// every page in the folder that no card of the walk names is removed.
void RemoveUnknownPages(const std::string& folder, const LibraryWalk& walk) {
  std::unordered_set<std::string> current;
  for (const ViewItem& item : walk.items)
    if (item.kind == ViewItem::Kind::kCard) current.insert(CardPageName(walk.RelativePath(item)));
  std::vector<files::FolderEntry> entries;
  files::ListFolder(folder, entries);
  for (const files::FolderEntry& e : entries) {
    const bool page = e.name.size() > 5 && e.name.compare(e.name.size() - 5, 5, ".html") == 0;
    if (page && !(e.attributes & files::kAttributeDirectory) && !current.count(e.name))
      files::RemoveFile(folder + e.name);
  }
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
  PageRecord old;
  const bool trusted = old.Read(folder + kCardPageRecord);
  PageRecordText record;
  bool ok = true;
  std::string relative;
  for (const ViewItem& item : walk.items) {
    if (item.kind != ViewItem::Kind::kCard) continue;
    relative.assign(walk.folders[item.folder], walk.library.size()).append(item.name);
    const CardStamp stamp{item.lastWrite, item.size};
    PageRecord::Entry* const found = old.Find(relative);
    if (found) found->met = true;
    if ((found && found->stamp == stamp) ||
        WriteCardPage(xml, walk.CardPath(item), folder + CardPageName(relative)))
      record.Add(relative, stamp);
    else
      ok = false;
  }
  // The entries the walk did not meet are cards that are gone, or beyond a folder that could not
  // be listed.
  for (const PageRecord::Entry& entry : old.Entries()) {
    if (entry.met) continue;
    if (complete)
      files::RemoveFile(folder + CardPageName(std::string(entry.card)));
    else
      record.Add(entry.card, entry.stamp);
  }
  if (!trusted && complete) RemoveUnknownPages(folder, walk);
  return files::WriteRebuildable(folder + kCardPageRecord, record.Finish()) && ok;
}

}  // namespace library

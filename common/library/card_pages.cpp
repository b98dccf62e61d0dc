/*
 * Keeps a folder of HTML pages in step with the cards a library walk found. UpdateCardPages
 * compares each card's time and size with the old record, writes pages for new or changed cards,
 * and then deals with entries the walk did not meet. The new record is gathered along the way and
 * written last, so it lists a met card only if its page was current or has just been written.
 */
#include "library/card_pages.h"

#include <cstring>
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
  // Built with the same CardPageName that names the pages, so a page still in use is always found
  // here.
  std::unordered_set<std::string> current;
  for (const ViewItem& item : walk.items)
    if (item.kind == ViewItem::Kind::kCard) current.insert(CardPageName(walk.RelativePath(item)));
  std::vector<files::FolderEntry> entries;
  files::ListFolder(folder, entries);
  for (const files::FolderEntry& e : entries) {
    // Other files stay, the record among them, as its name does not end in ".html".
    const bool page = e.name.size() > 5 && e.name.compare(e.name.size() - 5, 5, ".html") == 0;
    if (page && !(e.attributes & files::kAttributeDirectory) && !current.count(e.name))
      files::RemoveFile(folder + e.name);
  }
}

}  // namespace

void AppendCardPageName(std::string& out, std::string_view relativePath) {
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a, 64 bits
  // The bytes are taken as unsigned: a negative char from a GBK name would otherwise change the
  // upper bits of the hash too.
  for (unsigned char c : relativePath) hash = (hash ^ c) * 1099511628211u;
  char name[21];
  // Filled from the right, lowest four bits last: 16 digits and ".html" make exactly 21 bytes with
  // no end mark, hence the append by size.
  for (int i = 15; i >= 0; --i, hash >>= 4) name[i] = "0123456789abcdef"[hash & 15];
  std::memcpy(name + 16, ".html", 5);
  out.append(name, sizeof name);
}

std::string CardPageName(std::string_view relativePath) {
  std::string name;
  AppendCardPageName(name, relativePath);
  return name;
}

std::string MakeCardPageFolder(const std::string& folderInUse) {
  const std::string view = ViewFolder(folderInUse);
  // The view folder comes first, because CreateFolder makes one level only.
  if (!files::Exists(view)) files::CreateFolder(view);
  if (!files::Exists(view + kCardPageFolder)) files::CreateFolder(view + kCardPageFolder);
  return view + kCardPageFolder;
}

bool WriteCardPage(XML& xml, const std::string& cardPath, const std::string& pagePath) {
  CardView view;
  size_t nameStart = 0;
  // Steps by whole characters, since a GBK trail byte can equal a backslash and would cut the name
  // in the wrong place.
  for (size_t i = 0; i < cardPath.size(); i += gbk::CharLength(cardPath, i))
    if (cardPath[i] == '\\') nameStart = i + 1;
  // A card that cannot be opened still gets a page, with the label as its title and a note that it
  // could not be read.
  if (!ReadCardView(xml, cardPath, view)) view.whole = false;
  const std::string label(CardLabel(std::string_view(cardPath).substr(nameStart)));
  return files::WriteRebuildable(pagePath, CardPageHtml(view, label));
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
    relative.assign(walk.RelativeFolder(item)).append(walk.Name(item));
    const CardStamp stamp{item.lastWrite, item.size};
    PageRecord::Entry* const found = old.Find(relative);
    // Marked before the page is tried, so that a failed write does not make the card look gone and
    // cost it its old page.
    if (found) found->met = true;
    // A matching stamp ends the test early, and the card file is not opened. A card whose page
    // fails stays out of the record.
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
    // After an unfinished walk the old entry is carried over with its stamp, so a later build
    // still knows the page.
    if (complete)
      files::RemoveFile(folder + CardPageName(entry.card));
    else
      record.Add(entry.card, entry.stamp);
  }
  // An unfinished walk lacks some cards, and their pages would be taken for unknown ones.
  if (!trusted && complete) RemoveUnknownPages(folder, walk);
  // The record is written before `ok` is looked at, so one failed page does not lose the stamps of
  // the others.
  return files::WriteRebuildable(folder + kCardPageRecord, record.Finish()) && ok;
}

}  // namespace library

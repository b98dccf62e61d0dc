/*
 * Carries out changes to a library's cards and lists under one lock file, so that several programs
 * can work on the same folder. A change reads the lists it needs again from disk once it holds the
 * lock, checks that it still applies, alters the copy in memory and writes that back. Where a
 * change takes several writes, a failed one is followed by steps that take back the earlier ones.
 * Reads wait for the same lock. Changes that affect the browser's view end by clearing a flag in
 * the counter's file, which ViewCurrent looks at.
 */
#include "library/library_store.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "config/config_file.h"
#include "files/file_lock.h"
#include "files/file_names.h"
#include "files/files.h"
#include "library/bytes_hash.h"
#include "library/card_numbers.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/library_scan.h"
#include "library/list_keys.h"
#include "library/list_merge.h"
#include "library/recognition.h"
#include "services/quiet_services.h"

namespace library {
namespace {

// Longer than any change takes, even of an index of 100,000 cards on a slow disk.
constexpr unsigned kLockPatienceMs = 3000;

const char kBusy[] = "另一个程序正在修改资料库,请稍后再试。";
const char kNoLock[] = "无法打开资料库的锁文件: ";
// Unreadable puts the path between this and kKeptAsItIs; RebuildIndex uses it alone, for a folder.
const char kUnreadableList[] = "无法读取 ";
const char kKeptAsItIs[] = ",文件保持原样,未作任何修改。";
const char kNotWritten[] = "无法写入 ";
const char kCardGone[] = "资料卡已被另一个程序改名或删除: ";
const char kCardThere[] = "这个名称已是另一张资料卡,不会覆盖它: ";
const char kNotInLibrary[] = "文件不在资料库之内: ";
const char kClassGone[] = "类别已不在类别列表中(可能已被另一个程序删除): ";
const char kClassFolderGone[] = "类别的文件夹已不存在(可能已被另一个程序删除): ";
const char kHasSubclasses[] = "类别还有子类别,不能删除: ";
const char kClassesFull[] = "类别列表已满,不能再添加类别: ";
const char kSourcesFull[] = "来源列表已满,不能再添加来源: ";
const char kNoListKey[] = "列表缺少键 ";
const char kOldCardStays[] = "资料卡已以新名称保存,但旧文件无法删除: ";
const char kClassWhat[] = "类别";

Result Done() { return Result(); }
Result Fail(Outcome outcome, std::string message) { return Result{outcome, std::move(message)}; }
Result Unreadable(const std::string& path) {
  return Fail(Outcome::kUnreadable, kUnreadableList + path + kKeptAsItIs);
}
Result NotWritten(const std::string& path) { return Fail(Outcome::kNotWritten, kNotWritten + path); }

// The folder part of a path, with its backslash.
std::string FolderOf(const std::string& path) {
  // For "lib\Law\a.xml" the last part is "a.xml", which leaves "lib\Law\"; a bare file name leaves
  // an empty string.
  const std::string name = LastPartOf(path);
  return path.substr(0, path.size() - name.size());
}

// Makes `folder` (ending with a backslash) and every folder above it below `base`; the folders
// made are added to `made`, outermost first.
bool MakeFolders(const std::string& base, const std::string& folder, std::vector<std::string>& made) {
  // A folder not spelled with `base` in front is never made here, only accepted when it is already
  // there.
  if (folder.compare(0, base.size(), base) != 0) return files::Exists(folder);
  // Each backslash after `base` closes one level: with base "lib\" and folder "lib\a\b\" the
  // levels are "lib\a\" and then "lib\a\b\". Without its last backslash the innermost folder would
  // not be made.
  for (size_t at = folder.find('\\', base.size()); at != std::string::npos; at = folder.find('\\', at + 1)) {
    const std::string level = folder.substr(0, at + 1);
    if (files::Exists(level)) continue;
    // The levels made so far stay in `made`, so that the caller can take them back with
    // RemoveMadeFolders.
    if (!files::CreateFolder(level)) return false;
    made.push_back(level);
  }
  return true;
}

// Goes from the innermost folder outward, since a folder that still holds another one is not
// empty.
void RemoveMadeFolders(const std::vector<std::string>& made) {
  for (auto it = made.rbegin(); it != made.rend(); ++it) files::RemoveFolder(*it);
}

// Whether a list entry's url names the card at `path`, read as the file system reads them. The
// names are compared first, without a copy: an index of 10,000 cards is gone through whole.
class SameCard {
 public:
  SameCard(const std::string& path, const std::string& programFolder)
      : path_(path), name_(LastPartOf(path)), programFolder_(programFolder) {}
  bool operator()(const std::string& url) const {
    if (url.size() < name_.size()) return false;
    // Only the tail of the url is compared with the name. For the card "a.xml" the url
    // "lib\ba.xml" passes this test too, so a match here is not yet an answer.
    const char* end = url.data() + url.size() - name_.size();
    for (size_t i = 0; i < name_.size(); ++i)
      if (Lower(end[i]) != Lower(name_[i])) return false;
    // Paths are resolved only for the few urls that get this far, relative ones from the program
    // folder.
    return SamePath(url, path_, programFolder_);
  }

 private:
  // Every ASCII capital, the trail bytes of double-byte characters too: never less alike than
  // LowerCase makes them, so no entry of the card is passed over.
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  // Kept by reference, like programFolder_ below: both strings must outlive this object.
  const std::string& path_;
  const std::string name_;
  const std::string& programFolder_;
};

// Takes the entries of the card out of `list`; whether there were any.
bool DropCard(CardList& list, const SameCard& isCard) {
  // Duplicates go as well: a card listed twice loses both entries.
  const size_t before = list.entries.size();
  list.entries.erase(std::remove_if(list.entries.begin(), list.entries.end(),
                                    [&](const LineIndexEntry& e) { return isCard(e.url); }),
                     list.entries.end());
  return list.entries.size() != before;
}

// ---- The key=value lists ----

// Opens a class or source list; kUnreadable when it lacks its count.
Result OpenList(const std::string& path, CConfigFile& list) {
  // A list without its count is refused instead of being taken for an empty one, since writing it
  // back would lose its rows. A missing file is refused too, unlike a missing list of cards, which
  // ReadForChange starts empty.
  if (list.Open(path) != 1 || !IsConfigValue(list.Get(kCountKey))) return Unreadable(path);
  return Done();
}

// Sets `key`, which the list must hold; `missing` collects those it lacks.
void SetKey(CConfigFile& list, const std::string& key, const std::string& value, std::string& missing) {
  // The missing keys are gathered, separated by spaces, so that one message can name them all, for
  // instance "name12 path12".
  if (list.Set(key, value) != 1) missing += (missing.empty() ? "" : " ") + key;
}

Result SaveList(CConfigFile& list, const std::string& missing) {
  // One missing key keeps the whole list from being saved; otherwise the count could promise rows
  // that the file does not hold.
  if (!missing.empty()) return Fail(Outcome::kNotWritten, kNoListKey + missing + ": " + list.Path());
  return list.Save() == 1 ? Done() : NotWritten(list.Path());
}

// Writes `names` (and `folders`, for a class list) into the open list; the keys past the names
// are emptied where the list holds them.
Result WriteNames(CConfigFile& list, const std::vector<std::string>& names,
                  const std::vector<std::string>* folders, int limit) {
  std::string missing;
  SetKey(list, kCountKey, std::to_string(names.size()), missing);
  // Runs to `limit` and not just to the last name, so that rows left from a longer list are
  // cleared: with 2 names, name0 and name1 are set and the rows from name2 on are emptied. Callers
  // must not pass more names than `limit`, as the rest would be counted but not written.
  for (int i = 0; i < limit; ++i) {
    const bool used = static_cast<size_t>(i) < names.size();
    if (used) {
      SetKey(list, NameKey(i), names[i], missing);
      if (folders) SetKey(list, PathKey(i), (*folders)[i], missing);
    } else {
      // The answer of Set is ignored here: where the list lacks the key, there is nothing to
      // clear.
      list.Set(NameKey(i), "");
      if (folders) list.Set(PathKey(i), "");
    }
  }
  return SaveList(list, missing);
}

// Splits the rows into two vectors in step, so that index i means the same class in both, as
// WriteNames needs.
Result WriteClasses(CConfigFile& list, const std::vector<ClassEntry>& classes) {
  std::vector<std::string> names, folders;
  for (const ClassEntry& c : classes) {
    names.push_back(c.name);
    folders.push_back(c.folder);
  }
  return WriteNames(list, names, &folders, kMaxClasses);
}

// Order counts: the same classes in another order are a difference and get written.
bool SameClasses(const std::vector<ClassEntry>& a, const std::vector<ClassEntry>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ClassEntry& x, const ClassEntry& y) {
    return x.name == y.name && x.folder == y.folder;
  });
}

// Names are compared byte for byte, so letter case counts.
std::vector<ClassEntry>::const_iterator FindClass(const std::vector<ClassEntry>& classes,
                                                  const std::string& name) {
  return std::find_if(classes.begin(), classes.end(), [&](const ClassEntry& c) { return c.name == name; });
}

// ---- The counter and the view flag ----

// Sets `key` of the counter's file, keeping every other line as it is: a file without the key
// gets it at its end, a missing file is made with both keys.
bool SetConfKey(const std::string& path, const char* key, const std::string& value) {
  // A new file starts with both keys at 0, so the Set below finds its key, and the view counts as
  // out of date until it is marked otherwise.
  if (!files::Exists(path) && !files::WriteWhole(path, std::string(kIdKey) + "=0\r\n" + kLastKey + "=0\r\n"))
    return false;
  CConfigFile conf;
  if (conf.Open(path) != 1) return false;
  // When the key is there but the save fails, this returns false and does not go on to append the
  // key a second time.
  if (conf.Set(key, value) == 1) return conf.Save() == 1;
  std::string bytes;
  if (!files::ReadWhole(path, bytes)) return false;
  // A last line without a line break gets one first, or the new key would run on into its value.
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  return files::WriteWhole(path, bytes + key + "=" + value + "\r\n");
}

// The file a removed card takes in the trash: its place below the library kept, a number added
// before ".xml" when the name is taken.
std::string TrashPath(const std::string& library, const std::string& card) {
  // Used alone when the card's path does not begin with the library folder as spelled; the card
  // then goes to the top of the trash folder.
  std::string below = LastPartOf(card);
  const std::string lowerLibrary = LowerCase(library);
  // Letter case is ignored in the comparison, but the card's own spelling is kept: with library
  // "lib\", the card "LIB\Law\a.xml" keeps "Law\a.xml" as its place in the trash.
  if (LowerCase(card.substr(0, library.size())) == lowerLibrary) below = card.substr(library.size());
  const std::string first = library + kTrashFolder + below;
  std::string path = first;
  // The position for the number: before the card ending when the name has it, else at the very
  // end.
  const size_t end = first.size() >= kCardEnd.size() &&
                             first.compare(first.size() - kCardEnd.size(), kCardEnd.size(), kCardEnd) == 0
                         ? first.size() - kCardEnd.size()
                         : first.size();
  // The number goes into `first` afresh each time, so the third "a.xml" becomes "a (3).xml" and
  // not "a (2) (3).xml".
  for (int n = 2; files::Exists(path); ++n)
    path = first.substr(0, end) + " (" + std::to_string(n) + ")" + first.substr(end);
  return path;
}

// What the rebuilt index lists of each card: the fields the card holds.
class IndexBuilder : public LibraryVisitor {
 public:
  // `library` and `entries` must outlive the builder: Card adds straight to the caller's vector.
  IndexBuilder(const std::string& library, std::vector<LineIndexEntry>& entries)
      : library_(library), entries_(entries), xml_(clock_, silent_) {}
  // Card works out the class from the card or its folder, so the builder need not follow where the
  // walk is.
  void EnterClass(const std::string&, const std::string&) override {}
  void LeaveClass() override {}
  void Card(const std::string& folder, const std::string& name) override {
    const std::string path = folder + name;
    DatumRecord card;
    std::string bytes;
    // A card that cannot be read is still listed, with its title taken from the file name and its
    // class from the folder.
    if (files::ReadWhole(path, bytes)) {
      LineReader reader{std::string_view(bytes)};
      xml_.ReadDatumHead(reader, card);
    }
    if (card.title.empty()) card.title = std::string(CardLabel(name));
    if (card.className.empty()) {
      // The walk builds `folder` by appending to the library folder, so cutting that length off
      // leaves the class: "lib\Law\Tax\" with library "lib\" gives "Law\Tax", the form the class
      // list uses for a nested class. A card lying directly in the library gets an empty class.
      const std::string below = folder.substr(library_.size());
      card.className = below.empty() ? below : below.substr(0, below.size() - 1);
    }
    entries_.push_back({card.title, path, card.className, card.foundDate, card.keyword, card.source});
  }

 private:
  const std::string& library_;
  std::vector<LineIndexEntry>& entries_;
  // This and clock_ must stay declared before xml_, which is built from them: members are
  // constructed in the order of their declaration.
  QuietPrompts silent_;
  FixedClock clock_;
  XML xml_;
};

}  // namespace

// `folderInUse` must end with a backslash, since class folders and card paths are made by
// appending to it. `indexHead` goes into a list of cards that is missing or rebuilt.
LibraryStore::LibraryStore(XML& xml, std::string folderInUse, std::string programFolder,
                           LineIndexHead indexHead)
    : xml_(xml),
      folder_(std::move(folderInUse)),
      programFolder_(std::move(programFolder)),
      indexHead_(std::move(indexHead)) {}

// Runs `change` while the lock is held and passes its result on; the lock is let go when `lock`
// leaves scope, whichever way the change returns. TakeNumber, WriteNewCard and MarkViewOutOfDate
// take no lock themselves, so they must be called from inside a change.
template <class Change>
Result LibraryStore::Locked(Change&& change) {
  const std::string lockPath = SettingsFolder(folder_) + kLockFile;
  const files::FileLock lock(lockPath, kLockPatienceMs);
  // A lock file that cannot be opened, for instance because the settings folder is gone, is told
  // apart from one that another program holds beyond the waiting time: trying again later helps
  // only with the second.
  if (!lock.Opened()) return Fail(Outcome::kNotWritten, kNoLock + lockPath);
  if (!lock.Held()) return Fail(Outcome::kBusy, kBusy);
  return change();
}

std::string LibraryStore::IndexPath() const { return SettingsFolder(folder_) + kLineIndexList; }
std::string LibraryStore::BookmarkPath() const { return SettingsFolder(folder_) + kBookmarkList; }

// ---- Reading ----

namespace {

// A read waits for a change under way; when the lock cannot be had it reads all the same.
class ReadWait {
 public:
  explicit ReadWait(const std::string& folder) : lock_(SettingsFolder(folder) + kLockFile, kLockPatienceMs) {}

 private:
  // Held for as long as the object lives, so a read declares it before opening its file and keeps
  // it to the end.
  files::FileLock lock_;
};

ListState ReadKeyList(const std::string& path, CConfigFile& list) {
  // A file that is there but does not open must not pass for a missing one, or a caller could take
  // a damaged list for one not yet begun.
  if (list.Open(path) != 1) return files::Exists(path) ? ListState::kUnreadable : ListState::kMissing;
  // The same test as in OpenList, so a list that reads as good here is not refused for its count
  // when it is changed.
  return IsConfigValue(list.Get(kCountKey)) ? ListState::kRead : ListState::kUnreadable;
}

ListState ReadCards(const std::string& folder, const std::string& path,
                    std::vector<LineIndexEntry>& entries) {
  const ReadWait wait(folder);
  CardList list;
  const ListState state = ReadCardList(path, list);
  // The caller's former entries are replaced even when the read failed, so the state has to be
  // looked at before they are used.
  entries = std::move(list.entries);
  return state;
}

// A list of cards read for a change: a missing one is empty, with `head`.
Result ReadForChange(const std::string& path, const LineIndexHead& head, CardList& list,
                     std::string* bytes = nullptr) {
  // An unreadable list stops the change: the file is later written whole from `list`, and entries
  // that could not be read would be lost.
  switch (ReadCardList(path, list, bytes)) {
    case ListState::kRead:
      return Done();
    case ListState::kMissing:
      // The file brought no head of its own, and the list written from this needs one.
      list.head = head;
      return Done();
    case ListState::kUnreadable:
      break;
  }
  return Unreadable(path);
}

}  // namespace

ListState LibraryStore::ReadClasses(std::vector<ClassEntry>& classes) const {
  const ReadWait wait(folder_);
  CConfigFile list;
  const ListState state = ReadKeyList(SettingsFolder(folder_) + kClassList, list);
  classes = ReadClassList(list);
  return state;
}

ListState LibraryStore::ReadSources(std::vector<std::string>& sources) const {
  const ReadWait wait(folder_);
  CConfigFile list;
  const ListState state = ReadKeyList(SettingsFolder(folder_) + kSourceList, list);
  sources = ReadSourceList(list);
  return state;
}

ListState LibraryStore::ReadIndex(std::vector<LineIndexEntry>& entries) const {
  return ReadCards(folder_, IndexPath(), entries);
}

ListState LibraryStore::ReadBookmarks(std::vector<LineIndexEntry>& entries) const {
  return ReadCards(folder_, BookmarkPath(), entries);
}

// Two stamps that differ mean that a watched list or a class folder changed in between. The parts
// come in a fixed order, two for each watched file and then one hash for the folders, so stamps
// can be compared part by part. No lock is taken, so a stamp may fall in the middle of a change.
LibraryStamp LibraryStore::Stamp() const {
  LibraryStamp stamp;
  static const char* const kWatched[] = {kDatumConf, kClassList, kSourceList, kLineIndexList, kBookmarkList};
  std::vector<files::FolderEntry> entries;
  files::ListFolder(SettingsFolder(folder_), entries, files::ListTimes::kYes);
  for (const char* name : kWatched) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const files::FolderEntry& e) { return e.name == name; });
    stamp.parts.push_back(found == entries.end() ? 0 : found->lastWrite);
    // The size plus one, so that an empty file gives 1 while a missing one gives 0.
    stamp.parts.push_back(found == entries.end() ? 0 : found->size + 1);
  }
  // The class folders: one made or removed by hand shows in the library folder's names.
  files::ListFolder(folder_, entries);
  std::vector<std::string> classes;
  for (const files::FolderEntry& e : entries)
    if (ClassifyLibraryEntry(e.name, e.attributes) == EntryKind::kClassFolder) classes.push_back(e.name);
  // Sorted, so that the hash depends on the names alone and not on the order of the listing.
  std::sort(classes.begin(), classes.end());
  BytesHash hash;
  for (const std::string& name : classes) {
    hash.Add(name);
    // Marks the end of a name: without it the folders "ab" and "c" would feed the hash the same
    // bytes as "a" and "bc".
    hash.Add(std::string_view("\\", 1));
  }
  stamp.parts.push_back(hash.Value());
  return stamp;
}

// Changes with the file's last write time or size; the content itself is not read.
std::uint64_t LibraryStore::CardStamp(const std::string& path) {
  std::uint64_t lastWrite = 0, size = 0;
  if (!files::FileTimes(path, lastWrite, size)) return 0;
  BytesHash hash;
  hash.Add(std::string_view(reinterpret_cast<const char*>(&lastWrite), sizeof lastWrite));
  hash.Add(std::string_view(reinterpret_cast<const char*>(&size), sizeof size));
  // Setting the lowest bit makes neighbours such as 6 and 7 both give 7, a small loss for keeping
  // 0 free.
  return hash.Value() | 1;  // never 0, which is a card that is not there
}

// ---- Classes and sources ----

Result LibraryStore::AddClass(const std::string& name, std::string& folder) {
  return Locked([&] {
    const std::string path = SettingsFolder(folder_) + kClassList;
    CConfigFile list;
    if (Result opened = OpenList(path, list); !opened) return opened;
    std::vector<ClassEntry> classes = ReadClassList(list);
    std::vector<std::string> made;
    const auto listed = FindClass(classes, name);
    // A class that is already listed counts as success, and its folder is taken from the list,
    // which need not be the one its name would give.
    if (listed != classes.end()) {
      folder = listed->folder;
      // A listed class whose folder went is made again, so that the card saved into it can be.
      if (!LiesBelow(folder, folder_, programFolder_) || !MakeFolders(folder_, folder, made))
        return Fail(Outcome::kRefused, kNotInLibrary + folder);
      return Done();
    }
    // Only a name about to be listed is checked; one already in the list has been accepted above
    // as it stands.
    const files::NameFault fault = files::CheckFolderPath(name);
    if (fault.kind != files::NameFault::kNone)
      return Fail(Outcome::kRefused, files::DescribeNameFault(fault, kClassWhat));
    folder = folder_ + name + "\\";
    // The check above looks at the name, this one at where the folder lies once the path is
    // resolved.
    if (!LiesBelow(folder, folder_, programFolder_)) return Fail(Outcome::kRefused, kNotInLibrary + folder);
    // The class and each of its parents that the list lacks, outermost first.
    for (size_t at = name.find('\\');; at = name.find('\\', at + 1)) {
      // For "Law\Tax" the first level is "Law"; then `at` is npos and substr gives the whole name.
      // The test for npos stands after the push_back so that the class itself is added too.
      const std::string level = name.substr(0, at);
      if (FindClass(classes, level) == classes.end()) classes.push_back({level, folder_ + level + "\\"});
      if (at == std::string::npos) break;
    }
    // Counted with the parents included: with one free row, a new "Law\Tax" whose parent is
    // missing as well needs two and is refused. Nothing has been written or made so far.
    if (classes.size() > static_cast<size_t>(kMaxClasses))
      return Fail(Outcome::kRefused, kClassesFull + name);
    // The folders come before the list, so that the list does not name a class whose folder could
    // not be made.
    if (!MakeFolders(folder_, folder, made)) {
      RemoveMadeFolders(made);
      return NotWritten(folder);
    }
    Result written = WriteClasses(list, classes);
    // After a failed write only the folders made by this call are removed; those that were there
    // before stay.
    if (written)
      MarkViewOutOfDate();
    else
      RemoveMadeFolders(made);
    return written;
  });
}

Result LibraryStore::RemoveClass(const std::string& name) {
  return Locked([&] {
    CConfigFile list;
    if (Result opened = OpenList(SettingsFolder(folder_) + kClassList, list); !opened) return opened;
    std::vector<ClassEntry> classes = ReadClassList(list);
    const auto listed = FindClass(classes, name);
    // Another program may have removed the class since the caller read the list.
    if (listed == classes.end()) return Fail(Outcome::kNoLongerApplies, kClassGone + name);
    // The comparison takes in the backslash after the name: "Law" is held back by "Law\Tax" but
    // not by "Lawyers".
    for (const ClassEntry& c : classes)
      if (c.name.compare(0, name.size() + 1, name + "\\") == 0)
        return Fail(Outcome::kRefused, kHasSubclasses + name);
    // Copied before the erase, which makes `listed` invalid.
    const std::string folder = listed->folder;
    classes.erase(listed);
    // The list is written first: if that fails, the class and its folder are both left as they
    // were.
    if (Result written = WriteClasses(list, classes); !written) return written;
    // The folder comes from a list anyone may have written: only one inside the library goes.
    if (LiesBelow(folder, folder_, programFolder_) && files::RemoveFolder(folder)) MarkViewOutOfDate();
    // Success even when the folder stays, for instance because it still holds files: the class is
    // off the list either way. The view is marked only when the folder went, since the library
    // walk finds classes by their folders.
    return Done();
  });
}

Result LibraryStore::ApplyClassTable(const std::vector<ClassEntry>& read,
                                     const std::vector<ClassEntry>& edited) {
  // Three states go into the merge: the table as it was read, the table as edited, and the list as
  // it is on disk now, so that changes made by others in the meantime are taken into account.
  return Locked([&] {
    CConfigFile list;
    if (Result opened = OpenList(SettingsFolder(folder_) + kClassList, list); !opened) return opened;
    const std::vector<ClassEntry> onDisk = ReadClassList(list);
    const std::vector<ClassEntry> merged =
        MergeChanges(read, edited, onDisk, [](const ClassEntry& c) { return c.name; });
    // The element at index kMaxClasses is the first one past the limit, so the message names the
    // first class that does not fit.
    if (merged.size() > static_cast<size_t>(kMaxClasses))
      return Fail(Outcome::kRefused, kClassesFull + merged[kMaxClasses].name);
    // Without a difference nothing is written, no folder is touched and the view stays current.
    if (SameClasses(merged, onDisk)) return Done();
    // The folders of the classes the table added are made; those of the classes it removed go
    // when they are empty.
    std::vector<std::string> made;
    for (const ClassEntry& c : merged) {
      // Classes that another program added since the read get past this test too; where their
      // folders exist, MakeFolders leaves them alone.
      if (FindClass(read, c.name) != read.end()) continue;
      // The folder is a text of its own in each row and need not match the name, so it is checked
      // before anything is made.
      if (!LiesBelow(c.folder, folder_, programFolder_)) {
        RemoveMadeFolders(made);
        return Fail(Outcome::kRefused, kNotInLibrary + c.folder);
      }
      if (!MakeFolders(folder_, c.folder, made)) {
        RemoveMadeFolders(made);
        return NotWritten(c.folder);
      }
    }
    if (Result written = WriteClasses(list, merged); !written) {
      RemoveMadeFolders(made);
      return written;
    }
    // Folders go only after the list is written, so that a failed write leaves no listed class
    // without its folder. The answer of RemoveFolder is not needed: a folder that still holds
    // cards stays.
    for (const ClassEntry& c : read)
      if (FindClass(merged, c.name) == merged.end() && LiesBelow(c.folder, folder_, programFolder_))
        files::RemoveFolder(c.folder);
    MarkViewOutOfDate();
    return Done();
  });
}

Result LibraryStore::ApplySourceTable(const std::vector<std::string>& read,
                                      const std::vector<std::string>& edited) {
  return Locked([&] {
    CConfigFile list;
    if (Result opened = OpenList(SettingsFolder(folder_) + kSourceList, list); !opened) return opened;
    const std::vector<std::string> onDisk = ReadSourceList(list);
    // A source is nothing but its name, so the name serves as its own key.
    const std::vector<std::string> merged =
        MergeChanges(read, edited, onDisk, [](const std::string& s) -> const std::string& { return s; });
    if (merged.size() > static_cast<size_t>(kMaxSources))
      return Fail(Outcome::kRefused, kSourcesFull + merged[kMaxSources]);
    if (merged == onDisk) return Done();
    // Without folders, WriteNames leaves the path keys alone.
    return WriteNames(list, merged, nullptr, kMaxSources);
  });
}

// ---- Cards ----

Result LibraryStore::TakeNumber(const std::string& folder, const CardList& index, long& number) {
  // The number is the highest of three: the counter, one past the highest card number in `folder`,
  // and one past the highest in the index. With the counter at 5, cards up to 7 in the folder and
  // up to 9 in the index, it is 10, and the counter is set to 11. A counter that was lost or fell
  // behind thus does not bring back a number in use there.
  const std::string confPath = SettingsFolder(folder_) + kDatumConf;
  CConfigFile conf;
  long next = 0;
  // A missing file and a negative value both count as 0.
  if (conf.Open(confPath) == 1) next = std::max(conf.GetLong(kIdKey, 0), 0L);
  // Closed before SetConfKey opens the same file to write it.
  conf.Close();
  next = std::max(next, HighestCardNumber(folder) + 1);
  for (const LineIndexEntry& e : index.entries) next = std::max(next, CardNumber(e.url) + 1);
  // The counter is written before the number is given out, so a card that is never saved leaves a
  // gap, but its number is not given out again.
  if (!SetConfKey(confPath, kIdKey, std::to_string(next + 1))) return NotWritten(confPath);
  number = next;
  return Done();
}

Result LibraryStore::WriteNewCard(const NewCard& card, CardList& index) {
  // The checks all come before the first write, so a refusal leaves the card files and the index
  // as they were.
  if (!LiesBelow(card.path, folder_, programFolder_))
    return Fail(Outcome::kRefused, kNotInLibrary + card.path);
  if (files::Exists(card.path)) return Fail(Outcome::kRefused, kCardThere + card.path);
  // The folder is not made here: saving a card must not bring back a class that another program
  // has removed.
  if (!files::Exists(FolderOf(card.path)))
    return Fail(Outcome::kNoLongerApplies, kClassFolderGone + FolderOf(card.path));
  if (!files::WriteWhole(card.path, card.bytes)) return NotWritten(card.path);
  index.entries.push_back(card.entry);
  // The path the card was really written to replaces whatever url the caller put into the entry.
  index.entries.back().url = card.path;
  if (!files::WriteWhole(IndexPath(), CardListBytes(xml_, index))) {
    files::RemoveFile(card.path);  // never a card the index does not list
    return NotWritten(IndexPath());
  }
  MarkViewOutOfDate();
  return Done();
}

void LibraryStore::MarkViewOutOfDate() {
  const std::string path = SettingsFolder(folder_) + kDatumConf;
  CConfigFile conf;
  // Writes only when the flag is "1", since other values already read as out of date in
  // ViewCurrent. A failure is not reported, because the change that called this is already done.
  if (conf.Open(path) == 1 && conf.Get(kLastKey) == "1") SetConfKey(path, kLastKey, "0");
}

Result LibraryStore::TakeCardNumber(const std::string& folder, long& number) {
  return Locked([&] {
    // The index is read only for the numbers it lists and is not written back. When it is
    // unreadable this fails, and TakeUnlistedCardNumber is the call that does without it.
    CardList index;
    if (Result read = ReadForChange(IndexPath(), indexHead_, index); !read) return read;
    return TakeNumber(folder, index, number);
  });
}

Result LibraryStore::AddCard(const std::string& path, const std::string& bytes, const LineIndexEntry& entry) {
  return Locked([&] {
    CardList index;
    if (Result read = ReadForChange(IndexPath(), indexHead_, index); !read) return read;
    return WriteNewCard({path, bytes, entry}, index);
  });
}

Result LibraryStore::AddNumberedCard(const std::string& folder,
                                     const std::function<NewCard(long number)>& make) {
  // The number is drawn and the card written under one lock, so no other program can come in
  // between. `make` runs while the lock is held and should not wait for the user, or others will
  // be turned away as busy.
  return Locked([&] {
    CardList index;
    if (Result read = ReadForChange(IndexPath(), indexHead_, index); !read) return read;
    long number = 0;
    if (Result taken = TakeNumber(folder, index, number); !taken) return taken;
    return WriteNewCard(make(number), index);
  });
}

Result LibraryStore::UpdateCard(const std::string& path, const std::string& bytes, const std::string& title,
                                const std::string& className) {
  return Locked([&] {
    // Reading the old bytes serves two ends: it shows that the card is still there, and it keeps
    // them for putting back.
    std::string before;
    if (!files::ReadWhole(path, before)) return Fail(Outcome::kNoLongerApplies, kCardGone + path);
    CardList index;
    if (Result read = ReadForChange(IndexPath(), indexHead_, index); !read) return read;
    const SameCard isCard(path, programFolder_);
    bool listed = false, changed = false;
    // Goes on after the first match, so that duplicate entries get the same title and class.
    for (LineIndexEntry& e : index.entries) {
      if (!isCard(e.url)) continue;
      listed = true;
      // Compared before the two lines below overwrite the fields.
      changed |= e.name != title || e.className != className;
      e.name = title;
      e.className = className;
    }
    // A card the index lacked is added, with the fields this call is not given left empty.
    if (!listed) index.entries.push_back({title, path, className, "", "", ""});
    if (!files::WriteWhole(path, bytes)) return NotWritten(path);
    // When title and class are unchanged the index needs no writing, so editing only the text of a
    // card costs one file.
    if ((changed || !listed) && !files::WriteWhole(IndexPath(), CardListBytes(xml_, index))) {
      files::WriteWhole(path, before);
      return NotWritten(IndexPath());
    }
    MarkViewOutOfDate();
    return Done();
  });
}

Result LibraryStore::RenameCard(const std::string& oldPath, const std::string& newPath,
                                const std::string& bytes, const std::string& title,
                                const std::string& className) {
  return Locked([&] {
    if (!files::Exists(oldPath)) return Fail(Outcome::kNoLongerApplies, kCardGone + oldPath);
    if (!LiesBelow(newPath, folder_, programFolder_)) return Fail(Outcome::kRefused, kNotInLibrary + newPath);
    const SameCard isOld(oldPath, programFolder_), isNew(newPath, programFolder_);
    // True when both names lead to one file, as when only letter case changes from "Law.xml" to
    // "law.xml". The new name is then bound to exist, and there is no second file to remove at the
    // end.
    const bool samePlace = isOld(newPath);
    if (!samePlace && files::Exists(newPath)) return Fail(Outcome::kRefused, kCardThere + newPath);
    if (!files::Exists(FolderOf(newPath)))
      return Fail(Outcome::kNoLongerApplies, kClassFolderGone + FolderOf(newPath));
    CardList index, bookmarks;
    // The index file as it was read, to be put back if the bookmarks cannot be written.
    std::string indexBefore;
    if (Result read = ReadForChange(IndexPath(), indexHead_, index, &indexBefore); !read) return read;
    // Read before anything is written, so that an unreadable bookmark list stops the rename with
    // nothing changed. A missing one is no obstacle, as it has no entries to move.
    const ListState bookmarkState = ReadCardList(BookmarkPath(), bookmarks);
    if (bookmarkState == ListState::kUnreadable) return Unreadable(BookmarkPath());
    // Moves the old card's entries to the new path, title and class; date, keyword and source stay
    // as they were.
    const auto follow = [&](CardList& list) {
      bool found = false;
      for (LineIndexEntry& e : list.entries) {
        if (!isOld(e.url)) continue;
        e.url = newPath;
        e.name = title;
        e.className = className;
        found = true;
      }
      return found;
    };
    // An entry left of a card once at the new name (its file is gone) would list the card twice.
    if (!samePlace) DropCard(index, isNew);
    // A card the index did not list gets its entry now, under the new name.
    if (!follow(index)) index.entries.push_back({title, newPath, className, "", "", ""});
    const bool bookmarked = (!samePlace && DropCard(bookmarks, isNew)) | follow(bookmarks);

    std::string cardBefore;
    // Only a rename in place overwrites the card, so only then are its old bytes needed for the
    // undo.
    if (samePlace && !files::ReadWhole(oldPath, cardBefore))
      return Fail(Outcome::kNoLongerApplies, kCardGone + oldPath);
    // Takes back the card write below: in place the old bytes return, elsewhere the new file goes
    // while the old one is still there.
    const auto undoCard = [&] {
      if (samePlace)
        files::WriteWhole(oldPath, cardBefore);
      else
        files::RemoveFile(newPath);
    };
    // Elsewhere than in place, this makes a second file beside the old one, which is not removed
    // until both lists are written.
    if (!files::WriteWhole(samePlace ? oldPath : newPath, bytes)) return NotWritten(newPath);
    if (!files::WriteWhole(IndexPath(), CardListBytes(xml_, index))) {
      undoCard();
      return NotWritten(IndexPath());
    }
    // The last of three writes, after the card and the index; when it fails, both of those are
    // taken back.
    if (bookmarked && !files::WriteWhole(BookmarkPath(), CardListBytes(xml_, bookmarks))) {
      files::WriteWhole(IndexPath(), indexBefore);
      undoCard();
      return NotWritten(BookmarkPath());
    }
    MarkViewOutOfDate();
    // Only now is the old file no longer needed. If it cannot be removed nothing is taken back:
    // the result is a failure, but the card and the lists already have the new name.
    if (!samePlace && !files::RemoveFile(oldPath)) return Fail(Outcome::kNotWritten, kOldCardStays + oldPath);
    return Done();
  });
}

Result LibraryStore::RemoveCard(const std::string& path) {
  return Locked([&] {
    if (!files::Exists(path)) return Fail(Outcome::kNoLongerApplies, kCardGone + path);
    CardList index, bookmarks;
    std::string indexBefore;
    if (Result read = ReadForChange(IndexPath(), indexHead_, index, &indexBefore); !read) return read;
    const ListState bookmarkState = ReadCardList(BookmarkPath(), bookmarks);
    if (bookmarkState == ListState::kUnreadable) return Unreadable(BookmarkPath());
    const SameCard isCard(path, programFolder_);
    // Works on the copies in memory; the two flags tell which file has to be written, so a list
    // without the card is left alone.
    const bool listed = DropCard(index, isCard), bookmarked = DropCard(bookmarks, isCard);

    // The card is moved into a trash folder inside the library, not deleted, so a failure further
    // on can move it back.
    const std::string trashed = TrashPath(folder_, path);
    std::vector<std::string> made;
    // The trash repeats the card's class folders, which may have to be made first; if the move
    // fails, those just made go again.
    if (!MakeFolders(folder_, FolderOf(trashed), made) || !files::Rename(path, trashed)) {
      RemoveMadeFolders(made);
      return NotWritten(trashed);
    }
    if (listed && !files::WriteWhole(IndexPath(), CardListBytes(xml_, index))) {
      files::Rename(trashed, path);
      return NotWritten(IndexPath());
    }
    if (bookmarked && !files::WriteWhole(BookmarkPath(), CardListBytes(xml_, bookmarks))) {
      // The index is put back only if it was rewritten above.
      if (listed) files::WriteWhole(IndexPath(), indexBefore);
      files::Rename(trashed, path);
      return NotWritten(BookmarkPath());
    }
    MarkViewOutOfDate();
    return Done();
  });
}

Result LibraryStore::ListCard(const LineIndexEntry& entry) {
  return Locked([&] {
    if (!files::Exists(entry.url)) return Fail(Outcome::kNoLongerApplies, kCardGone + entry.url);
    CardList index;
    if (Result read = ReadForChange(IndexPath(), indexHead_, index); !read) return read;
    // A card that is already listed counts as success, and its entry is kept as it is, not
    // replaced by `entry`.
    const SameCard isCard(entry.url, programFolder_);
    for (const LineIndexEntry& e : index.entries)
      if (isCard(e.url)) return Done();
    index.entries.push_back(entry);
    if (!files::WriteWhole(IndexPath(), CardListBytes(xml_, index))) return NotWritten(IndexPath());
    MarkViewOutOfDate();
    return Done();
  });
}

Result LibraryStore::AddBookmark(const LineIndexEntry& entry) {
  return Locked([&] {
    CardList bookmarks;
    // A missing bookmark list is begun here, with the same head as the index.
    if (Result read = ReadForChange(BookmarkPath(), indexHead_, bookmarks); !read) return read;
    const SameCard isCard(entry.url, programFolder_);
    for (const LineIndexEntry& e : bookmarks.entries)
      if (isCard(e.url)) return Done();
    bookmarks.entries.push_back(entry);
    return files::WriteWhole(BookmarkPath(), CardListBytes(xml_, bookmarks)) ? Done()
                                                                             : NotWritten(BookmarkPath());
  });
}

Result LibraryStore::ApplyCardTable(const std::string& path, const std::vector<LineIndexEntry>& read,
                                    const std::vector<LineIndexEntry>& edited) {
  return Locked([&] {
    CardList list;
    if (Result opened = ReadForChange(path, indexHead_, list); !opened) return opened;
    // Moved out so that `list` keeps its head while the merge fills in its entries anew.
    const std::vector<LineIndexEntry> onDisk = std::move(list.entries);
    // Cards are matched by url with letter case ignored, but without resolving "." and ".." as
    // SameCard does: a plain string can be looked up in a map.
    const auto key = [](const LineIndexEntry& e) { return LowerCase(e.url); };
    list.entries = MergeChanges(read, edited, onDisk, key);
    // An entry the list still holds is taken as it holds it now: another program may have
    // retitled the card since the table was read.
    std::unordered_map<std::string, const LineIndexEntry*> now;
    // The map points into `onDisk`, which must stay unchanged while it is in use.
    now.reserve(onDisk.size());
    // Of two entries with the same key, emplace keeps the first.
    for (const LineIndexEntry& e : onDisk) now.emplace(key(e), &e);
    // What is on disk wins for the fields of a card still listed there; from the table come only
    // the cards it added or removed.
    for (LineIndexEntry& e : list.entries)
      if (const auto found = now.find(key(e)); found != now.end()) e = *found->second;
    return files::WriteWhole(path, CardListBytes(xml_, list)) ? Done() : NotWritten(path);
  });
}

Result LibraryStore::ApplyIndexTable(const std::vector<LineIndexEntry>& read,
                                     const std::vector<LineIndexEntry>& edited) {
  return ApplyCardTable(IndexPath(), read, edited);
}

Result LibraryStore::ApplyBookmarkTable(const std::vector<LineIndexEntry>& read,
                                        const std::vector<LineIndexEntry>& edited) {
  return ApplyCardTable(BookmarkPath(), read, edited);
}

// ---- The browser's view ----

bool LibraryStore::ViewCurrent() const {
  const ReadWait wait(folder_);
  CConfigFile conf;
  // A missing file, a missing key or another value all count as out of date.
  return conf.Open(SettingsFolder(folder_) + kDatumConf) == 1 && conf.Get(kLastKey) == "1";
}

Result LibraryStore::SetViewCurrent(bool current) {
  return Locked([&] {
    const std::string path = SettingsFolder(folder_) + kDatumConf;
    return SetConfKey(path, kLastKey, current ? "1" : "0") ? Done() : NotWritten(path);
  });
}

// ---- An index that cannot be read ----

Result LibraryStore::TakeUnlistedCardNumber(const std::string& folder, long& number) {
  // An empty list stands in for the index, so the number comes from the counter and the cards in
  // `folder` alone.
  return Locked([&] { return TakeNumber(folder, CardList(), number); });
}

Result LibraryStore::WriteUnlistedCard(const std::string& path, const std::string& bytes) {
  return Locked([&] {
    if (!LiesBelow(path, folder_, programFolder_)) return Fail(Outcome::kRefused, kNotInLibrary + path);
    if (!files::Exists(FolderOf(path)))
      return Fail(Outcome::kNoLongerApplies, kClassFolderGone + FolderOf(path));
    // Unlike WriteNewCard, this writes over a card of the same name and leaves the index alone;
    // RebuildIndex picks the card up later.
    if (!files::WriteWhole(path, bytes)) return NotWritten(path);
    MarkViewOutOfDate();
    return Done();
  });
}

Result LibraryStore::RebuildIndex(std::string& keptAs) {
  // The lock is held for the whole walk, which opens the cards one by one, so on a large library
  // other programs may be told it is busy.
  return Locked([&] {
    CardList index;
    index.head = indexHead_;
    IndexBuilder builder(folder_, index.entries);
    std::string failedFolder;
    // The walk is finished before any file is touched, so a folder that cannot be listed leaves
    // the old index in place.
    if (!ScanLibrary(folder_, builder, failedFolder))
      return Fail(Outcome::kUnreadable, kUnreadableList + failedFolder);
    keptAs.clear();
    if (files::Exists(IndexPath())) {
      const std::string first = IndexPath() + ".damaged";
      keptAs = first;
      // Takes the first free name: "lineindex.list.damaged", then the same with 2, 3 and so on at
      // its end, so that earlier copies are not lost.
      for (int n = 2; files::Exists(keptAs); ++n) keptAs = first + std::to_string(n);
      if (!files::Rename(IndexPath(), keptAs)) {
        // Nothing was moved, so the caller must not be given the name of a copy.
        keptAs.clear();
        return NotWritten(IndexPath());
      }
    }
    if (!files::WriteWhole(IndexPath(), CardListBytes(xml_, index))) {
      // Once the old index is back in its place `keptAs` is emptied; if it cannot be moved back,
      // `keptAs` still tells where it lies.
      if (!keptAs.empty() && files::Rename(keptAs, IndexPath())) keptAs.clear();
      return NotWritten(IndexPath());
    }
    MarkViewOutOfDate();
    return Done();
  });
}

}  // namespace library

#pragma once
// A library as both programs change it. Every change is one short transaction on the files as
// they are on disk now: the library's lock is taken (held only for the change, never while the
// user is asked anything), the list the change touches is read, this one change is applied, the
// list is written back with files::WriteWhole and the lock is let go. Whatever another program
// wrote before the lock was taken is kept; a change that no longer applies (the card was renamed
// or removed meanwhile, the class is gone) writes nothing and says why in Chinese.
//
// The card editor of the bar, its tree browser and Libroset make every change of a library's
// lists and cards through this store; nothing else writes `class.list`, `source.list`,
// `lineindex.list`, `bookmark.list` or `datum.conf` (the counter and the view flag).
//
// Every list is written whole in one step, so a reader sees the old list or the new one. A read
// still waits for a change under way to end (it takes the lock for the moment of the read, and
// reads anyway when the lock cannot be had): on Windows a file open for reading cannot be replaced.
//
// The lock is a file of its own in the settings folder (kLockFile); the operating system lets it
// go when the program holding it ends in any way. `Stamp` tells cheaply whether anything the store
// writes has changed since it was last taken, so that a window can bring itself up to date when it
// is activated and before every step.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/card_list_file.h"
#include "library/library_entries.h"
#include "records/line_index_record.h"
#include "records/xml.h"

namespace library {

inline constexpr const char* kLockFile = "library.lock";      // in the settings folder
inline constexpr const char* kTrashFolder = "_ _TRASH_ _\\";  // in the library folder

// How a change or a read ended. Anything but kDone comes with a message for the user.
enum class Outcome {
  kDone,
  kNoLongerApplies,  // the files changed meanwhile so that this change makes no sense any more
  kUnreadable,       // a list that has to be read cannot be: it is left exactly as it is
  kNotWritten,       // a file could not be written: the library is as it was before the change
                     // (but for a renamed card's old file that could not be removed: the message
                     // names it)
  kBusy,             // another program held the lock for longer than a change ever takes
  kRefused,          // the change itself is not allowed (a name no folder can take, a full table)
};

struct Result {
  Outcome outcome = Outcome::kDone;
  std::string message;  // for the user, in Chinese; empty when done
  explicit operator bool() const { return outcome == Outcome::kDone; }
};

// What the store's files were like when the stamp was taken: equal stamps, nothing changed.
struct LibraryStamp {
  std::vector<std::uint64_t> parts;
  bool operator==(const LibraryStamp& o) const { return parts == o.parts; }
  bool operator!=(const LibraryStamp& o) const { return !(*this == o); }
};

class LibraryStore {
 public:
  // `folderInUse` ends with a backslash; `programFolder` is the absolute program folder (for the
  // check that a card lies inside the library). `indexHead` is the head written when a list has
  // to be made from nothing; an existing list keeps its own head.
  LibraryStore(XML& xml, std::string folderInUse, std::string programFolder, LineIndexHead indexHead);

  const std::string& Folder() const { return folder_; }

  // ---- Reading ----
  // A list read in part (kUnreadable) gives what was read before the fault; a missing one nothing.
  ListState ReadClasses(std::vector<ClassEntry>& classes) const;
  ListState ReadSources(std::vector<std::string>& sources) const;
  ListState ReadIndex(std::vector<LineIndexEntry>& entries) const;
  ListState ReadBookmarks(std::vector<LineIndexEntry>& entries) const;
  // The stamp of the lists, the counter and the class folders' entries, taken now: one listing of
  // the settings folder and of the library folder.
  LibraryStamp Stamp() const;
  // The stamp of one card file (its size and last write), to see whether the card on screen was
  // written by another program.
  static std::uint64_t CardStamp(const std::string& path);

  // ---- Classes and sources ----
  // Adds class `name` (a nested class carries its parent's name and a backslash) to the class list
  // and makes its folder; a class listed already is found, not added twice, and its folder made
  // again when it is gone. A nested class's parents that the list lacks are added before it.
  // `folder` is the class's folder as the list holds it.
  Result AddClass(const std::string& name, std::string& folder);
  // Removes class `name` from the list, and its folder when the folder is empty (the cards of a
  // folder that is not stay where they are). A class with subclasses is refused; one that the list
  // no longer holds no longer applies.
  Result RemoveClass(const std::string& name);
  // The class manager's table after the user's edits: the names it added and removed since it
  // read `read`, and its order, are applied to the list as it is now; what another program added
  // meanwhile follows the manager's rows. The folders of the classes it added are made, those of
  // the classes it removed go when they are empty. Refused when the result would not fit the list.
  Result ApplyClassTable(const std::vector<ClassEntry>& read, const std::vector<ClassEntry>& edited);
  Result ApplySourceTable(const std::vector<std::string>& read, const std::vector<std::string>& edited);

  // ---- Cards ----
  // The number a new card of `folder` (a class folder, ending with a backslash) takes: above the
  // counter, above every card number in that folder and in the index. The counter is advanced
  // past it; the other keys of the counter's file stay as they are.
  Result TakeCardNumber(const std::string& folder, long& number);
  // Writes a new card file at `path` (inside the library, no file there yet) and lists it at the
  // end of the line index, under `entry`'s title and fields with `path` as its url. No longer
  // applies when the card's class folder is gone.
  Result AddCard(const std::string& path, const std::string& bytes, const LineIndexEntry& entry);
  // Writes the card at `path` again, and its index entries' title and class (it is listed when the
  // index lacks it). When the card is no longer there (renamed or removed meanwhile) nothing is
  // written.
  Result UpdateCard(const std::string& path, const std::string& bytes, const std::string& title,
                    const std::string& className);
  // Writes the card at `newPath` and removes `oldPath`; the entries of the line index and the
  // bookmark list that named the old file name the new one (an entry left of a card once at the
  // new name is dropped). Refused when `newPath` holds another card; no longer applies when
  // `oldPath` is gone.
  Result RenameCard(const std::string& oldPath, const std::string& newPath, const std::string& bytes,
                    const std::string& title, const std::string& className);
  // Moves the card file into the library's trash folder `_ _TRASH_ _\` (its class folders kept
  // below it, a number added when the name is taken), where the user can get it back, and takes
  // it out of the line index and the bookmark list.
  Result RemoveCard(const std::string& path);
  // A new card as AddNumberedCard has it made for the number it took.
  struct NewCard {
    std::string path;
    std::string bytes;
    LineIndexEntry entry;
  };
  // TakeCardNumber and AddCard as one change, the index read once: `make` gives the card for the
  // number taken (its file name and, for a default title, its title carry it). `make` runs while
  // the lock is held: it must not call the store.
  Result AddNumberedCard(const std::string& folder, const std::function<NewCard(long number)>& make);
  // Lists a card file of the library that the index lacks at its end; a card listed already is
  // left as it is.
  Result ListCard(const LineIndexEntry& entry);
  // Adds the card to the end of the bookmark list; a card bookmarked already is not added again.
  Result AddBookmark(const LineIndexEntry& entry);
  // The index and bookmark manager's table after the user's edits: the entries it added and
  // removed since it read `read`, and its order, applied to the list as it is now; what another
  // program listed meanwhile follows the manager's rows, and an entry the list still holds is taken
  // as the list has it now (another program may have retitled the card). Entries are the same card
  // when their urls are equal in any letter case.
  Result ApplyIndexTable(const std::vector<LineIndexEntry>& read, const std::vector<LineIndexEntry>& edited);
  Result ApplyBookmarkTable(const std::vector<LineIndexEntry>& read,
                            const std::vector<LineIndexEntry>& edited);

  // ---- The browser's view of the library ----
  // Whether the view (tree.xml) was built since the library last changed. Every change of a card
  // or a class folder through the store marks it out of date.
  bool ViewCurrent() const;
  // Sets the flag: true after the view was built again.
  Result SetViewCurrent(bool current = true);

  // ---- An index that cannot be read ----
  // While the index cannot be read a card is still saved, for a rebuild of the index to list it:
  // its number is above the counter and every card number in `folder`, and its file is written
  // (inside the library, in a class folder that is there) with every list left as it is.
  Result TakeUnlistedCardNumber(const std::string& folder, long& number);
  Result WriteUnlistedCard(const std::string& path, const std::string& bytes);
  // Keeps the unreadable line index beside itself (its name with ".damaged", and a number when
  // that is taken; `keptAs` names it, empty when there was no index) and writes a new one listing
  // every card of the library folder, in the order of the walk, with the title and fields each
  // card holds.
  Result RebuildIndex(std::string& keptAs);

 private:
  // Runs `change` while the library's lock is held; kBusy when it cannot be had.
  template <class Change>
  Result Locked(Change&& change);
  // Parts of the changes above, run with the lock held and the index read.
  Result TakeNumber(const std::string& folder, const CardList& index, long& number);
  Result WriteNewCard(const NewCard& card, CardList& index);
  void MarkViewOutOfDate();
  Result ApplyCardTable(const std::string& path, const std::vector<LineIndexEntry>& read,
                        const std::vector<LineIndexEntry>& edited);
  std::string IndexPath() const;
  std::string BookmarkPath() const;

  XML& xml_;
  std::string folder_;
  std::string programFolder_;
  LineIndexHead indexHead_;
};

}  // namespace library

#pragma once
// CIndexBookmarkMang: a library's line index or bookmark list. The entries are the dialog's copy
// of the list, read through the library's store: cards are added (after checking that they lie
// in the library, read as cards and are not listed yet), removed and reordered, and OK applies
// those changes to the list as it is then, keeping what another program changed meanwhile. A
// list that cannot be read is never written; for the line index the dialog offers to build it
// again from the cards (the old file kept beside it). Without its window it adds one card to the
// bookmarks ("加入书签": AddBookmark).
#include <string>
#include <vector>

#include "library/library_store.h"
#include "libroset/managers/mang_dialog.h"
#include "records/line_index_record.h"
#include "records/xml.h"

class CIndexBookmarkMang : public managers::CMangDialog {
 public:
  enum class List { kLineIndex, kBookmarks };
  // `libraryFolder`: the library folder in use, ending with a backslash; `libraryRoot` the
  // lower-case absolute library folder (LibraryRoot).
  CIndexBookmarkMang(const std::string& libraryFolder, const std::string& libraryRoot, List list,
                     const svc::Services& services);

  // Each false leaves ErrorText saying why. `path`: a card file's absolute path.
  bool Load();
  bool AddCardFile(const std::string& path);
  // Loads the list and adds the card at its end at once, as one change of the library.
  bool AddBookmark(const std::string& path);
  const std::string& ErrorText() const { return error_; }

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  void Fill() override;
  void AddChosenFile();
  void Delete();
  void OpenSelected();
  // The entry of the card file at `path`, checked as AddCardFile says.
  bool CardEntry(const std::string& path, LineIndexEntry& entry);
  // Says why a change of the store did not happen; true when it did.
  bool Done(const library::Result& result);
  // The line index cannot be read: offers to build it again from the cards; true when it was.
  bool OfferRebuild();
  std::string ListFile() const;

  XML xml_;
  library::LibraryStore store_;
  std::string libraryFolder_;
  std::string root_;
  List list_;
  library::ListState state_ = library::ListState::kRead;
  std::string error_;
  std::vector<LineIndexEntry> read_;  // the list as read
  std::vector<LineIndexEntry> entries_;
};

#pragma once
// CIndexBookmarkMang: a library's line index or bookmark list. The entries are the dialog's copy
// of the file: cards are added (after checking that they lie in the library, read as cards and
// are not listed yet), removed and reordered, and the list is written on OK. Without its window
// it adds one card to the bookmarks ("加入书签": SetListFile, Load, AddCardFile, Write).
#include <string>
#include <vector>

#include "libroset/managers/mang_dialog.h"
#include "records/line_index_record.h"
#include "records/xml.h"

class CIndexBookmarkMang : public managers::CMangDialog {
 public:
  // `libraryRoot`: the lower-case absolute library folder, ending with a backslash (LibraryRoot).
  CIndexBookmarkMang(const std::string& libraryRoot, const svc::Services& services);

  void SetListFile(const std::string& path) { listFile_ = path; }
  // Each false leaves ErrorText saying why.
  bool Load();
  // `path`: the card file's absolute path.
  bool AddCardFile(const std::string& path);
  bool Write();
  void FreeEntries() { entries_.clear(); }
  const std::string& ErrorText() const { return error_; }

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  void Fill() override;
  void AddChosenFile();
  void Delete();
  void OpenSelected();

  XML xml_;
  std::string root_;
  std::string listFile_;
  std::string error_;
  LineIndexHead head_;                // as read; Libroset writes its own
  std::vector<LineIndexEntry> read_;  // the list as read
  std::vector<LineIndexEntry> entries_;
};

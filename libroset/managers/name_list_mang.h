#pragma once
// What the class and source managers share (one template): the library's list of names, read
// through its store when the dialog opens and changed in the dialog's own table; rows move up and
// down. What the table changes reaches the list through the store, on the list as it is then, so
// that whatever another program changed meanwhile is kept.
#include <string>
#include <vector>

#include "library/library_entries.h"
#include "library/library_store.h"
#include "libroset/managers/mang_dialog.h"
#include "records/xml.h"

class CNameListMang : public managers::CMangDialog {
 public:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 protected:
  // `libraryFolder`: the library folder in use, ending with a backslash; `listName` the list's
  // file below its settings folder. `fullText` says that the table holds all the names the list
  // can keep.
  CNameListMang(const std::string& libraryFolder, const char* listName, const char* fullText,
                const svc::Services& services);

  // The list as it is now; kRead, kMissing or kUnreadable.
  virtual library::ListState Read(std::vector<library::ClassEntry>& entries) const = 0;
  // Applies the table's changes since `read` to the list as it is now.
  virtual library::Result Apply(const std::vector<library::ClassEntry>& read,
                                const std::vector<library::ClassEntry>& edited) = 0;
  virtual void Add() = 0;
  virtual void Delete() = 0;
  void Fill() override;
  bool Holds(const std::string& name) const;
  // True, after saying so, when the table is full.
  bool IsFull() const;
  // Says why a change of the store did not happen; true when it did.
  bool Done(const library::Result& result) const;
  // After a change made at once: the table takes in the list as it is now (that change, and
  // whatever another program changed), keeping its own order of the rows it holds still.
  void TakeInList();

  XML xml_;
  library::LibraryStore store_;
  std::vector<library::ClassEntry> entries_;
  std::vector<library::ClassEntry> read_;  // the list as read, with the changes already made

 private:
  std::string listPath_;
  const char* fullText_;
};

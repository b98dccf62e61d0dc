#pragma once
// What the class and source managers share (one template): a key=value list of names read when
// the dialog opens, changed in the dialog's own table, written on OK. Rows move up and down.
// Written over a list that another program changed since it was read, the other program's
// additions and removals are kept (see list_merge.h).
#include <string>
#include <vector>

#include "config/config_file.h"
#include "libroset/managers/mang_dialog.h"
#include "libroset/managers/table_rows.h"

class CNameListMang : public managers::CMangDialog {
 public:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 protected:
  // `withFolders`: the list keeps each name's folder under path%d (classes). `fullText` says
  // that the table holds all the names the list can keep.
  CNameListMang(const std::string& listPath, bool withFolders, const char* fullText,
                const svc::Services& services);

  virtual void Add() = 0;
  virtual void Delete() = 0;
  void Fill() override;
  bool Holds(const std::string& name) const;
  // True, after saying so, when the table is full.
  bool IsFull() const;

  std::vector<ClassEntry> entries_;

 private:
  std::vector<ClassEntry> ReadEntries(const CConfigFile& list) const;

  std::string listPath_;
  bool withFolders_;
  const char* fullText_;
  std::vector<ClassEntry> read_;  // the list as read when the dialog opened
};

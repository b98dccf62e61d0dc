#pragma once
// CNoteDlg: the notes panel. It edits one note at a time, stored as "note\\n.<id>.xml", gives new
// notes ids from the counter "maxid" in section NOTE of set\sets.conf, browses the notes
// backwards and forwards (optionally only those of one type) and deletes note files. A note left
// with unsaved changes (stepping, a new note, the exit) is saved without asking.
#include <string>

#include "orvane/shell/record_panel.h"
#include "records/xml.h"

class CNoteDlg : public CRecordPanel {
 public:
  CNoteDlg(const svc::Services& services, CShellBar& bar);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  // A note found by the search is shown whatever its type: the list then says "全部".
  bool ShowFile(const std::string& file) override;
  void NewRecord() override;
  // Shows note `id` when it has the type chosen in the list (any type for "全部").
  bool ShowRecord(long long id) override;
  bool SaveScreen(SaveKind kind) override;
  std::string ScreenRecord() const override;
  // The note on screen as ScreenRecord gives it, with `type` as the list's choice.
  std::string NoteScreen(int type) const;
  // The user chose a type in the list.
  void TypeChosen();
  // The type a save writes: the list's choice, or under "全部" the type the note's file holds.
  int TypeToStore() const;

  XML xml_;
  std::string buildTime_;  // empty until the note on screen is saved or was loaded
  int typeShown_ = 0;      // the list's choice the screen was last shown or edited with
  int storedType_ = -1;    // the type the note's file holds; -1 for a new note
};

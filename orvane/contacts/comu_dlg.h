#pragma once
// CComuDlg: the contacts panel. Edits one contact card at a time, stored as
// "communication\\com.<id>.xml"; new cards take their id from the counter "maxid" of section
// "COMU" in set\sets.conf, which is written back when the panel closes. Browses the cards
// backwards and forwards and deletes card files. A card left with unsaved changes (stepping, a
// new card, the exit) is asked about first.
#include <string>

#include "orvane/shell/record_panel.h"
#include "records/contact_record.h"
#include "records/xml.h"

class CComuDlg : public CRecordPanel {
 public:
  CComuDlg(const svc::Services& services, CShellBar& bar);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  // Enter in a one-line field would hide the panel in the middle of typing a card.
  void OnOK() override {}

 private:
  void NewRecord() override;
  // Shows the card `id` when its file opens, whatever part of it reads.
  bool ShowRecord(long long id) override;
  bool SaveScreen(SaveKind kind) override;
  // The card file the fields make.
  std::string ScreenRecord() const override;
  // Follows a field's notification (the unsaved mark, the field to come back to); false when
  // `id` is no field.
  bool FieldNotification(int id, int code);
  void FieldChanged();
  ContactRecord FromControls() const;
  void ToControls(const ContactRecord& card);

  XML xml_;
  // The id of the card on screen when its file read only in part: the fields that did not read
  // show what a new card has, and a save would put those in place of what the file holds.
  long long partlyReadId_ = -1;
  // The fields are being set by the panel (each edit box then tells of a change).
  bool filling_ = false;
};

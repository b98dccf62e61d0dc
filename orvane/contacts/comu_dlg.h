#pragma once
// CComuDlg: the contacts panel. Edits one contact card at a time, stored as
// "communication\\com.<id>.xml"; new cards take their id from the counter "maxid" of section
// "COMU" in set\sets.conf, which is written back when the panel closes. Browses the cards
// backwards and forwards and deletes card files.
#include <string>

#include "orvane/shell/panel.h"
#include "records/contact_record.h"
#include "records/xml.h"
#include "services/services.h"

class CComuDlg : public CPanel {
 public:
  CComuDlg(const svc::Services& services, CShellBar& bar);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  // Enter in a one-line field would hide the panel in the middle of typing a card.
  void OnOK() override {}
  // Stores the counter when new cards were saved, then hides the panel.
  void OnClose() override;

 private:
  void NewCard();
  void Save();
  void Previous();
  void Next();
  void Delete();
  // Shows the card `id` when its file opens, whatever part of it reads; false when it does not.
  bool Load(int id);
  void ShowId();
  ContactRecord FromControls() const;
  void ToControls(const ContactRecord& card);
  void Tell(const std::string& text, const std::string& caption, unsigned style);

  const svc::Services& services_;
  XML xml_;
  int currentId_ = 0;
  int nextId_ = 0;
  int nextIdAtOpen_ = 0;  // the counter as stored; Close writes it back only when it grew
};

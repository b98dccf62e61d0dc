#pragma once
// CNoteDlg: the notes panel. It edits one note at a time, numbered by an id that names its file,
// gives new notes ids from the counter "maxid" in section NOTE of set\sets.conf, browses the notes
// backwards and forwards (optionally only those of one type) and deletes note files.
#include <string>

#include "orvane/shell/panel.h"
#include "records/xml.h"
#include "services/services.h"

class CNoteDlg : public CPanel {
 public:
  CNoteDlg(const svc::Services& services, CShellBar& bar);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  // Stores the counter when new notes took ids, then hides the panel; the exit sequence runs it too.
  void OnClose() override;

 private:
  void NewNote();
  void Save();
  void Delete();
  // Looks for the nearest note before (step -1) or after (step +1) the current one that has the
  // type chosen in the list (any type for "全部") and shows it.
  void Browse(int step);
  // Whether the file of the current id is a note of type `filter`; shows it when it is.
  bool TryShow(int filter);
  void ShowId();
  int Message(const std::string& text, const std::string& caption, unsigned style);

  const svc::Services& services_;
  XML xml_;
  std::string buildTime_;  // empty until the note on screen is saved or was loaded
  int currentId_ = 0;      // names the file of the note on screen
  int nextId_ = 0;         // the id the next new note receives
  int nextIdAtOpen_ = 0;
};

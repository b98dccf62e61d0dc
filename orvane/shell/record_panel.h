#pragma once
// CRecordPanel: what the record panels (notes, contacts) share. Each record is one file named by
// an id, "<folder><prefix><id><suffix>"; new records take their ids from the counter "maxid" of a
// section of set\sets.conf, which reaches the file when the panel closes. The panel browses the
// records backwards and forwards, skipping ids without a record, saves the record on screen and
// deletes its file, with the messages the user knows from every record panel.
#include <string>

#include "orvane/sets_keys.h"
#include "orvane/shell/panel.h"
#include "records/record_ids.h"
#include "services/services.h"

struct RecordFiles {
  SetsKey counter;  // in set\sets.conf
  RecordFileNames names;
  int idLabel;  // the static that shows "<id>:"
};

class CRecordPanel : public CPanel {
 public:
  // Ids run from 0 to kLastId; the counter then stands one above, which still fits its "%d".
  static constexpr long long kLastId = 2147483646;

  CRecordPanel(int templateId, CShellBar& bar, const svc::Services& services, const RecordFiles& files);

  // Stores the counter when new records took ids, then hides the panel; the exit sequence runs it
  // too. A counter that cannot be stored is reported.
  void OnClose() override;
  // Shows the record of `file` when it is one of the panel's files and ShowRecord takes it.
  bool ShowRecordFile(const std::string& file) override;

 protected:
  // Reads the counter. It reaches the file only when the program ends cleanly, and a missing key
  // is never added: records saved before a crash are on disk beyond it, and a new record must not
  // take one of their files. So the next id is also above the highest record on disk.
  void LoadCounter();
  // The current id becomes the next id and the label shows it: a new record is on screen.
  void StartNewRecord();
  // Saves `bytes` as the file of the current id, with the panel's messages; a new record takes its
  // id first (a failed save uses it up). False when nothing was written.
  bool SaveRecord(const std::string& bytes);
  // Asks, then deletes the file of the current id; the record stays on screen.
  void DeleteRecord();
  // Shows the nearest record before (step -1) or after (step +1) the current one that ShowRecord
  // takes; past the last record comes a new one. When there is none, the current id stays with
  // the record on screen, so that a save never writes it into another record's file.
  void Browse(int step);
  // Shows the record `id` when its file is one the panel takes; false leaves the screen as it is.
  virtual bool ShowRecord(long long id) = 0;
  // Empties the screen for a new record (and calls StartNewRecord).
  virtual void NewRecord() = 0;

  std::string PathOf(long long id) const;
  void ShowId();

  const svc::Services& services_;
  long long currentId_ = 0;
  long long nextId_ = 0;        // the id the next new record receives; kLastId + 1: none is left
  long long storedNextId_ = 0;  // the counter as the file holds it

 private:
  const RecordFiles& files_;
};

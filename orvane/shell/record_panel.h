#pragma once
// CRecordPanel: what the record panels (notes, contacts) share. Each record is one file named by
// an id, "<folder><prefix><id><suffix>"; new records take their ids from the counter "maxid" of a
// section of set\sets.conf, which reaches the file when the panel closes. The panel browses the
// records backwards and forwards, skipping ids without a record, saves the record on screen and
// deletes its file, with the messages the user knows from every record panel. It knows whether
// the record on screen holds changes not saved, shows it on the save button, and keeps them
// whenever the record is left: saved, or asked about first when the panel asks.
#include <string>

#include "orvane/sets_keys.h"
#include "orvane/shell/panel.h"
#include "records/record_ids.h"
#include "services/services.h"

struct RecordFiles {
  SetsKey counter;  // in set\sets.conf
  RecordFileNames names;
  int idLabel;  // the static that shows "<id>:"
  int saveButton;  // "∽": carries the unsaved mark
  int textBox;     // where the focus goes after a save, unless the panel names another field
  // What the question before unsaved changes are left names ("联系人卡片"); null: the panel saves
  // them without asking, as it would on "∽".
  const char* askAbout;
};

// How a save comes about: by the user ("∽", Ctrl+S: the "saved" box follows), on leaving the
// record (no box, a question may come), or where nobody can answer (the end of the Windows
// session: neither box nor question, an error excepted).
enum class SaveKind { kByUser, kOnLeaving, kUnattended };

class CRecordPanel : public CPanel {
 public:
  // Ids run from 0 to kLastId; the counter then stands one above, which still fits its "%d".
  static constexpr long long kLastId = 2147483646;

  CRecordPanel(int templateId, CShellBar& bar, const svc::Services& services, const RecordFiles& files);

  // Stores the counter when new records took ids, then hides the panel; the exit sequence runs it
  // too. A counter that cannot be stored is reported.
  void OnClose() override;
  // Keeps the changes of the record on screen, then shows the record of `file` (ShowFile). When
  // the user chooses to stay on the record on screen, that record is what the panel shows.
  bool ShowRecordFile(const std::string& file) override;
  // The exit keeps the changes as leaving the record does; at the end of the Windows session
  // (`mayAsk` false) they are saved without a question.
  bool KeepEditsForExit(bool mayAsk) override;
  // Ctrl+S saves as "∽" does.
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;

 protected:
  // Shows the record of `file` when it is one of the panel's files and ShowRecord takes it.
  virtual bool ShowFile(const std::string& file);
  // Reads the counter. It reaches the file only when the program ends cleanly, and a missing key
  // is never added: records saved before a crash are on disk beyond it, and a new record must not
  // take one of their files. So the next id is also above the highest record on disk.
  void LoadCounter();
  // The current id becomes the next id and the label shows it: a new record is on screen, with
  // nothing unsaved.
  void StartNewRecord();
  // Saves `bytes` as the file of the current id, with the panel's messages (the "saved" box only
  // for a save by the user); a new record takes its id first (a failed save uses it up). False
  // when nothing was written.
  bool SaveRecord(const std::string& bytes, SaveKind kind);
  // "∽" and Ctrl+S: saves, then gives the focus back to the field the user was typing in.
  void SaveByUser();
  // Before the record on screen is left: its unsaved changes are saved, or asked about when the
  // panel asks (是 saves, 否 drops them). False when they are still on screen and must stay
  // there: the user chose 取消, or the save failed (and was reported).
  bool KeepEdits(SaveKind kind);
  // Asks, then deletes the file of the current id; the record stays on screen, and leaving it
  // later does not write the file again.
  void DeleteRecord();
  // "⊙": keeps the changes, then an empty screen for a new record.
  void StartNew();
  // Keeps the changes, then shows the nearest record before (step -1) or after (step +1) the
  // current one that ShowRecord takes; past the last record comes a new one. When there is none,
  // the current id stays with the record on screen, so that a save never writes it into another
  // record's file.
  void Browse(int step);
  // The screen holds what the record's file holds (it was loaded, saved or newly started).
  void MarkSaved();
  // Whether the screen differs from what was loaded or last saved.
  bool Unsaved() const { return ScreenRecord() != savedRecord_; }
  const std::string& SavedRecord() const { return savedRecord_; }
  // After the user changed a field: the save button shows whether changes are unsaved.
  void ShowUnsavedMark();
  // The field the focus goes back to after a save.
  void SetTextBox(int id) { textBox_ = id; }
  // Shows the record `id` when its file is one the panel takes; false leaves the screen as it is.
  virtual bool ShowRecord(long long id) = 0;
  // Empties the screen for a new record (and calls StartNewRecord).
  virtual void NewRecord() = 0;
  // Writes what the screen holds into the file of the current id (SaveRecord); false when
  // nothing was written.
  virtual bool SaveScreen(SaveKind kind) = 0;
  // What the screen holds, in a form that is equal exactly when the record saved would be the
  // same (what a save adds by itself, such as the time, left out).
  virtual std::string ScreenRecord() const = 0;

  std::string PathOf(long long id) const;
  // Record `id`, which ShowRecord took, is on screen.
  void Shown(long long id);
  void ShowId();

  const svc::Services& services_;
  long long currentId_ = 0;
  long long nextId_ = 0;        // the id the next new record receives; kLastId + 1: none is left
  long long storedNextId_ = 0;  // the counter as the file holds it

 private:
  const RecordFiles& files_;
  std::string savedRecord_;  // ScreenRecord() as loaded or last saved
  bool markShown_ = false;
  int textBox_;
};

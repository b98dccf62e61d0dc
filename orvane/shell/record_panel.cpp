#include "orvane/shell/record_panel.h"

#include <algorithm>

#include "config/config_file.h"
#include "files/files.h"
#include "orvane/orvane_texts.h"
#include "ui/unsaved.h"

namespace {
constexpr int kCtrlS = 0x13;  // the character Ctrl+S types
}  // namespace

CRecordPanel::CRecordPanel(int templateId, CShellBar& bar, const svc::Services& services,
                           const RecordFiles& files)
    : CPanel(templateId, bar, services), services_(services), files_(files), textBox_(files.textBox) {}

std::string CRecordPanel::PathOf(long long id) const { return RecordFilePath(files_.names, id); }

void CRecordPanel::LoadCounter() {
  CConfigFile config;
  config.Open(kSetsPath);
  const int stored = config.GetInt(files_.counter.section, files_.counter.key, 0);
  config.Close();
  storedNextId_ = stored;
  const std::vector<long long> onDisk = RecordIdsOnDisk(files_.names);
  const long long aboveDisk = onDisk.empty() ? 0 : onDisk.back() + 1;
  nextId_ = std::min(std::max<long long>(stored, aboveDisk), kLastId + 1);
  currentId_ = nextId_;
}

void CRecordPanel::OnClose() {
  if (storedNextId_ < nextId_) {
    CConfigFile config;
    config.Open(kSetsPath);
    // The key may be missing (Set adds none): the ids on disk then carry the count to the next start.
    if (config.Set(files_.counter.section, files_.counter.key, std::to_string(nextId_)) == 1) {
      if (config.Save() == 1)
        storedNextId_ = nextId_;
      else
        Message(texts::CounterNotStored(kSetsPath), texts::kProgramCaption, svc::kMbIconWarning);
    }
    config.Close();
  }
  CPanel::OnClose();
}

void CRecordPanel::StartNewRecord() {
  currentId_ = nextId_;
  ShowId();
  MarkSaved();
}

void CRecordPanel::Shown(long long id) {
  currentId_ = id;
  ShowId();
  MarkSaved();
}

void CRecordPanel::MarkSaved() {
  savedRecord_ = ScreenRecord();
  markShown_ = true;  // so that the button is set whatever it showed
  ShowUnsavedMark();
}

void CRecordPanel::ShowUnsavedMark() {
  const bool unsaved = Unsaved();
  if (unsaved == markShown_) return;
  markShown_ = unsaved;
  Wnd().SetItemText(files_.saveButton, ui::WithUnsavedMark(texts::kRecordSave, unsaved));
}

bool CRecordPanel::KeepEdits(SaveKind kind) {
  if (!Unsaved()) return true;
  if (files_.askAbout && kind != SaveKind::kUnattended) {
    const int answer =
        Message(ui::SaveChangesQuestion(files_.askAbout), texts::kProgramCaption, ui::kSaveChangesStyle);
    if (answer == svc::kIdNo) return true;
    if (answer != svc::kIdYes) return false;
  }
  return SaveScreen(kind);
}

bool CRecordPanel::KeepEditsForExit(bool mayAsk) {
  return KeepEdits(mayAsk ? SaveKind::kOnLeaving : SaveKind::kUnattended);
}

void CRecordPanel::SaveByUser() {
  SaveScreen(SaveKind::kByUser);
  Wnd().FocusItem(textBox_);
}

bool CRecordPanel::OnKeyBeforeDispatch(int key, bool isCharacter) {
  if (!isCharacter || key != kCtrlS) return false;
  SaveByUser();
  return true;
}

void CRecordPanel::StartNew() {
  if (KeepEdits(SaveKind::kOnLeaving)) NewRecord();
}

bool CRecordPanel::SaveRecord(const std::string& bytes, SaveKind kind) {
  if (currentId_ > kLastId) {
    Message(texts::kNoIdLeft, texts::kProgramCaption, svc::kMbIconError);
    return false;
  }
  const std::string path = PathOf(currentId_);
  if (currentId_ == nextId_) ++nextId_;  // taken before the file is written: a failed save uses it up
  if (!files::WriteWhole(path, bytes)) {
    Message(texts::CantWrite(path), path, svc::kMbOk);
    return false;
  }
  // Before the box: an exit meanwhile finds nothing left to save.
  MarkSaved();
  if (kind == SaveKind::kByUser) Message(texts::Saved(path), texts::kSavedCaption, svc::kMbIconInformation);
  ShowId();
  return true;
}

void CRecordPanel::DeleteRecord() {
  const std::string path = PathOf(currentId_);
  if (Message(texts::AskDelete(path), texts::kAskDeleteCaption, svc::kMbYesNo | svc::kMbIconQuestion) !=
      svc::kIdYes)
    return;
  if (files::RemoveFile(path)) {
    MarkSaved();  // the user gave the record up: leaving it does not write it back
    Message(texts::Deleted(path), texts::kDeleteCaption, svc::kMbIconInformation);
  } else {
    Message(texts::DeleteFailed(path), texts::kDeleteCaption, svc::kMbIconInformation);
  }
}

bool CRecordPanel::ShowRecordFile(const std::string& file) {
  if (!KeepEdits(SaveKind::kOnLeaving)) return true;  // the record the user stays on is shown
  return ShowFile(file);
}

bool CRecordPanel::ShowFile(const std::string& file) {
  const long long id = RecordIdOfPath(file, files_.names);
  if (id < 0 || !ShowRecord(id)) return false;
  Shown(id);
  return true;
}

void CRecordPanel::Browse(int step) {
  if (nextId_ == 0 || !KeepEdits(SaveKind::kOnLeaving)) return;
  const long long last = nextId_ - 1;
  if (step > 0 && currentId_ >= last) {
    NewRecord();  // past the last record comes a new one
    return;
  }
  // Only ids with a file can show a record: the scan walks the folder's ids, not every number
  // in between, however far apart they are.
  const std::vector<long long> ids = RecordIdsOnDisk(files_.names);
  if (step < 0) {
    // From id 0, the scan finds id 0 again.
    const long long from = std::max(currentId_ - 1, 0LL);
    for (auto it = std::upper_bound(ids.begin(), ids.end(), from); it != ids.begin();) {
      --it;
      if (ShowRecord(*it)) {
        Shown(*it);
        return;
      }
    }
  } else {
    for (auto it = std::upper_bound(ids.begin(), ids.end(), currentId_); it != ids.end() && *it <= last;
         ++it) {
      if (ShowRecord(*it)) {
        Shown(*it);
        return;
      }
    }
  }
}

void CRecordPanel::ShowId() { Wnd().SetItemText(files_.idLabel, std::to_string(currentId_) + ":"); }

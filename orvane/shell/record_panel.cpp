#include "orvane/shell/record_panel.h"

#include <algorithm>

#include "config/config_file.h"
#include "files/files.h"
#include "orvane/orvane_texts.h"

CRecordPanel::CRecordPanel(int templateId, CShellBar& bar, const svc::Services& services,
                           const RecordFiles& files)
    : CPanel(templateId, bar, services), services_(services), files_(files) {}

std::string CRecordPanel::PathOf(long long id) const {
  return files_.names.folder + (files_.names.prefix + std::to_string(id)) + files_.names.suffix;
}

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
}

bool CRecordPanel::SaveRecord(const std::string& bytes) {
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
  Message(texts::Saved(path), texts::kSavedCaption, svc::kMbIconInformation);
  ShowId();
  return true;
}

void CRecordPanel::DeleteRecord() {
  const std::string path = PathOf(currentId_);
  if (Message(texts::AskDelete(path), texts::kAskDeleteCaption, svc::kMbYesNo | svc::kMbIconQuestion) !=
      svc::kIdYes)
    return;
  if (files::RemoveFile(path))
    Message(texts::Deleted(path), texts::kDeleteCaption, svc::kMbIconInformation);
  else
    Message(texts::DeleteFailed(path), texts::kDeleteCaption, svc::kMbIconInformation);
}

bool CRecordPanel::ShowRecordFile(const std::string& file) {
  const long long id = RecordIdOfPath(file, files_.names);
  if (id < 0 || !ShowRecord(id)) return false;
  currentId_ = id;
  ShowId();
  return true;
}

void CRecordPanel::Browse(int step) {
  if (nextId_ == 0) return;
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
        currentId_ = *it;
        ShowId();
        return;
      }
    }
  } else {
    for (auto it = std::upper_bound(ids.begin(), ids.end(), currentId_); it != ids.end() && *it <= last;
         ++it) {
      if (ShowRecord(*it)) {
        currentId_ = *it;
        ShowId();
        return;
      }
    }
  }
}

void CRecordPanel::ShowId() { Wnd().SetItemText(files_.idLabel, std::to_string(currentId_) + ":"); }

/*
 * Runs the backup and restore commands from the first dialog to the last message. Both pass
 * MayStart, hold busy_ until they return, and give the long work to RunWithProgress as a job whose
 * outcome comes back through captured locals. Restore goes in a fixed order: check the archive,
 * ask, close the panels, write an undo copy, and only then replace data. StopForExit can come in
 * the middle of this, so stopped_ is tested again after each job, before its outcome is read or a
 * message shown.
 */
#include "orvane/backup/backup_commands.h"

#include <cstdio>
#include <vector>

#include "files/files.h"
#include "orvane/backup/backup_folder.h"
#include "orvane/backup/backup_places.h"
#include "orvane/backup/backup_writer.h"
#include "orvane/backup/progress_dlg.h"
#include "orvane/backup/restore.h"
#include "orvane/orvane_texts.h"
#include "text/utf8.h"

namespace {

// `pattern` with each "%s" or "%d" replaced by the next of `values`, in order.
std::string Fill(const char* pattern, const std::vector<std::string>& values) {
  // The pattern is walked once and inserted values are not scanned again, so a path that itself
  // contains "%s" stays as it is. Once the values are used up, further placeholders are copied
  // literally. "%d" also takes a string: numbers are converted by the caller.
  std::string out;
  size_t next = 0;
  for (const char* p = pattern; *p; ++p) {
    if (p[0] == '%' && (p[1] == 's' || p[1] == 'd') && next < values.size()) {
      out += values[next++];
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

// The order is part of the contract: Fill goes by position, so the message texts must name notes,
// contacts, cards and libraries in this order.
std::vector<std::string> Counted(const backup::Contents& c) {
  return {std::to_string(c.notes), std::to_string(c.contacts), std::to_string(c.cards),
          std::to_string(c.libraries)};
}

// "YYYYMMDD-HHMM", with the seconds when `seconds`.
std::string Stamp(const svc::LocalTime& t, bool seconds) {
  // 5 March 2024, 09:07:02 gives "20240305-0907", or "20240305-090702" with seconds. The zero
  // padding keeps the width fixed; backup_folder.cpp recognises files by these two layouts, so
  // both places must change together.
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
  std::string stamp = text;
  if (seconds) {
    std::snprintf(text, sizeof text, "%02d", t.second);
    stamp += text;
  }
  return stamp;
}

// An entry's name as the user can read it: from UTF-8 when it is, else the bytes as they are.
std::string Readable(const std::string& name) {
  std::string text;
  return gbk::FromUtf8(name, text) ? text : name;
}

// A size as the user reads it, in MB.
std::string Megabytes(std::uint64_t bytes) {
  // Counts in units of 1 << 20 bytes: 1,572,864 bytes read "1.5 MB".
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
  return text;
}

// Why a checked archive is not restored.
std::string RefusalText(backup::Refusal refusal, const backup::CheckedArchive& checked, std::uint64_t freeSpace) {
  // A refused entry name is as the archive holds it; the other names are paths of ours.
  const std::string name = refusal == backup::Refusal::kUnsafeName ? Readable(checked.badName) : checked.badName;
  // Most texts take the one offending name; a case collision takes both names, and lack of space
  // takes the needed size before the free one. A refusal without a case of its own is reported as
  // a damaged archive, by the archive's path.
  switch (refusal) {
    case backup::Refusal::kUnsafeName:
      return Fill(texts::kRestoreUnsafeName, {name});
    case backup::Refusal::kReservedName:
      return Fill(texts::kRestoreReservedName, {name});
    case backup::Refusal::kRepeatedName:
      return Fill(texts::kRestoreRepeatedName, {name});
    case backup::Refusal::kCaseCollision:
      return Fill(texts::kRestoreCaseCollision, {name, checked.otherName});
    case backup::Refusal::kProgramFile:
      return Fill(texts::kRestoreProgramFile, {name});
    case backup::Refusal::kNotOurPlace:
      return Fill(texts::kRestoreNotOurPlace, {name});
    case backup::Refusal::kLargerThanRecorded:
      return Fill(texts::kRestoreLargerThanRecorded, {name});
    case backup::Refusal::kPackedTooTight:
      return Fill(texts::kRestorePackedTooTight, {name});
    case backup::Refusal::kNoSpace:
      return Fill(texts::kRestoreNoSpace, {Megabytes(checked.needed), Megabytes(freeSpace)});
    case backup::Refusal::kNotOurs:
      return Fill(texts::kRestoreNotOurs, {checked.path});
    default:
      return Fill(texts::kRestoreDamaged, {checked.path});
  }
}

// Marks a command as running for as long as it lasts.
class BusyWhile {
 public:
  // Clearing the flag in the destructor covers every early return of the commands, which would
  // otherwise leave busy_ set and refuse all later ones.
  explicit BusyWhile(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyWhile() { busy_ = false; }
  BusyWhile(const BusyWhile&) = delete;
  BusyWhile& operator=(const BusyWhile&) = delete;

 private:
  bool& busy_;
};

}  // namespace

void BackupCommands::StopForExit() {
  // Set before the job is stopped, so that the command finds it set when its progress window
  // returns and ends silently.
  stopped_ = true;
  if (running_) running_->Stop();
}

bool BackupCommands::MayStart(svc::NativeWindow owner, const char* caption) {
  // Tested before busy_: while the program ends, a command is turned away without a message.
  if (stopped_) return false;
  if (busy_) {
    Message(owner, texts::kWorkRunning, caption, svc::kMbIconWarning);
    return false;
  }
  return true;
}

std::string BackupCommands::DocumentsFolder() const { return backup::BackupFolder(services_.shell); }

int BackupCommands::Message(svc::NativeWindow owner, const std::string& text, const char* caption,
                            unsigned style) {
  return services_.prompts.ShowMessage(owner, text, caption, style);
}

bool BackupCommands::RunWithProgress(svc::NativeWindow owner, const char* what,
                                     std::function<bool(backup::Progress&)> job) {
  if (stopped_) return false;
  CProgressDlg progress(what, std::move(job));
  // The pointer refers to a local, so it is set only while RunModal lasts and cleared before the
  // dialog is destroyed. StopForExit relies on null meaning that no job is on screen.
  running_ = &progress;
  modal_.RunModal(progress, owner);
  running_ = nullptr;
  return progress.Succeeded();
}

void BackupCommands::BackUp(svc::NativeWindow owner) {
  if (!MayStart(owner, texts::kBackupCaption)) return;
  const BusyWhile busy(busy_);
  backup::RemoveUnfinishedBackups(DocumentsFolder());
  // Taken once, before the dialog opens: the suggested name, the manifest and the archive then
  // carry the same time however long the user takes to choose.
  const svc::LocalTime now = services_.clock.Now();
  const std::string name = texts::kBackupNamePrefix + Stamp(now, false) + ".zip";
  std::string path;
  const std::string programFolder = files::CurrentDirectory();
  const bool chosen = services_.prompts.SaveAsIn(owner, texts::kBackupFilter, DocumentsFolder(), name, path);
  // The file dialogs may leave the current directory where the file was chosen; every place of
  // the data is named from the program folder.
  files::ChangeDirectory(programFolder);
  if (!chosen) return;
  backup::Manifest manifest;
  // The captures by reference hold because RunWithProgress returns only after the modal window has
  // ended; the manifest filled in here supplies the counts for the closing message.
  const bool written = RunWithProgress(owner, texts::kBackingUp, [&](backup::Progress& progress) {
    manifest = backup::Survey(backup::PlacesOfProgramFolder(), now);
    return backup::WriteBackup(path, manifest, now, progress);
  });
  if (stopped_) return;
  if (!written) {
    Message(owner, Fill(texts::kBackupFailed, {path}), texts::kBackupCaption, svc::kMbIconError);
    return;
  }
  std::vector<std::string> values = Counted(manifest.contents);
  // The path goes in front of the four counts, as the first placeholder of the text.
  values.insert(values.begin(), path);
  Message(owner, Fill(texts::kBackupDone, values), texts::kBackupCaption, svc::kMbIconInformation);
}

bool BackupCommands::Restore(svc::NativeWindow owner, const std::function<bool()>& closePanels) {
  if (!MayStart(owner, texts::kRestoreCaption)) return false;
  const BusyWhile busy(busy_);
  std::string path;
  const std::string programFolder = files::CurrentDirectory();
  const bool chosen = services_.prompts.OpenFile(owner, texts::kBackupFilter, ".zip", path);
  files::ChangeDirectory(programFolder);
  if (!chosen) return false;
  backup::CheckedArchive checked;
  backup::Refusal refusal = backup::Refusal::kNone;
  std::uint64_t freeSpace = 0;
  // When the free space cannot be read, the largest 64-bit value stands in, so that an unknown
  // figure is not taken for a full disk.
  if (!services_.shell.FreeSpace(programFolder, freeSpace)) freeSpace = ~std::uint64_t{0};
  // The result is not used, since `refusal` says more. If the program is already ending the job
  // does not run and `refusal` is still kNone, so stopped_ must be tested before it.
  RunWithProgress(owner, texts::kChecking, [&](backup::Progress& progress) {
    refusal = backup::CheckArchive(path, freeSpace, checked, progress);
    return refusal == backup::Refusal::kNone;
  });
  if (stopped_) return false;
  if (refusal != backup::Refusal::kNone) {
    Message(owner, RefusalText(refusal, checked, freeSpace), texts::kRestoreCaption, svc::kMbIconError);
    return false;
  }

  const svc::LocalTime now = services_.clock.Now();
  // The seconds in the stamp give two restores within one minute separate undo copies.
  const std::string undoPath = DocumentsFolder() + "\\" + texts::kUndoNamePrefix + Stamp(now, true) + ".zip";
  std::string placeList;
  for (const backup::Place& p : checked.manifest.places) placeList += p.path + "\n";
  // Seven values in the order of the question's placeholders: when the backup was made, the four
  // counts, the list of places, the undo path.
  std::vector<std::string> values = Counted(checked.contents);
  values.insert(values.begin(), checked.manifest.made);
  values.push_back(placeList);
  values.push_back(undoPath);
  std::string question = Fill(texts::kRestoreAsk, values);
  if (!checked.manifest.recorded) question += texts::kRestoreUnverified;
  // No is the default button, so pressing Enter by habit does not replace the data.
  if (Message(owner, question, texts::kRestoreCaption,
              svc::kMbYesNo | svc::kMbIconQuestion | svc::kMbDefaultSecond) != svc::kIdYes)
    return false;
  // Each place outside the program folder is confirmed on its own, by its full path.
  for (const std::string& place : checked.outsidePlaces)
    if (stopped_ || Message(owner, Fill(texts::kRestoreAskOutside, {place}), texts::kRestoreCaption,
                            svc::kMbYesNo | svc::kMbIconWarning | svc::kMbDefaultSecond) != svc::kIdYes)
      return false;
  if (stopped_) return false;  // the program began to end while the question was open
  // Comes after every question, so a refusal leaves the panels open, and before the undo copy, so
  // that what the panels save on closing is in it.
  if (!closePanels()) {
    Message(owner, texts::kPanelBusy, texts::kRestoreCaption, svc::kMbIconWarning);
    return false;
  }

  bool undoWritten = false;
  RunWithProgress(owner, texts::kRestoring, [&](backup::Progress& progress) {
    // The data in use is backed up first, so that this restore can be undone by another.
    undoWritten =
        backup::WriteBackup(undoPath, backup::Survey(backup::PlacesOfProgramFolder(), now), now, progress);
    // Without an undo copy nothing is restored. `refusal` is then kNone, which is why undoWritten
    // is tested first below.
    refusal = undoWritten ? backup::RestoreArchive(checked, progress) : backup::Refusal::kNone;
    return undoWritten && refusal == backup::Refusal::kNone;
  });
  if (stopped_) return false;
  if (!undoWritten) {
    Message(owner, Fill(texts::kUndoBackupFailed, {undoPath}), texts::kRestoreCaption, svc::kMbIconError);
    return false;
  }
  // Runs even when the restore failed, because the new undo copy exists by then and counts among
  // those kept.
  backup::KeepNewestUndoCopies(DocumentsFolder());
  if (refusal != backup::Refusal::kNone) {
    Message(owner,
            refusal == backup::Refusal::kSwapFailed ? texts::kRestoreSwapFailed : texts::kRestoreWriteFailed,
            texts::kRestoreCaption, svc::kMbIconError);
    return false;
  }
  Message(owner, texts::kRestoreDone, texts::kRestoreCaption, svc::kMbIconInformation);
  return true;
}

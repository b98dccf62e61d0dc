#pragma once
// The bar's menu commands 备份 and 恢复: the dialogs, the progress window and the messages
// around backup_writer and restore. One runs at a time; the progress window is the owner's, which
// is disabled meanwhile (the tray menu still reaches the owner: a second command is refused).
#include <functional>
#include <string>

#include "orvane/backup/progress.h"
#include "services/services.h"
#include "ui/dialog_windows.h"

class CProgressDlg;

class BackupCommands {
 public:
  BackupCommands(const svc::Services& services, ui::ModalRunner& modal)
      : services_(services), modal_(modal) {}

  // Asks where (the Documents folder, "Orvane备份-YYYYMMDD-HHMM.zip"), writes the archive and
  // says what it holds.
  void BackUp(svc::NativeWindow owner);
  // Asks for an archive, checks it whole, shows what it replaces and asks, backs the current data
  // up beside the chosen name's folder, then restores. `closePanels` runs before anything is
  // replaced (the panels save what they hold and go; false when one cannot go now). True when the
  // data was replaced: the program must start again to show it; false leaves the data as it was.
  // False too when the program began to end meanwhile.
  bool Restore(svc::NativeWindow owner, const std::function<bool()>& closePanels);

  // True from the start of 备份 or 恢复 to its end, its dialogs and messages included.
  bool Busy() const { return busy_; }
  // The program ends: the job running is asked to stop and waited for, leaving nothing half-made
  // (an archive being written is removed; a restore not yet swapped in leaves the data as it was,
  // one swapping finishes its few renames). The command then ends without a message, and no job
  // starts any more.
  void StopForExit();

 private:
  // False, with a message when another command runs, when this one may not start.
  bool MayStart(svc::NativeWindow owner, const char* caption);
  std::string DocumentsFolder() const;
  int Message(svc::NativeWindow owner, const std::string& text, const char* caption, unsigned style);
  // Runs `job` behind the progress window owned by `owner`; false when it failed or did not run.
  bool RunWithProgress(svc::NativeWindow owner, const char* what, std::function<bool(backup::Progress&)> job);

  const svc::Services& services_;
  ui::ModalRunner& modal_;
  bool busy_ = false;
  bool stopped_ = false;
  CProgressDlg* running_ = nullptr;  // the progress window on screen
};

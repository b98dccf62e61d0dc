#pragma once
// The bar's menu commands 备份 and 恢复: the dialogs, the progress window and the messages
// around backup_writer and restore.
#include <functional>
#include <string>

#include "orvane/backup/progress.h"
#include "services/services.h"
#include "ui/modal.h"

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
  bool Restore(svc::NativeWindow owner, const std::function<bool()>& closePanels);

 private:
  std::string DocumentsFolder() const;
  int Message(svc::NativeWindow owner, const std::string& text, const char* caption, unsigned style);
  bool RunWithProgress(const char* what, std::function<bool(backup::Progress&)> job);

  const svc::Services& services_;
  ui::ModalRunner& modal_;
};

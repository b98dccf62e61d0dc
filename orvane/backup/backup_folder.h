#pragma once
// The folder our backups go to (the Documents folder) and the files in it that are ours to tidy:
// the temporary file a killed backup leaves (".<archive>.zip.saving") and the undo copies made
// before each restore, of which the newest few are kept. Only names of exactly the shape the
// commands give ("Orvane备份-YYYYMMDD-HHMM.zip", "Orvane恢复前-YYYYMMDD-HHMMSS.zip") are touched.
#include <string>

#include "services/services.h"

namespace backup {

inline constexpr int kUndoCopiesKept = 5;

// The Documents folder, or the program folder when the system names none.
std::string BackupFolder(svc::Shell& shell);
// Removes the temporary files of backups and undo copies that did not finish.
void RemoveUnfinishedBackups(const std::string& folder);
// Removes all undo copies but the kUndoCopiesKept newest (by the time in their names).
void KeepNewestUndoCopies(const std::string& folder);

}  // namespace backup

/*
 * Finds the folder for backups and tidies it by file name alone. The folder may be the user's
 * Documents, so a file is removed only when its whole name has the shape of a generated one:
 * prefix, digit stamp and ending. BackUp clears unfinished archives before it starts, and Restore
 * thins out the undo copies after writing a new one.
 */
#include "orvane/backup/backup_folder.h"

#include <algorithm>
#include <vector>

#include "files/files.h"
#include "orvane/orvane_texts.h"

namespace backup {
namespace {

// Whether `name` is `prefix`, a stamp of digits in the layout of `stamp` ("-" where it has one),
// then `suffix`.
bool HasShape(const std::string& name, const std::string& prefix, const char* stamp, const std::string& suffix) {
  // The exact length is compared first; it keeps the suffix position and the stamp loop inside the
  // name. Digits are not checked as a date: "99999999-9999" fits too.
  const std::string layout = stamp;
  if (name.size() != prefix.size() + layout.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  for (size_t i = 0; i < layout.size(); ++i) {
    const char c = name[prefix.size() + i];
    if (layout[i] == '-' ? c != '-' : (c < '0' || c > '9')) return false;
  }
  return true;
}

// Each 0 stands for any digit; these are the layouts Stamp writes without and with seconds.
constexpr const char* kBackupStamp = "00000000-0000";
constexpr const char* kUndoStamp = "00000000-000000";

std::vector<std::string> FilesOf(const std::string& folder) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(folder + "\\", entries);
  std::vector<std::string> names;
  for (const files::FolderEntry& e : entries)
    if (!(e.attributes & files::kAttributeDirectory)) names.push_back(e.name);
  return names;
}

}  // namespace

std::string BackupFolder(svc::Shell& shell) {
  const std::string folder = shell.DocumentsFolder();
  // The fallback depends on the current directory at the time of the call, which file dialogs may
  // change.
  return folder.empty() ? files::CurrentDirectory() : folder;
}

void RemoveUnfinishedBackups(const std::string& folder) {
  const std::string backup = std::string(".") + texts::kBackupNamePrefix, undo = std::string(".") + texts::kUndoNamePrefix;
  for (const std::string& name : FilesOf(folder))
    if (HasShape(name, backup, kBackupStamp, ".zip.saving") || HasShape(name, undo, kUndoStamp, ".zip.saving"))
      files::RemoveFile(folder + "\\" + name);
}

void KeepNewestUndoCopies(const std::string& folder) {
  std::vector<std::string> copies;
  for (const std::string& name : FilesOf(folder))
    if (HasShape(name, texts::kUndoNamePrefix, kUndoStamp, ".zip")) copies.push_back(name);
  // The stamp runs from the year to the second: the names sort as the times do.
  std::sort(copies.begin(), copies.end());
  // Deletes from the oldest end. With 7 copies and a limit of 5, indexes 0 and 1 go. Adding to i
  // rather than subtracting from the unsigned size avoids a wrap when there are fewer copies than
  // the limit.
  for (size_t i = 0; i + kUndoCopiesKept < copies.size(); ++i) files::RemoveFile(folder + "\\" + copies[i]);
}

}  // namespace backup

// The folder the backups go to: what a killed backup left is removed, and of the undo copies made
// before restores the five newest stay. Nothing of any other name is touched.
#include "orvane/backup/backup_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

TEST(BackupFolder, OnlyTheTemporaryFilesOfOurBackupsAreRemoved) {
  const struct {
    const char* name;
    bool removed;
  } cases[] = {
      {".Orvane备份-20261215-1305.zip.saving", true},
      {".Orvane恢复前-20261215-130502.zip.saving", true},
      {".Orvane备份-20261215-1305.zip", false},        // not a temporary file
      {"Orvane备份-20261215-1305.zip.saving", false},   // no leading dot
      {".Orvane备份-2026121-1305.zip.saving", false},   // a digit short
      {".Orvane备份-20261215-130x.zip.saving", false},  // not a digit
      {".Orvane备份-20261215-130502.zip.saving", false},  // the undo copy's stamp on a backup
      {".Orvane恢复前-20261215-1305.zip.saving", false},  // the backup's stamp on an undo copy
      {".我的备份.zip.saving", false},                  // a name the user chose
      {".Orvane备份-20261215-1305.txt.saving", false},
  };
  TempDir dir;
  for (const auto& c : cases) dir.Write(c.name, "part of an archive");
  dir.Write("sub/.Orvane备份-20261215-1305.zip.saving", "in another folder");
  backup::RemoveUnfinishedBackups(dir.Path());
  for (const auto& c : cases)
    EXPECT_EQ(dir.Read(c.name), c.removed ? "<missing>" : "part of an archive") << c.name;
  EXPECT_EQ(dir.Read("sub/.Orvane备份-20261215-1305.zip.saving"), "in another folder");
}

TEST(BackupFolder, TheFiveNewestUndoCopiesStay) {
  const std::vector<std::string> undo = {
      "Orvane恢复前-20251231-235959.zip", "Orvane恢复前-20260101-000000.zip", "Orvane恢复前-20260101-000001.zip",
      "Orvane恢复前-20260615-120000.zip", "Orvane恢复前-20261215-130500.zip", "Orvane恢复前-20261215-130502.zip",
      "Orvane恢复前-20261216-080000.zip"};
  const std::vector<std::string> others = {"Orvane备份-20240101-0000.zip", "Orvane恢复前-2024.zip",
                                           "Orvane恢复前-20240101-000000.zip.bak", "我的.zip"};
  for (size_t present = 0; present <= undo.size(); ++present) {
    TempDir dir;
    for (size_t i = 0; i < present; ++i) dir.Write(undo[i], undo[i]);
    for (const std::string& name : others) dir.Write(name, name);
    backup::KeepNewestUndoCopies(dir.Path());
    for (size_t i = 0; i < present; ++i)
      EXPECT_EQ(dir.Read(undo[i]), i + backup::kUndoCopiesKept >= present ? undo[i] : "<missing>")
          << undo[i] << " of " << present;
    for (const std::string& name : others) EXPECT_EQ(dir.Read(name), name);
  }
}

}  // namespace

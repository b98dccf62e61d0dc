#pragma once
// Makes a backup archive of the given places: every folder and file, then the manifest with each
// file's size and SHA-256 as it was read.
// The archive is written under a temporary name, read back with every entry's CRC checked, and
// only then takes its name; on any failure the file at `archivePath` is as it was.
#include <string>
#include <vector>

#include "orvane/backup/backup_manifest.h"
#include "orvane/backup/progress.h"
#include "services/services.h"

namespace backup {

// The places that exist, with what they hold counted.
Manifest Survey(const std::vector<Place>& places, const svc::LocalTime& now);

// False when a file could not be read, the disk filled, the archive outgrew the format, did not
// read back right or the job was asked to stop. `progress` counts files.
bool WriteBackup(const std::string& archivePath, const Manifest& manifest, const svc::LocalTime& now,
                 Progress& progress);

}  // namespace backup

#include "orvane/backup/backup_writer.h"

#include <cstdio>

#include "archive/entry_names.h"
#include "archive/sha256.h"
#include "archive/zip_reader.h"
#include "archive/zip_writer.h"
#include "files/files.h"

namespace backup {
namespace {

struct Item {
  std::string source;  // where it lies now
  std::string stored;  // its path in the archive
  bool folder;
};

// Every folder and file below `source`, depth first; a save in progress (its temporary file) is
// not data yet.
void Walk(const std::string& source, const std::string& stored, std::vector<Item>& items) {
  items.push_back({source, stored, true});
  std::vector<files::FolderEntry> entries;
  files::ListFolder(source + "\\", entries);
  for (const files::FolderEntry& e : entries) {
    if (e.name == "." || e.name == ".." || files::IsSaveTemporary(e.name)) continue;
    if (e.attributes & files::kAttributeDirectory)
      Walk(source + "\\" + e.name, stored + "\\" + e.name, items);
    else
      items.push_back({source + "\\" + e.name, stored + "\\" + e.name, false});
  }
}

std::vector<Item> ItemsOf(const Manifest& manifest) {
  std::vector<Item> items;
  for (const Place& p : manifest.places) {
    if (p.folder)
      Walk(p.path, p.stored, items);
    else
      items.push_back({p.path, p.stored, false});
  }
  return items;
}

// A folder's name in the archive ends with '/'.
bool ArchiveName(const Item& item, std::string& name) {
  // A path that cannot become an entry name fails the whole backup instead of being left out
  // silently.
  if (!archive::NameOfPath(item.stored, name)) return false;
  if (item.folder) name += '/';
  return true;
}

std::string MadeAt(const svc::LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

}  // namespace

Manifest Survey(const std::vector<Place>& places, const svc::LocalTime& now) {
  Manifest m;
  m.made = MadeAt(now);
  for (const Place& p : places) {
    if (!files::Exists(p.path)) continue;
    m.places.push_back(p);
    if (p.library) ++m.contents.libraries;
    if (!p.folder) continue;
    std::vector<Item> items;
    Walk(p.path, p.stored, items);
    for (const Item& item : items)
      if (!item.folder) CountFile(p, item.stored, m.contents);
  }
  return m;
}

bool WriteBackup(const std::string& archivePath, const Manifest& manifest, const svc::LocalTime& now,
                 Progress& progress) {
  const std::vector<Item> items = ItemsOf(manifest);
  progress.total = items.size() + 1;
  files::StreamedSave save(archivePath);
  archive::ZipWriter zip(save, archive::DosTime(now.hour, now.minute, now.second),
                         archive::DosDate(now.year, now.month, now.day));
  // The manifest goes last, with every file as it was read: its size and digest.
  Manifest recorded = manifest;
  recorded.recorded = true;
  bool ok = true;
  for (const Item& item : items) {
    std::string name;
    ok = ok && ArchiveName(item, name);
    if (ok && item.folder) {
      ok = zip.AddFolder(name);
    } else if (ok) {
      FileRecord record{item.stored, 0, ""};
      archive::Sha256 hash;
      // Read on while the job may go on: a stop leaves at the next piece.
      const auto read = [&](std::string_view piece) {
        record.size += piece.size();
        hash.Add(piece);
        return !progress.Stopped();
      };
      ok = zip.AddFile(name, item.source, read);
      record.sha256 = hash.Hex();
      recorded.files.push_back(record);
    }
    ok = ok && progress.Add(1);
    if (!ok) break;
  }
  ok = ok && zip.AddBytes(kManifestName, FormatManifest(recorded)) && zip.Finish() && save.Finish();
  archive::ZipReader check;
  const auto goOn = [&progress](std::uint64_t) { return !progress.Stopped(); };
  ok = ok && check.Open(save.TempPath()) && check.Entries().size() == items.size() + 1 && check.CheckAll(goOn);
  check = archive::ZipReader();  // closed, so that the file can take its name
  ok = ok && save.Commit();
  if (ok) progress.Add(1);
  return ok;
}

}  // namespace backup

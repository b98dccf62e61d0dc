#include "orvane/backup/restore.h"

#include <memory>

#include "archive/entry_names.h"
#include "files/files.h"
#include "files/place_swap.h"
#include "text/gbk.h"

namespace backup {
namespace {

// The place that holds the archive's relative path `path`, or null.
const Place* PlaceOf(const Manifest& manifest, const std::string& path) {
  for (const Place& p : manifest.places) {
    if (path == p.stored) return &p;
    if (p.folder && path.size() > p.stored.size() && path.compare(0, p.stored.size(), p.stored) == 0 &&
        path[p.stored.size()] == '\\')
      return &p;
  }
  return nullptr;
}

// A name beside `path` in its folder: "." + its name + `suffix`, which the library scans and
// the record counters pass over.
std::string Beside(const std::string& path, const char* suffix) {
  const std::string name = LastPartOf(path);
  return path.substr(0, path.size() - name.size()) + "." + name + suffix;
}
std::string StagingOf(const Place& p) { return Beside(p.path, ".restoring"); }
std::string ReplacedOf(const Place& p) { return Beside(p.path, ".replaced"); }

// Makes every folder on the way to `path` (not `path` itself).
void MakeParents(const std::string& path) {
  for (size_t i = 1; i < path.size(); i += gbk::CharLength(path, i))
    if (path[i] == '\\' && gbk::CharLength(path, i) == 1 && path[i - 1] != ':')
      files::CreateFolder(path.substr(0, i));
}

bool UnpackEntry(archive::ZipReader& reader, const archive::ZipEntry& entry, const std::string& target,
                 Progress& progress) {
  MakeParents(target);
  if (entry.folder) return files::CreateFolder(target) || files::Exists(target);
  files::StreamedSave save(target);
  const auto sink = [&](const char* data, size_t size) { return progress.Add(size) && save.Write(data, size); };
  return reader.Extract(entry, sink) && save.Finish() && save.Commit();
}

bool Unpack(const CheckedArchive& checked, Progress& progress) {
  archive::ZipReader reader;
  if (!reader.Open(checked.path)) return false;
  for (const Place& p : checked.manifest.places) {
    files::RemoveAny(StagingOf(p));  // left by a restore that did not end
    MakeParents(StagingOf(p));
    if (p.folder && !files::CreateFolder(StagingOf(p))) return false;
  }
  for (size_t i = 0; i < checked.entries.size(); ++i) {
    const Place* p = PlaceOf(checked.manifest, checked.entryPaths[i]);
    if (!p) continue;  // the manifest itself
    const std::string target = StagingOf(*p) + checked.entryPaths[i].substr(p->stored.size());
    if (!UnpackEntry(reader, checked.entries[i], target, progress)) return false;
  }
  return true;
}

// Swaps the unpacked places in, through the journal that lets a start after a kill finish it.
bool SwapIn(const std::vector<Place>& places) {
  std::vector<files::SwapPlace> swapped;
  for (const Place& p : places) swapped.push_back({p.path, StagingOf(p), ReplacedOf(p)});
  return files::SwapPlaces(swapped);
}

}  // namespace

Refusal CheckArchive(const std::string& archivePath, CheckedArchive& checked, Progress& progress) {
  checked = CheckedArchive{};
  checked.path = archivePath;
  archive::ZipReader reader;
  if (!reader.Open(archivePath)) return Refusal::kDamaged;
  checked.entries = reader.Entries();
  std::uint64_t total = 0;
  for (const archive::ZipEntry& e : checked.entries) total += e.size;
  progress.total = total;
  const archive::ZipEntry* manifestEntry = nullptr;
  for (const archive::ZipEntry& e : checked.entries) {
    std::string path;
    if (!archive::PathOfEntry(e, path)) {
      checked.badName = e.name;
      return Refusal::kUnsafeName;
    }
    if (path == kManifestName && !e.folder) manifestEntry = &e;
    checked.entryPaths.push_back(path);
  }
  if (!reader.CheckAll([&progress](std::uint64_t n) { return progress.Add(n); }))
    return progress.Stopped() ? Refusal::kStopped : Refusal::kDamaged;
  std::string text;
  if (!manifestEntry || manifestEntry->size > 1 << 20 ||
      !reader.Extract(*manifestEntry, [&text](const char* d, size_t n) { return text.append(d, n), true; }) ||
      !ParseManifest(text, checked.manifest))
    return Refusal::kNotOurs;
  for (size_t i = 0; i < checked.entries.size(); ++i) {
    const std::string& path = checked.entryPaths[i];
    const Place* p = PlaceOf(checked.manifest, path);
    if (path == kManifestName) continue;
    // A file where its place is a folder, or the other way round, is not what we wrote.
    if (!p || (path == p->stored && p->folder != checked.entries[i].folder)) return Refusal::kNotOurs;
  }
  // Each place comes with its own entry: a place left out would be swapped for nothing.
  for (const Place& p : checked.manifest.places) {
    bool found = false;
    for (const std::string& path : checked.entryPaths) found = found || path == p.stored;
    if (!found) return Refusal::kNotOurs;
  }
  return Refusal::kNone;
}

Refusal RestoreArchive(const CheckedArchive& checked, Progress& progress) {
  progress.done = 0;
  std::uint64_t total = 0;
  for (const archive::ZipEntry& e : checked.entries) total += e.size;
  progress.total = total;
  const std::vector<Place>& places = checked.manifest.places;
  if (!Unpack(checked, progress) || progress.Stopped()) {
    for (const Place& p : places) files::RemoveAny(StagingOf(p));
    return progress.Stopped() ? Refusal::kStopped : Refusal::kWriteFailed;
  }
  return SwapIn(places) ? Refusal::kNone : Refusal::kSwapFailed;
}

}  // namespace backup

#include "orvane/backup/restore.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include "archive/entry_names.h"
#include "archive/sha256.h"
#include "files/file_names.h"
#include "files/files.h"
#include "files/place_swap.h"
#include "library/folder_paths.h"
#include "library/library_layout.h"
#include "library/list_keys.h"
#include "text/gbk.h"

namespace backup {
namespace {

constexpr std::uint64_t kLongestList = 1 << 20;  // the manifest and the lists read from an archive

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
  const std::string name = library::LastPartOf(path);
  return path.substr(0, path.size() - name.size()) + "." + name + suffix;
}
std::string StagingOf(const Place& p) { return Beside(p.path, ".restoring"); }
std::string ReplacedOf(const Place& p) { return Beside(p.path, ".replaced"); }

// `path` as Windows compares names, in lower case: ASCII letters, and the full-width Latin, the
// Greek and the Cyrillic letters of GBK.
std::string CaseFolded(const std::string& path) {
  std::string out = library::LowerCase(path);
  for (size_t i = 0; i < out.size(); i += gbk::CharLength(out, i)) {
    if (gbk::CharLength(out, i) != 2) continue;
    const unsigned char lead = static_cast<unsigned char>(out[i]), trail = static_cast<unsigned char>(out[i + 1]);
    if ((lead == 0xA3 && trail >= 0xC1 && trail <= 0xDA) || (lead == 0xA6 && trail >= 0xA1 && trail <= 0xB8))
      out[i + 1] = static_cast<char>(trail + 0x20);
    else if (lead == 0xA7 && trail >= 0xA1 && trail <= 0xC1)
      out[i + 1] = static_cast<char>(trail + 0x30);
  }
  return out;
}

// The text of the small file at the archive path `path`: kNotOurs when there is none or it is
// too big for a list, kDamaged when it does not read.
Refusal ReadSmall(archive::ZipReader& reader, const CheckedArchive& checked, const std::string& path,
                  std::string& text) {
  text.clear();
  for (size_t i = 0; i < checked.entries.size(); ++i) {
    const archive::ZipEntry& e = checked.entries[i];
    if (checked.entryPaths[i] != path || e.folder) continue;
    if (e.size > kLongestList) return Refusal::kNotOurs;
    const auto append = [&text](const char* d, size_t n) { return text.append(d, n), true; };
    return reader.Extract(e, append) ? Refusal::kNone : Refusal::kDamaged;
  }
  return Refusal::kNotOurs;
}

// What the archive registers: the libraries and Jotline's output that come back with it.
// kDamaged when a list is there but does not read.
Refusal RegisteredIn(archive::ZipReader& reader, const CheckedArchive& checked, RegisteredPlaces& registered) {
  std::string text;
  Refusal read = ReadSmall(reader, checked, library::kRegistryFile, text);
  if (read == Refusal::kDamaged) return read;
  if (read == Refusal::kNone) {
    std::map<std::string, std::string> values = KeyValues(text);
    const int count = std::atoi(values["count"].c_str());
    for (int i = 0; i < count && i < library::kMaxLibraries; ++i)
      registered.libraries.push_back(values[library::PathKey(i)]);
  }
  read = ReadSmall(reader, checked, kJotlineConfig, text);
  if (read == Refusal::kDamaged) return read;
  if (read == Refusal::kNone) registered.jotlineOutput = KeyValues(text)["outputfile"];
  return Refusal::kNone;
}

// Makes every folder on the way to `path` (not `path` itself).
void MakeParents(const std::string& path) {
  for (size_t i = 1; i < path.size(); i += gbk::CharLength(path, i))
    if (path[i] == '\\' && gbk::CharLength(path, i) == 1 && path[i - 1] != ':')
      files::CreateFolder(path.substr(0, i));
}

// Unpacks one entry to `target`; a file is kept only when its bytes have the recorded `digest`
// (when there is one), so an archive changed since its check is caught here too.
bool UnpackEntry(archive::ZipReader& reader, const archive::ZipEntry& entry, const std::string& digest,
                 const std::string& target, Progress& progress) {
  MakeParents(target);
  if (entry.folder) return files::CreateFolder(target) || files::Exists(target);
  files::StreamedSave save(target);
  archive::Sha256 hash;
  const auto sink = [&](const char* data, size_t size) {
    hash.Add(std::string_view(data, size));
    return progress.Add(size) && save.Write(data, size);
  };
  return reader.Extract(entry, sink) && (digest.empty() || hash.Hex() == digest) && save.Finish() &&
         save.Commit();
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
    if (!UnpackEntry(reader, checked.entries[i], checked.digests[i], target, progress)) return false;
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

Refusal CheckArchive(const std::string& archivePath, std::uint64_t freeSpace, CheckedArchive& checked,
                     Progress& progress) {
  checked = CheckedArchive{};
  checked.path = archivePath;
  archive::ZipReader reader;
  if (!reader.Open(archivePath)) return Refusal::kDamaged;
  checked.entries = reader.Entries();
  const auto refuse = [&checked](Refusal r, const std::string& name, const std::string& other = "") {
    checked.badName = name;
    checked.otherName = other;
    return r;
  };
  std::map<std::string, std::string> seen;  // by the name folded to lower case
  for (const archive::ZipEntry& e : checked.entries) {
    std::string path;
    if (!archive::PathOfEntry(e, path)) return refuse(Refusal::kUnsafeName, e.name);
    for (const std::string& part : library::PartsOf(path)) {
      const files::NameFault fault = files::CheckName(part);
      if (fault.kind == files::NameFault::kDeviceName) return refuse(Refusal::kReservedName, path);
      if (fault.kind != files::NameFault::kNone) return refuse(Refusal::kUnsafeName, path);
    }
    const auto [at, added] = seen.emplace(CaseFolded(path), path);
    if (!added)
      return at->second == path ? refuse(Refusal::kRepeatedName, path)
                                : refuse(Refusal::kCaseCollision, at->second, path);
    checked.entryPaths.push_back(path);
  }

  std::string text;
  const Refusal manifestRead = ReadSmall(reader, checked, kManifestName, text);
  if (manifestRead != Refusal::kNone) return manifestRead;
  if (!ParseManifest(text, checked.manifest)) return Refusal::kNotOurs;
  Manifest& manifest = checked.manifest;
  RegisteredPlaces registered;
  if (RegisteredIn(reader, checked, registered) != Refusal::kNone) return Refusal::kDamaged;
  const std::string programFolder = files::CurrentDirectory();
  for (Place& p : manifest.places) {
    std::string offending;
    switch (JudgePlace(p, manifest.places, registered, programFolder, offending)) {
      case PlaceVerdict::kRestore:
        break;
      case PlaceVerdict::kAskFirst:
        checked.outsidePlaces.push_back(FullPathOf(p.path, programFolder));
        break;
      case PlaceVerdict::kProgramFile:
        return refuse(Refusal::kProgramFile, FullPathOf(offending, programFolder));
      case PlaceVerdict::kNotOurs:
        return refuse(Refusal::kNotOurPlace, FullPathOf(p.path, programFolder));
    }
  }
  for (size_t i = 0; i < checked.entries.size(); ++i) {
    const std::string& path = checked.entryPaths[i];
    const Place* p = PlaceOf(manifest, path);
    if (path == kManifestName) continue;
    // A file where its place is a folder, or the other way round, is not what we wrote.
    if (!p || (path == p->stored && p->folder != checked.entries[i].folder)) return Refusal::kNotOurs;
  }
  // Each place comes with its own entry: a place left out would be swapped for nothing.
  for (const Place& p : manifest.places) {
    bool found = false;
    for (const std::string& path : checked.entryPaths) found = found || path == p.stored;
    if (!found) return Refusal::kNotOurs;
  }

  // Sizes, before a byte is unpacked: as recorded, packed as real data packs, and room for them.
  std::map<std::string, const FileRecord*> records;
  for (const FileRecord& f : manifest.files)
    if (!records.emplace(f.stored, &f).second) return Refusal::kNotOurs;
  checked.digests.resize(checked.entries.size());
  size_t recordedFiles = 0;
  for (size_t i = 0; i < checked.entries.size(); ++i) {
    const archive::ZipEntry& e = checked.entries[i];
    const std::string& path = checked.entryPaths[i];
    if (e.folder || path == kManifestName) continue;
    if (manifest.recorded) {
      const auto record = records.find(path);
      if (record == records.end()) return Refusal::kNotOurs;
      if (e.size > record->second->size) return refuse(Refusal::kLargerThanRecorded, path);
      if (e.size < record->second->size) return refuse(Refusal::kDamaged, path);
      checked.digests[i] = record->second->sha256;
      ++recordedFiles;
    }
    if (e.size > kTightlyPackedFloor && e.size / kMostPacked > e.packedSize)
      return refuse(Refusal::kPackedTooTight, path);
    checked.needed += e.size;
  }
  if (recordedFiles != manifest.files.size()) return Refusal::kNotOurs;
  if (checked.needed > freeSpace) return Refusal::kNoSpace;

  progress.total = checked.needed;
  for (size_t i = 0; i < checked.entries.size(); ++i) {
    archive::Sha256 hash;
    const auto read = [&](const char* data, size_t size) {
      hash.Add(std::string_view(data, size));
      return progress.Add(size);
    };
    if (!reader.Extract(checked.entries[i], read))
      return progress.Stopped() ? Refusal::kStopped : refuse(Refusal::kDamaged, checked.entryPaths[i]);
    if (!checked.digests[i].empty() && hash.Hex() != checked.digests[i])
      return refuse(Refusal::kDamaged, checked.entryPaths[i]);
  }
  for (size_t i = 0; i < checked.entries.size(); ++i) {
    const Place* p = PlaceOf(manifest, checked.entryPaths[i]);
    if (p && !checked.entries[i].folder) CountFile(*p, checked.entryPaths[i], checked.contents);
  }
  for (const Place& p : manifest.places) checked.contents.libraries += p.library ? 1 : 0;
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

/*
 * Turns a Manifest into key=value text and back, and tallies the files of a place by kind.
 * FormatManifest writes the single values first, then places and file records numbered from 0.
 * ParseManifest looks the same keys up in the map that KeyValues builds, so the lines need not
 * stand in the written order. It gives up at the first place or record that breaks a rule, and
 * CheckArchive judges the places only after it has accepted the text.
 */
#include "orvane/backup/backup_manifest.h"

#include <map>

#include "files/files.h"
#include "library/folder_paths.h"
#include "library/recognition.h"
#include "records/record_ids.h"

namespace backup {
namespace {

constexpr const char* kFormat = "Orvane backup 1";

std::string Indexed(const char* key, size_t i) { return key + std::to_string(i); }

// Nine digits at most, so the largest value, 999999999, fits an int without overflow. A sign, a
// space or an empty value fails, and `out` is then left as it was.
bool ReadInt(const std::map<std::string, std::string>& values, const std::string& key, int& out) {
  const auto it = values.find(key);
  if (it == values.end() || it->second.empty() || it->second.size() > 9) return false;
  int v = 0;
  for (const char c : it->second) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// A size in bytes: at most 12 digits, far beyond what the format holds.
bool ReadSize(const std::map<std::string, std::string>& values, const std::string& key, std::uint64_t& out) {
  const auto it = values.find(key);
  if (it == values.end() || it->second.empty() || it->second.size() > 12) return false;
  std::uint64_t v = 0;
  for (const char c : it->second) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  out = v;
  return true;
}

// Upper-case digits are refused because a restore compares the digest as text with Sha256::Hex().
bool IsDigest(const std::string& text) {
  if (text.size() != 64) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

// A card is told by its last name part and only within a library; notes and contacts are told by
// the whole stored path. The caller gives no attributes, so those of an ordinary file are passed.
void CountFile(const Place& place, const std::string& stored, Contents& contents) {
  if (place.library &&
      library::ClassifyLibraryEntry(library::LastPartOf(stored), files::kAttributeArchive) == library::EntryKind::kCard)
    ++contents.cards;
  else if (RecordIdOfPath(stored, kNoteFiles) >= 0)
    ++contents.notes;
  else if (RecordIdOfPath(stored, kContactFiles) >= 0)
    ++contents.contacts;
}

std::string FormatManifest(const Manifest& m) {
  std::string out = std::string("format=") + kFormat + "\r\n";
  const auto line = [&out](const std::string& key, const std::string& value) {
    out += key + "=" + value + "\r\n";
  };
  line("made", m.made);
  line("notes", std::to_string(m.contents.notes));
  line("contacts", std::to_string(m.contents.contacts));
  line("cards", std::to_string(m.contents.cards));
  line("libraries", std::to_string(m.contents.libraries));
  line("count", std::to_string(m.places.size()));
  for (size_t i = 0; i < m.places.size(); ++i) {
    line(Indexed("path", i), m.places[i].path);
    line(Indexed("stored", i), m.places[i].stored);
    line(Indexed("kind", i), m.places[i].folder ? "folder" : "file");
  }
  line("files", std::to_string(m.files.size()));
  for (size_t i = 0; i < m.files.size(); ++i) {
    line(Indexed("file", i), m.files[i].stored);
    line(Indexed("size", i), std::to_string(m.files[i].size));
    // The underscore keeps the index apart from the 256: sha256_0, not sha2560.
    line(Indexed("sha256_", i), m.files[i].sha256);
  }
  return out;
}

std::map<std::string, std::string> KeyValues(const std::string& text) {
  std::map<std::string, std::string> values;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string row = text.substr(start, end - start);
    if (!row.empty() && row.back() == '\r') row.pop_back();
    start = end + 1;
    // Only the first '=' splits, so a path that contains one stays whole: "path0=a=b" gives the
    // value "a=b".
    const size_t eq = row.find('=');
    if (eq != std::string::npos) values.emplace(row.substr(0, eq), row.substr(eq + 1));
  }
  return values;
}

bool ParseManifest(const std::string& text, Manifest& m) {
  std::map<std::string, std::string> values = KeyValues(text);
  const bool format = values["format"] == kFormat;
  int count = 0;
  if (!format || !ReadInt(values, "count", count)) return false;
  m = Manifest{};
  m.made = values["made"];
  // These four may be missing: ReadInt then leaves the 0 of the fresh Manifest, and parsing goes
  // on.
  ReadInt(values, "notes", m.contents.notes);
  ReadInt(values, "contacts", m.contents.contacts);
  ReadInt(values, "cards", m.contents.cards);
  ReadInt(values, "libraries", m.contents.libraries);
  // A count larger than the list ends at the first missing index, since values[] yields an empty
  // path there and the place is refused.
  for (int i = 0; i < count; ++i) {
    Place p;
    p.path = values[Indexed("path", i)];
    p.stored = values[Indexed("stored", i)];
    const std::string kind = values[Indexed("kind", i)];
    p.folder = kind == "folder";
    if (p.path.empty() || !IsInsideRelative(p.stored) || (kind != "folder" && kind != "file")) return false;
    // A place inside the program folder is restored where it is stored; only places outside
    // may go elsewhere, and they are stored below the folder kept for them.
    if (IsInsideRelative(p.path) ? p.path != p.stored
                                 : p.stored.rfind(std::string(kOutsideFolder) + "\\", 0) != 0)
      return false;
    m.places.push_back(p);
  }
  int files = 0;
  // The presence of the line decides, not its number: files=0 still counts as recorded, and
  // CheckArchive then refuses an archive holding a file without a record.
  m.recorded = values.count("files") != 0;
  if (m.recorded && !ReadInt(values, "files", files)) return false;
  for (int i = 0; i < files; ++i) {
    FileRecord f;
    f.stored = values[Indexed("file", i)];
    f.sha256 = values[Indexed("sha256_", i)];
    if (!IsInsideRelative(f.stored) || !ReadSize(values, Indexed("size", i), f.size) || !IsDigest(f.sha256))
      return false;
    m.files.push_back(f);
  }
  return true;
}

}  // namespace backup

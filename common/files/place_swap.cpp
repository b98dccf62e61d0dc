#include "files/place_swap.h"

#include <cstdint>

#include "config/config_file.h"
#include "files/file_steps.h"
#include "files/files.h"
#include "library/folder_paths.h"

namespace files {
namespace {

int g_stopAfter = -1;
int g_steps = 0;

// Counts a step done; false when the swap must stop dead here (tests only).
bool StepDone() { return ++g_steps != g_stopAfter; }

// What a copy holds: its folders and files, and the files' bytes.
struct Measure {
  std::uint64_t items = 0, bytes = 0;
  bool operator==(const Measure& o) const { return items == o.items && bytes == o.bytes; }
};

void MeasureInto(const std::string& path, Measure& m) {
  std::vector<FolderEntry> entries;
  if (ListFolder(path + "\\", entries, ListTimes::kYes)) {
    ++m.items;
    for (const FolderEntry& e : entries) {
      if (e.name == "." || e.name == "..") continue;
      if (e.attributes & kAttributeDirectory) {
        MeasureInto(path + "\\" + e.name, m);
      } else {
        ++m.items;
        m.bytes += e.size;
      }
    }
    return;
  }
  const File f = OpenForRead(path);
  if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return;
  ++m.items;
  m.bytes += static_cast<std::uint64_t>(std::ftell(f.get()));
}

Measure MeasureOf(const std::string& path) {
  Measure m;
  MeasureInto(path, m);
  return m;
}

enum class Way { kSwapping, kForward, kBack };

struct Entry {
  SwapPlace place;
  bool hadOld = false;
  Measure staged;  // what the staged copy held when the swap began
};

struct Journal {
  Way way = Way::kSwapping;
  std::vector<Entry> entries;
};

constexpr const char* kFormat = "Orvane swap 1";
const char* const kWayNames[] = {"swapping", "forward", "back"};

std::string Indexed(const char* key, size_t i) { return key + std::to_string(i); }

std::string FormatJournal(const Journal& j) {
  std::string out;
  const auto line = [&out](const std::string& key, const std::string& value) {
    out += key + "=" + value + "\r\n";
  };
  line("format", kFormat);
  line("way", kWayNames[static_cast<int>(j.way)]);
  line("count", std::to_string(j.entries.size()));
  for (size_t i = 0; i < j.entries.size(); ++i) {
    const Entry& e = j.entries[i];
    line(Indexed("path", i), e.place.path);
    line(Indexed("staged", i), e.place.staged);
    line(Indexed("hidden", i), e.place.hidden);
    line(Indexed("old", i), e.hadOld ? "1" : "0");
    line(Indexed("items", i), std::to_string(e.staged.items));
    line(Indexed("bytes", i), std::to_string(e.staged.bytes));
  }
  return out;
}

bool ReadNumber(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text.size() > 19) return false;
  out = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

// False when the journal is not one of ours: no format line, a way or a place it does not know.
bool ReadJournal(const CConfigFile& file, Journal& j) {
  if (file.GetText("format", "") != kFormat) return false;
  bool wayKnown = false;
  for (int w = 0; w < 3; ++w)
    if (file.GetText("way", "") == kWayNames[w]) j.way = static_cast<Way>(w), wayKnown = true;
  std::uint64_t count = 0;
  if (!wayKnown || !ReadNumber(file.GetText("count", ""), count)) return false;
  // Each place is read before the next is looked for: a count the file cannot hold ends at the
  // first place missing.
  for (size_t i = 0; i < count; ++i) {
    Entry e;
    const auto text = [&](const char* key) { return file.GetText(Indexed(key, i), ""); };
    e.place = {text("path"), text("staged"), text("hidden")};
    e.hadOld = text("old") == "1";
    if (e.place.path.empty() || e.place.staged.empty() || e.place.hidden.empty() ||
        (text("old") != "1" && text("old") != "0") || !ReadNumber(text("items"), e.staged.items) ||
        !ReadNumber(text("bytes"), e.staged.bytes))
      return false;
    j.entries.push_back(e);
  }
  return true;
}

// Held, shared with nobody, while a program works on a swap; a killed program lets it go.
class SwapLock {
 public:
  SwapLock() : file_(steps::OpenForWrite(kSwapLock)) {}
  explicit operator bool() const { return static_cast<bool>(file_); }
  void Release() {
    file_.Close();
    RemoveFile(kSwapLock);
  }

 private:
  File file_;
};

enum class Run { kDone, kRefused, kStopped };

bool Swapped(const Entry& e) {
  return !Exists(e.place.staged) && (e.hadOld ? Exists(e.place.hidden) : Exists(e.place.path));
}

// Forward when every new copy is there whole, or when the old copies are no longer all there to
// go back to; back otherwise.
Way Decide(const Journal& j) {
  bool newWhole = true, oldThere = true;
  for (const Entry& e : j.entries) {
    const bool swapped = Swapped(e);
    newWhole = newWhole && MeasureOf(swapped ? e.place.path : e.place.staged) == e.staged;
    oldThere = oldThere && (!e.hadOld || Exists(e.place.hidden) || (!swapped && Exists(e.place.path)));
  }
  return newWhole || !oldThere ? Way::kForward : Way::kBack;
}

Run Renamed(const std::string& from, const std::string& to) {
  if (!Rename(from, to)) return Run::kRefused;
  return StepDone() ? Run::kDone : Run::kStopped;
}

Run Removed(const std::string& path) {
  RemoveAny(path);
  return StepDone() ? Run::kDone : Run::kStopped;
}

// Each staged copy that is not in place yet goes in, its old one taking the hidden name.
Run PutStagedInPlace(const Journal& j) {
  for (const Entry& e : j.entries) {
    if (!Exists(e.place.staged)) continue;
    Run r = Run::kDone;
    if (Exists(e.place.path)) r = Renamed(e.place.path, e.place.hidden);
    if (r == Run::kDone) r = Renamed(e.place.staged, e.place.path);
    if (r != Run::kDone) return r;
  }
  return Run::kDone;
}

// The lock goes first: a kill between the two leaves the journal, which the next start takes as
// finished work, rather than a lock file nothing would remove.
Run EndJournal(SwapLock& lock) {
  lock.Release();
  return Removed(kSwapJournal);
}

Run Written(const Journal& j) {
  if (!WriteWhole(kSwapJournal, FormatJournal(j))) return Run::kRefused;
  return StepDone() ? Run::kDone : Run::kStopped;
}

// The journal says forward.
Run FinishForward(const Journal& j, SwapLock& lock) {
  Run r = PutStagedInPlace(j);
  for (const Entry& e : j.entries)
    if (r == Run::kDone && Exists(e.place.hidden)) r = Removed(e.place.hidden);
  return r == Run::kDone ? EndJournal(lock) : r;
}

// The journal says back: each new copy in place goes back to its staged name, each old one to its
// place, then the staged copies go.
Run FinishBack(const Journal& j, SwapLock& lock) {
  Run r = Run::kDone;
  for (const Entry& e : j.entries) {
    if (r == Run::kDone && Swapped(e)) r = Renamed(e.place.path, e.place.staged);
    if (r == Run::kDone && !Exists(e.place.path) && Exists(e.place.hidden)) r = Renamed(e.place.hidden, e.place.path);
  }
  for (const Entry& e : j.entries)
    if (r == Run::kDone && Exists(e.place.staged)) r = Removed(e.place.staged);
  return r == Run::kDone ? EndJournal(lock) : r;
}

// Writes the way decided, then goes it.
Run Finish(Journal& j, Way way, SwapLock& lock) {
  j.way = way;
  const Run r = Written(j);
  if (r != Run::kDone) return r;
  return way == Way::kForward ? FinishForward(j, lock) : FinishBack(j, lock);
}

}  // namespace

namespace swap_seam {

void StopAfter(int step) {
  g_stopAfter = step;
  g_steps = 0;
}

int StepsTaken() { return g_steps; }

}  // namespace swap_seam

bool SwapPlaces(const std::vector<SwapPlace>& places) {
  SwapLock lock;
  // A journal left unfinished still says where old copies hide: it is not written over. Nor is a
  // place swapped that holds the journal itself.
  Run r = lock && !Exists(kSwapJournal) ? Run::kDone : Run::kRefused;
  const std::string programFolder = CurrentDirectory();
  for (const SwapPlace& p : places)
    if (library::SamePath(kSwapJournal, p.path, programFolder) ||
        library::LiesBelow(kSwapJournal, p.path, programFolder))
      r = Run::kRefused;
  Journal j;
  for (const SwapPlace& p : places) {
    if (r == Run::kDone && Exists(p.hidden)) RemoveAny(p.hidden);  // left by an earlier version's swap
    j.entries.push_back({p, Exists(p.path), MeasureOf(p.staged)});
  }
  if (r == Run::kDone) r = Written(j);
  if (r == Run::kRefused) {
    for (const SwapPlace& p : places) RemoveAny(p.staged);
    if (lock) lock.Release();
    return false;
  }
  if (r == Run::kDone) r = PutStagedInPlace(j);
  if (r == Run::kStopped) return false;
  // Forward only when the journal says so: old copies are removed then. Back is safe without it,
  // since while the staged copies are whole the journal's "swapping" finishes forward, whole too.
  j.way = r == Run::kDone ? Way::kForward : Way::kBack;
  const Run written = Written(j);
  if (written == Run::kStopped) return false;
  const bool forward = j.way == Way::kForward && written == Run::kDone;
  r = forward ? FinishForward(j, lock) : FinishBack(j, lock);
  return forward && r == Run::kDone;
}

SwapEnding FinishUnendedSwap() {
  if (!Exists(kSwapJournal)) return SwapEnding::kNone;
  SwapLock lock;
  if (!lock) return SwapEnding::kNone;
  CConfigFile file;
  if (file.Open(kSwapJournal) != 1) return SwapEnding::kStuck;
  Journal j;
  if (!ReadJournal(file, j)) {
    // Written whole or not at all: a file that does not read as one is none of ours.
    RemoveFile(kSwapJournal);
    lock.Release();
    return SwapEnding::kNone;
  }
  const Way way = j.way == Way::kSwapping ? Decide(j) : j.way;
  const Run r = way != j.way           ? Finish(j, way, lock)
                : way == Way::kForward ? FinishForward(j, lock)
                                       : FinishBack(j, lock);
  if (r != Run::kDone) return SwapEnding::kStuck;
  return way == Way::kForward ? SwapEnding::kForward : SwapEnding::kBack;
}

}  // namespace files

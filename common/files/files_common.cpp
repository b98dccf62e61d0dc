#include "files/files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "files/fault_injection.h"
#include "files/file_steps.h"
#include "text/gbk.h"

namespace files {
namespace {

// Big files go out in pieces, each a step that can fail.
constexpr size_t kWriteChunk = 1 << 20;

int g_failStep = 0;
int g_stepsTaken = 0;

// The saves of this process, which number their temporary files.
std::atomic<unsigned long> g_saves{0};

// WriteWhole's temporary file: "~", the process id and the save's number in hex, ".saving".
constexpr char kTemporaryMark = '~';
constexpr std::string_view kTemporaryEnd = ".saving";
// How many names a save tries when the one it takes is in use (left by an ended process of the
// same id, whose number came round again).
constexpr int kNameAttempts = 64;

}  // namespace

namespace faults {

void FailStep(int n) {
  g_failStep = n;
  g_stepsTaken = 0;
}

int StepsTaken() { return g_stepsTaken; }

bool Pass() { return ++g_stepsTaken != g_failStep; }

}  // namespace faults

bool ReadWhole(const std::string& path, std::string& data) {
  data.clear();
  const File f = OpenForRead(path);
  if (!f) return false;
  // Into room for the size the file has now, in one read: a long record read in pieces grows the
  // string again and again. Whatever the file holds beyond that size is read after it.
  if (std::fseek(f.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(f.get());
    std::rewind(f.get());
    if (size > 0) {
      data.resize(static_cast<size_t>(size));
      data.resize(std::fread(&data[0], 1, data.size(), f.get()));
    }
  }
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) data.append(chunk, n);
  const bool ok = !std::ferror(f.get());
  if (!ok) data.clear();
  return ok;
}

namespace {

size_t NameStart(const std::string& path) {
  size_t nameStart = 0;
  for (size_t i = 0; i < path.size(); i += gbk::CharLength(path, i))
    if (path[i] == '\\') nameStart = i + 1;
  return nameStart;
}

bool EndsWith(std::string_view name, std::string_view end) {
  return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// A number of one to eight lowercase hex digits, as the temporary files' names carry them.
bool ParseHex(std::string_view digits, unsigned long& value) {
  if (digits.empty() || digits.size() > 8) return false;
  value = 0;
  for (const char c : digits) {
    if (c >= '0' && c <= '9')
      value = value * 16 + static_cast<unsigned long>(c - '0');
    else if (c >= 'a' && c <= 'f')
      value = value * 16 + static_cast<unsigned long>(c - 'a' + 10);
    else
      return false;
  }
  return true;
}

// The process id in a name of WriteWhole's temporary files; false for any other name.
bool WriterOf(std::string_view name, unsigned long& process) {
  if (name.empty() || name[0] != kTemporaryMark || !EndsWith(name, kTemporaryEnd)) return false;
  const std::string_view middle = name.substr(1, name.size() - 1 - kTemporaryEnd.size());
  const size_t dash = middle.find('-');
  unsigned long number;
  return dash != std::string_view::npos && ParseHex(middle.substr(0, dash), process) &&
         ParseHex(middle.substr(dash + 1), number);
}

// Creates this save's temporary file beside `path`, under a name no other file has; `temp`
// names it.
steps::Output CreateTemporary(const std::string& path, std::string& temp) {
  const std::string folder = path.substr(0, NameStart(path));
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    char name[40];
    std::snprintf(name, sizeof name, "%c%lx-%lx%s", kTemporaryMark, steps::ProcessId(),
                  ++g_saves & 0xFFFFFFFFul, kTemporaryEnd.data());
    temp = folder + name;
    bool taken = false;
    if (steps::Output out = steps::CreateNew(temp, taken)) return out;
    if (!taken) return {};
  }
  return {};
}

}  // namespace

std::string SavingPath(const std::string& path) {
  const size_t nameStart = NameStart(path);
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + std::string(kTemporaryEnd);
}

bool IsSaveTemporary(std::string_view name) {
  unsigned long process;
  return WriterOf(name, process) ||
         (name.size() > 1 + kTemporaryEnd.size() && name[0] == '.' && EndsWith(name, kTemporaryEnd));
}

void RemoveAbandonedSaves(const std::string& folder, const std::vector<FolderEntry>& entries) {
  for (const FolderEntry& e : entries) {
    unsigned long process;
    // On Windows a file still open in the save cannot be removed either: it is shared with nobody.
    if (!(e.attributes & kAttributeDirectory) && WriterOf(e.name, process) && !steps::ProcessRuns(process))
      RemoveFile(folder + e.name);
  }
}

void RemoveAbandonedSaves(const std::string& folder) {
  std::vector<FolderEntry> entries;
  if (ListFolder(folder, entries)) RemoveAbandonedSaves(folder, entries);
}

namespace {

// Writes `data` to `out` a chunk at a time, each chunk a step; stops at the first that fails.
bool WriteChunks(steps::Output& out, const std::string& data) {
  bool ok = true;
  for (size_t at = 0; ok && at < data.size(); at += kWriteChunk) {
    const size_t size = std::min(kWriteChunk, data.size() - at);
    ok = faults::Pass() && steps::Write(out, data.data() + at, size);
  }
  return ok;
}

// Writes the rest of a rebuildable file and closes it: false when an earlier write failed (`ok`),
// this one fails or the close does.
bool WriteRestAndClose(steps::Output& out, const std::string& rest, bool ok) {
  ok = ok && WriteChunks(out, rest);
  const bool closePassed = !ok || faults::Pass();
  return out.Close() && ok && closePassed;
}

}  // namespace

bool WriteWhole(const std::string& path, const std::string& data) {
  if (steps::IsReadOnly(path)) return false;
  std::string temp;
  steps::Output out = faults::Pass() ? CreateTemporary(path, temp) : steps::Output();
  if (!out) return false;
  bool ok = WriteChunks(out, data);
  ok = ok && faults::Pass() && steps::Flush(out);
  // The close runs in every case: it frees the handle, and a failed one means lost bytes.
  const bool closePassed = !ok || faults::Pass();
  ok = out.Close() && ok && closePassed;
  ok = ok && faults::Pass() && steps::Replace(temp, path);
  if (!ok) RemoveFile(temp);
  return ok;
}

bool WriteRebuildable(const std::string& path, const std::string& data) {
  steps::Output out = faults::Pass() ? steps::Create(path) : steps::Output();
  return out && WriteRestAndClose(out, data, true);
}

RebuildableOutput::RebuildableOutput(const std::string& path)
    : out_(faults::Pass() ? steps::Create(path) : steps::Output()) {}

void RebuildableOutput::Pour() {
  if (text_.size() < kPiece) return;
  ok_ = ok_ && out_ && WriteChunks(out_, text_);
  text_.clear();
}

bool RebuildableOutput::Finish() {
  if (!out_) return false;
  ok_ = WriteRestAndClose(out_, text_, ok_);
  text_.clear();
  return ok_;
}

StreamedSave::StreamedSave(const std::string& path) : path_(path), temp_(SavingPath(path)) {
  if (faults::Pass()) out_ = steps::Create(temp_);
  ok_ = static_cast<bool>(out_);
  buffer_.reserve(kWriteChunk);
}

StreamedSave::~StreamedSave() {
  out_.Close();  // before the removal: Windows removes no file that is open
  if (!committed_) RemoveFile(temp_);
}

bool StreamedSave::WriteBuffer() {
  ok_ = ok_ && faults::Pass() && steps::Write(out_, buffer_.data(), buffer_.size());
  buffer_.clear();
  return ok_;
}

bool StreamedSave::Write(const char* data, size_t size) {
  while (ok_ && size > 0) {
    const size_t piece = std::min(size, kWriteChunk - buffer_.size());
    buffer_.append(data, piece);
    data += piece;
    size -= piece;
    if (buffer_.size() == kWriteChunk) WriteBuffer();
  }
  return ok_;
}

bool StreamedSave::Finish() {
  if (!buffer_.empty()) WriteBuffer();
  ok_ = ok_ && faults::Pass() && steps::Flush(out_);
  if (out_) {
    const bool closePassed = !ok_ || faults::Pass();
    ok_ = out_.Close() && ok_ && closePassed;
  }
  finished_ = ok_;
  return ok_;
}

bool StreamedSave::Commit() {
  committed_ = finished_ && faults::Pass() && steps::Replace(temp_, path_);
  return committed_;
}

bool Rename(const std::string& from, const std::string& to) {
  return faults::Pass() && steps::Rename(from, to);
}

bool RemoveTree(const std::string& folder) {
  const std::string prefix = folder + "\\";
  std::vector<FolderEntry> entries;
  ListFolder(prefix, entries);
  for (const FolderEntry& e : entries) {
    if (e.name == "." || e.name == "..") continue;
    if (e.attributes & kAttributeDirectory)
      RemoveTree(prefix + e.name);
    else
      RemoveFile(prefix + e.name);
  }
  return RemoveFolder(folder);
}

void RemoveAny(const std::string& path) {
  if (!RemoveFile(path)) RemoveTree(path);
}

bool WriteInPlace(const std::string& path, const std::string& data) {
  File f = steps::OpenForUpdate(path);
  if (!f) f = steps::OpenForWrite(path);
  if (!f) return false;
  const bool written = std::fwrite(data.data(), 1, data.size(), f.get()) == data.size();
  const bool closed = f.Close();
  return written && closed;
}

}  // namespace files

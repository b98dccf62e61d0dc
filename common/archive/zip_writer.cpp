/*
 * Builds a zip archive front to back in one pass: each entry's header and data as it is added,
 * then the central directory from entries_. Output goes through Emit, which keeps the running
 * offset and the sticky ok_; once ok_ is false nothing more is written and later calls fail too.
 * Finish comes last, once, after the entries have been added.
 */
#include "archive/zip_writer.h"

#include <zlib.h>

#include <algorithm>

#include "archive/zip_format.h"
#include "files/file.h"

namespace archive {
namespace {

constexpr size_t kPiece = 256 * 1024;

}  // namespace

std::uint16_t DosTime(int hour, int minute, int second) {
  // 13:45:30 gives 26624 + 1440 + 15 = 28079. Seconds are kept in steps of two, so 31 gives the
  // same value as 30.
  return static_cast<std::uint16_t>(hour << 11 | minute << 5 | second / 2);
}

std::uint16_t DosDate(int year, int month, int day) {
  // The year has seven bits counted from 1980, hence the clamp; 2024-05-17 gives 44 << 9 | 5 << 5
  // | 17 = 22705.
  const int y = std::clamp(year, 1980, 2107) - 1980;
  return static_cast<std::uint16_t>(y << 9 | month << 5 | day);
}

ZipWriter::ZipWriter(files::StreamedSave& out, std::uint16_t dosTime, std::uint16_t dosDate)
    : out_(out), time_(dosTime), date_(dosDate) {}

bool ZipWriter::Emit(const std::string& bytes) {
  // The limit is tested before writing, so while ok_ holds, offset_ fits the 32-bit fields it is
  // later cast to.
  ok_ = ok_ && offset_ + bytes.size() <= zip::kMaxSize && out_.Write(bytes.data(), bytes.size());
  offset_ += bytes.size();
  return ok_;
}

bool ZipWriter::BeginEntry(Written& entry) {
  if (entries_.size() >= zip::kMaxEntries || entry.name.size() > 0xFFFF) ok_ = false;
  entry.offset = static_cast<std::uint32_t>(offset_);
  std::string h;
  zip::Put32(h, zip::kLocalHeader);
  // With the data descriptor flag, CRC and sizes follow the data; a folder has none to tell.
  PutEntryFields(h, entry, false);
  return Emit(h + entry.name);
}

// Writes 26 bytes in the format's fixed order. The caller puts the signature first, 4 + 26 making
// the 30-byte local header; a central header also needs the made-by field before them.
void ZipWriter::PutEntryFields(std::string& h, const Written& entry, bool withSizes) const {
  zip::Put16(h, zip::kVersion);
  zip::Put16(h, entry.flags);
  zip::Put16(h, entry.method);
  zip::Put16(h, time_);
  zip::Put16(h, date_);
  zip::Put32(h, withSizes ? entry.crc : 0);
  zip::Put32(h, withSizes ? entry.packedSize : 0);
  zip::Put32(h, withSizes ? entry.size : 0);
  zip::Put16(h, static_cast<std::uint16_t>(entry.name.size()));
  zip::Put16(h, 0);  // extra field
}

bool ZipWriter::EndEntry(Written& entry, std::uint64_t packedSize, std::uint64_t size) {
  // Tested before the narrowing casts: a failed entry is not added to entries_, so a truncated
  // size never reaches the directory.
  if (packedSize > zip::kMaxSize || size > zip::kMaxSize) ok_ = false;
  entry.packedSize = static_cast<std::uint32_t>(packedSize);
  entry.size = static_cast<std::uint32_t>(size);
  if (entry.flags & zip::kFlagDataDescriptor) {
    std::string d;
    zip::Put32(d, zip::kDataDescriptor);
    zip::Put32(d, entry.crc);
    zip::Put32(d, entry.packedSize);
    zip::Put32(d, entry.size);
    Emit(d);
  }
  if (ok_) entries_.push_back(entry);
  return ok_;
}

bool ZipWriter::AddFolder(const std::string& name) {
  Written e{name, zip::kFlagUtf8Name, zip::kMethodStored, 0, 0, 0, 0, zip::kFolderAttributes};
  return BeginEntry(e) && EndEntry(e, 0, 0);
}

// The header goes out before the data is read, so CRC and sizes are gathered on the way for the
// descriptor. The empty piece that ends the data also switches deflate to Z_FINISH.
bool ZipWriter::Deflate(const std::string& name, const std::function<bool(std::string& piece)>& read,
                        const std::function<bool(std::string_view)>& onRead) {
  Written entry{name,
                zip::kFlagUtf8Name | zip::kFlagDataDescriptor,
                zip::kMethodDeflated,
                0,
                0,
                0,
                0,
                zip::kFileAttributes};
  if (!BeginEntry(entry)) return false;
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return ok_ = false;
  std::string piece, packed(kPiece, '\0');
  std::uint64_t size = 0, packedSize = 0;
  std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
  bool last = false;
  while (ok_ && !last) {
    if (!read(piece)) {
      ok_ = false;
      break;
    }
    last = piece.empty();
    size += piece.size();
    if (onRead && !piece.empty() && !onRead(piece)) {
      ok_ = false;
      break;
    }
    crc = static_cast<std::uint32_t>(
        crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size())));
    z.next_in = reinterpret_cast<Bytef*>(piece.data());
    z.avail_in = static_cast<uInt>(piece.size());
    // A full output buffer may mean that deflate holds more, so it is called again until room is
    // left. Only then may the piece be replaced, since next_in points into it.
    do {
      z.next_out = reinterpret_cast<Bytef*>(&packed[0]);
      z.avail_out = static_cast<uInt>(packed.size());
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      const size_t produced = packed.size() - z.avail_out;
      packedSize += produced;
      Emit(packed.substr(0, produced));
    } while (ok_ && z.avail_out == 0);
  }
  deflateEnd(&z);
  entry.crc = crc;
  return ok_ && EndEntry(entry, packedSize, size);
}

bool ZipWriter::AddFile(const std::string& name, const std::string& source,
                        const std::function<bool(std::string_view)>& onRead) {
  const files::File in = files::OpenForRead(source);
  if (!in) return ok_ = false;
  // A 300,000-byte file comes as 262,144, 37,856 and 0 bytes, the last ending the entry. A failed
  // read can also come up short, so ferror tells it from the end.
  const auto read = [&](std::string& piece) {
    piece.resize(kPiece);
    piece.resize(std::fread(&piece[0], 1, kPiece, in.get()));
    return !std::ferror(in.get());
  };
  return Deflate(name, read, onRead);
}

bool ZipWriter::AddBytes(const std::string& name, const std::string& data) {
  bool given = false;
  // The first call hands out the data, the second the empty piece; empty data ends the entry on
  // the first call.
  const auto read = [&](std::string& piece) {
    piece = given ? std::string() : data;
    given = true;
    return true;
  };
  return Deflate(name, read, {});
}

bool ZipWriter::Finish() {
  const std::uint64_t start = offset_;
  for (const Written& e : entries_) {
    std::string h;
    zip::Put32(h, zip::kCentralHeader);
    zip::Put16(h, zip::kMadeBy);
    PutEntryFields(h, e, true);
    zip::Put16(h, 0);  // comment
    zip::Put16(h, 0);  // disk
    zip::Put16(h, 0);  // internal attributes
    zip::Put32(h, e.attributes);
    zip::Put32(h, e.offset);
    if (!Emit(h + e.name)) return false;
  }
  std::string end;
  zip::Put32(end, zip::kEndRecord);
  zip::Put16(end, 0);
  zip::Put16(end, 0);
  zip::Put16(end, static_cast<std::uint16_t>(entries_.size()));
  zip::Put16(end, static_cast<std::uint16_t>(entries_.size()));
  // The end record is not emitted yet, so the difference is the size of the directory alone.
  zip::Put32(end, static_cast<std::uint32_t>(offset_ - start));
  zip::Put32(end, static_cast<std::uint32_t>(start));
  zip::Put16(end, 0);
  return Emit(end);
}

}  // namespace archive

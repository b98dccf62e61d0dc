/*
 * Finds a zip archive's end record in the tail of the file, loads the central directory into
 * entries_, and later unpacks an entry by seeking to its data. Sizes, method and CRC come from the
 * central directory; the local header gives only its signature and the lengths that place the
 * data. Open must succeed before Extract or CheckAll. Reads share one file handle and its
 * position, so a sink must not call back into the same reader.
 */
#include "archive/zip_reader.h"

#include <zlib.h>

#include <algorithm>

#include "archive/zip_format.h"
#include "files/files.h"

namespace archive {
namespace {

constexpr size_t kPiece = 256 * 1024;

bool SeekTo(std::FILE* f, std::uint64_t offset) {
#ifdef _WIN32
  return _fseeki64(f, static_cast<long long>(offset), SEEK_SET) == 0;
#else
  return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

bool SizeOf(std::FILE* f, std::uint64_t& size) {
#ifdef _WIN32
  if (_fseeki64(f, 0, SEEK_END) != 0) return false;
  const long long at = _ftelli64(f);
#else
  if (fseeko(f, 0, SEEK_END) != 0) return false;
  const off_t at = ftello(f);
#endif
  if (at < 0) return false;
  size = static_cast<std::uint64_t>(at);
  return true;
}

}  // namespace

bool ZipReader::ReadAt(std::uint64_t offset, size_t size, std::string& out) {
  // A size read from the archive is room reserved only once the file is known to hold it.
  if (offset + size > fileSize_ || !SeekTo(file_.get(), offset)) return false;
  out.resize(size);
  return size == 0 || std::fread(&out[0], 1, size, file_.get()) == size;
}

bool ZipReader::Open(const std::string& path) {
  entries_.clear();
  file_ = files::OpenForRead(path);
  // The minimum of 22 bytes also keeps the start of the search below from wrapping under zero.
  if (!file_ || !SizeOf(file_.get(), fileSize_) || fileSize_ < zip::kEndRecordSize) return false;
  // The end record lies in the last 22 bytes and the longest comment after it.
  const std::uint64_t tailSize =
      std::min<std::uint64_t>(fileSize_, zip::kEndRecordSize + zip::kMaxCommentSize);
  std::string tail;
  if (!ReadAt(fileSize_ - tailSize, static_cast<size_t>(tailSize), tail)) return false;
  size_t at = tail.size() - zip::kEndRecordSize + 1;
  const char* end = nullptr;
  // Searches backwards from 22 bytes before the end: for a 22-byte file `at` starts at 1 and the
  // test lowers it to 0 before use.
  while (at-- > 0) {
    const char* p = tail.data() + at;
    // The comment length must reach exactly to the end of the file, so a signature that merely
    // occurs inside a comment is normally passed over.
    if (zip::Get32(p) == zip::kEndRecord && at + zip::kEndRecordSize + zip::Get16(p + 20) == tail.size()) {
      end = p;
      break;
    }
  }
  if (!end) return false;
  const std::uint16_t disk = zip::Get16(end + 4), centralDisk = zip::Get16(end + 6);
  const std::uint16_t onDisk = zip::Get16(end + 8), count = zip::Get16(end + 10);
  const std::uint32_t centralSize = zip::Get32(end + 12), centralOffset = zip::Get32(end + 16);
  if (disk != 0 || centralDisk != 0 || onDisk != count) return false;
  // Turns the position in the tail into one in the file: for 100,000 bytes without a comment,
  // 100,000 - 65,557 + 65,535 = 99,978.
  const std::uint64_t endOffset = fileSize_ - tailSize + at;
  // Added in 64 bits, since two 32-bit fields could wrap and pass the test.
  if (std::uint64_t{centralOffset} + centralSize > endOffset) return false;
  std::string central;
  if (!ReadAt(centralOffset, centralSize, central)) return false;
  size_t pos = 0;
  for (unsigned i = 0; i < count; ++i) {
    if (pos + zip::kCentralHeaderSize > central.size()) return false;
    const char* h = central.data() + pos;
    if (zip::Get32(h) != zip::kCentralHeader) return false;
    ZipEntry e;
    e.flags = zip::Get16(h + 8);
    e.method = zip::Get16(h + 10);
    e.crc = zip::Get32(h + 16);
    e.packedSize = zip::Get32(h + 20);
    e.size = zip::Get32(h + 24);
    const size_t nameSize = zip::Get16(h + 28), extraSize = zip::Get16(h + 30),
                 commentSize = zip::Get16(h + 32);
    e.offset = zip::Get32(h + 42);
    pos += zip::kCentralHeaderSize;
    if (pos + nameSize + extraSize + commentSize > central.size()) return false;
    e.name = central.substr(pos, nameSize);
    pos += nameSize + extraSize + commentSize;
    e.utf8Name = (e.flags & zip::kFlagUtf8Name) != 0;
    e.folder = !e.name.empty() && e.name.back() == '/';
    if (e.flags & zip::kFlagEncrypted) return false;
    if (e.method != zip::kMethodStored && e.method != zip::kMethodDeflated) return false;
    // Sizes of all ones stand for zip64 fields, which this reader does not take.
    if (e.size == zip::kMaxSize || e.packedSize == zip::kMaxSize || e.offset == zip::kMaxSize) return false;
    // The local name and extra lengths are not known yet, so this is a lower bound; Extract checks
    // the real end of the data against the file size.
    if (std::uint64_t{e.offset} + zip::kLocalHeaderSize + e.packedSize > centralOffset) return false;
    entries_.push_back(std::move(e));
  }
  // Bytes left over after the counted headers make the directory malformed. Entries parsed before
  // a failure stay in entries_, so they count only when Open returns true.
  return pos == central.size();
}

bool ZipReader::Extract(const ZipEntry& entry, const std::function<bool(const char*, size_t)>& sink) {
  std::string header;
  if (!ReadAt(entry.offset, zip::kLocalHeaderSize, header) || zip::Get32(header.data()) != zip::kLocalHeader)
    return false;
  // The extra field of the local header may differ in length from the central one, so the local
  // lengths decide where the data starts.
  const std::uint64_t dataStart =
      std::uint64_t{entry.offset} + zip::kLocalHeaderSize + zip::Get16(&header[26]) + zip::Get16(&header[28]);
  if (dataStart + entry.packedSize > fileSize_ || !SeekTo(file_.get(), dataStart)) return false;

  std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
  std::uint64_t produced = 0;
  // Counts before handing on, so a piece that passes the declared size never reaches the sink:
  // with a size of 10, an 11-byte piece is refused.
  const auto hand = [&](const char* data, size_t size) {
    produced += size;
    crc =
        static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
    return produced <= entry.size && (size == 0 || sink(data, size));
  };
  std::string packed(kPiece, '\0');
  std::uint64_t left = entry.packedSize;
  bool ok = true;
  if (entry.method == zip::kMethodStored) {
    if (entry.packedSize != entry.size) return false;
    while (ok && left > 0) {
      const size_t n = static_cast<size_t>(std::min<std::uint64_t>(left, kPiece));
      ok = std::fread(&packed[0], 1, n, file_.get()) == n && hand(packed.data(), n);
      left -= n;
    }
  } else {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    std::string plain(kPiece, '\0');
    int status = Z_OK;
    while (ok && status != Z_STREAM_END) {
      if (z.avail_in == 0) {
        const size_t n = static_cast<size_t>(std::min<std::uint64_t>(left, kPiece));
        if (n == 0 || std::fread(&packed[0], 1, n, file_.get()) != n) {
          ok = false;  // the stream runs past its packed size
          break;
        }
        left -= n;
        z.next_in = reinterpret_cast<Bytef*>(&packed[0]);
        z.avail_in = static_cast<uInt>(n);
      }
      z.next_out = reinterpret_cast<Bytef*>(&plain[0]);
      z.avail_out = static_cast<uInt>(plain.size());
      status = inflate(&z, Z_NO_FLUSH);
      ok = (status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR) &&
           hand(plain.data(), plain.size() - z.avail_out);
      // Z_BUF_ERROR means no progress was possible. The output buffer is fresh on each turn, so
      // with input still waiting the stream is stuck.
      if (status == Z_BUF_ERROR && z.avail_in != 0) ok = false;
    }
    ok = ok && left == 0 && z.avail_in == 0;
    inflateEnd(&z);
  }
  return ok && produced == entry.size && crc == entry.crc;
}

// Stops at the first entry that fails. `onRead` gets unpacked sizes and hears nothing for an entry
// without data.
bool ZipReader::CheckAll(const std::function<bool(std::uint64_t)>& onRead) {
  for (const ZipEntry& e : entries_) {
    const auto count = [&](const char*, size_t size) { return !onRead || onRead(size); };
    if (!Extract(e, count)) return false;
  }
  return true;
}

}  // namespace archive

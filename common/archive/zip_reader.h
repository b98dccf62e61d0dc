#pragma once
// Reads a zip archive by its central directory and unpacks entries as a stream, checking each
// entry's size and CRC. Anything the format does not allow, or that this reader does not take
// (zip64, encryption, methods other than stored and deflated, spanned archives), fails Open or
// Extract: an archive is either read right or refused.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/file.h"

namespace archive {

struct ZipEntry {
  std::string name;  // as stored: UTF-8 when `utf8Name`
  bool utf8Name = false;
  bool folder = false;  // the name ends with '/'
  std::uint16_t flags = 0, method = 0;
  std::uint32_t crc = 0, packedSize = 0, size = 0, offset = 0;
};

class ZipReader {
 public:
  // Reads the end record and the central directory; false for anything malformed.
  bool Open(const std::string& path);
  const std::vector<ZipEntry>& Entries() const { return entries_; }
  // Unpacks `entry` into `sink` piece by piece; false when the data is damaged (its local header,
  // the deflated stream, its size or CRC) or the sink refuses a piece. The sink may have heard
  // pieces before a damage shows: what it wrote is then not to be kept.
  bool Extract(const ZipEntry& entry, const std::function<bool(const char*, size_t)>& sink);
  // Unpacks every entry into nothing: true when each one reads whole with its CRC. `onRead`
  // hears of every piece read; false from it stops the check, which then fails.
  bool CheckAll(const std::function<bool(std::uint64_t bytes)>& onRead = {});

 private:
  bool ReadAt(std::uint64_t offset, size_t size, std::string& out);

  files::File file_;
  std::uint64_t fileSize_ = 0;
  std::vector<ZipEntry> entries_;
};

}  // namespace archive

#pragma once
// Zip archives made byte by byte, for tests of hostile archives: every entry as given, with
// sizes that may claim other than its data holds, and the manifest lines that record the files
// as a backup of ours does. Names are GBK with '/' between folders, as string literals of the
// tests are; they go into the archive in UTF-8 with the format's flag.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "archive/sha256.h"
#include "archive/zip_format.h"
#include "text/utf8.h"

namespace crafted {

struct Entry {
  std::string name;    // GBK, '/' between folders, a folder's ending with '/'
  std::string packed;  // the bytes in the archive
  std::uint16_t method = archive::zip::kMethodStored;
  std::uint32_t crc = 0, size = 0;  // of the unpacked bytes, as the central directory tells
  std::string sha256;               // of the unpacked bytes; "" when not worked out
};

inline std::uint32_t Crc(const std::string& data) {
  return static_cast<std::uint32_t>(
      crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

inline Entry File(const std::string& name, const std::string& data) {
  return {name, data, archive::zip::kMethodStored, Crc(data), static_cast<std::uint32_t>(data.size()),
          archive::Sha256Hex(data)};
}
inline Entry Folder(const std::string& name) { return {name, "", archive::zip::kMethodStored, 0, 0, ""}; }

// `megabytes` MB of zero bytes, deflated about a thousandfold: the deflated megabyte, cut off
// from what came before by a full flush, repeated.
inline Entry Zeros(const std::string& name, std::uint32_t megabytes) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string megabyte(1 << 20, '\0');
  const auto pump = [&z](std::string& in, int flush) {
    std::string out;
    char buffer[1 << 16];
    z.next_in = reinterpret_cast<Bytef*>(&in[0]);
    z.avail_in = static_cast<uInt>(in.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      deflate(&z, flush);
      out.append(buffer, sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
    return out;
  };
  const std::string block = pump(megabyte, Z_FULL_FLUSH);
  std::string none;
  const std::string end = pump(none, Z_FINISH);
  deflateEnd(&z);
  Entry e{name, "", archive::zip::kMethodDeflated, 0, 0, ""};
  const uLong one = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(megabyte.data()), 1 << 20);
  uLong crc = crc32(0, nullptr, 0);
  for (std::uint32_t i = 0; i < megabytes; ++i) {
    e.packed += block;
    crc = crc32_combine(crc, one, 1 << 20);
  }
  e.packed += end;
  e.crc = static_cast<std::uint32_t>(crc);
  e.size = megabytes << 20;
  return e;
}

inline std::string Utf8Name(const std::string& name) {
  std::string out;
  return gbk::ToUtf8(name, out) ? out : name;
}

// The archive of `entries`, in their order: local headers with CRC and sizes, no descriptors.
inline std::string Zip(const std::vector<Entry>& entries) {
  namespace zip = archive::zip;
  std::string out, central;
  for (const Entry& e : entries) {
    const std::string name = Utf8Name(e.name);
    const auto header = [&](std::string& h, bool local) {
      zip::Put32(h, local ? zip::kLocalHeader : zip::kCentralHeader);
      if (!local) zip::Put16(h, zip::kMadeBy);
      zip::Put16(h, zip::kVersion);
      zip::Put16(h, zip::kFlagUtf8Name);
      zip::Put16(h, e.method);
      zip::Put32(h, 0);  // time and date
      zip::Put32(h, e.crc);
      zip::Put32(h, static_cast<std::uint32_t>(e.packed.size()));
      zip::Put32(h, e.size);
      zip::Put16(h, static_cast<std::uint16_t>(name.size()));
      zip::Put16(h, 0);  // extra field
    };
    std::string central_h;
    header(central_h, false);
    zip::Put16(central_h, 0);  // comment
    zip::Put16(central_h, 0);  // disk
    zip::Put16(central_h, 0);  // internal attributes
    zip::Put32(central_h, name.back() == '/' ? zip::kFolderAttributes : zip::kFileAttributes);
    zip::Put32(central_h, static_cast<std::uint32_t>(out.size()));
    central += central_h + name;
    std::string local;
    header(local, true);
    out += local + name + e.packed;
  }
  const std::uint32_t start = static_cast<std::uint32_t>(out.size());
  out += central;
  zip::Put32(out, zip::kEndRecord);
  zip::Put32(out, 0);  // disks
  zip::Put16(out, static_cast<std::uint16_t>(entries.size()));
  zip::Put16(out, static_cast<std::uint16_t>(entries.size()));
  zip::Put32(out, static_cast<std::uint32_t>(central.size()));
  zip::Put32(out, start);
  zip::Put16(out, 0);  // comment
  return out;
}

// The manifest's lines that record every file of `entries` with its size and digest, as the
// backup writes them (a file without a digest gets one of zeros).
inline std::string Records(const std::vector<Entry>& entries) {
  std::string lines;
  size_t n = 0;
  for (const Entry& e : entries) {
    if (e.name.empty() || e.name.back() == '/') continue;
    std::string stored = e.name;
    for (char& c : stored)
      if (c == '/') c = '\\';
    const std::string i = std::to_string(n++);
    lines += "file" + i + "=" + stored + "\r\nsize" + i + "=" + std::to_string(e.size) + "\r\nsha256_" + i +
             "=" + (e.sha256.empty() ? std::string(64, '0') : e.sha256) + "\r\n";
  }
  return lines + "files=" + std::to_string(n) + "\r\n";
}

}  // namespace crafted

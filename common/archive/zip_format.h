#pragma once
// The records of the zip format that the archive writer and reader share: little-endian fields,
// signatures and flags. Only what a plain archive needs: no zip64, no encryption, no spanning.
#include <cstdint>
#include <string>

namespace archive::zip {

inline constexpr std::uint32_t kLocalHeader = 0x04034b50;
inline constexpr std::uint32_t kDataDescriptor = 0x08074b50;
inline constexpr std::uint32_t kCentralHeader = 0x02014b50;
inline constexpr std::uint32_t kEndRecord = 0x06054b50;
inline constexpr size_t kLocalHeaderSize = 30;
inline constexpr size_t kCentralHeaderSize = 46;
inline constexpr size_t kEndRecordSize = 22;
inline constexpr size_t kMaxCommentSize = 0xFFFF;

inline constexpr std::uint16_t kFlagEncrypted = 0x0001;
inline constexpr std::uint16_t kFlagDataDescriptor = 0x0008;
inline constexpr std::uint16_t kFlagUtf8Name = 0x0800;
inline constexpr std::uint16_t kMethodStored = 0;
inline constexpr std::uint16_t kMethodDeflated = 8;
inline constexpr std::uint16_t kVersion = 20;  // 2.0: folders and deflate
// Made by "Unix": zip tools then take the names as they are (UTF-8), where for an archive made
// on MS-DOS they would convert them from an OEM code page. The attributes carry the Unix mode in
// their high half, and the MS-DOS folder bit in their low byte for tools on Windows.
inline constexpr std::uint16_t kMadeBy = 3 << 8 | kVersion;
inline constexpr std::uint32_t kFileAttributes = 0100644u << 16;
inline constexpr std::uint32_t kFolderAttributes = 040755u << 16 | 0x10;

// Without zip64 every size and offset must fit 32 bits, the entry count 16.
inline constexpr std::uint64_t kMaxSize = 0xFFFFFFFFu;
inline constexpr size_t kMaxEntries = 0xFFFF;

inline void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
inline void Put32(std::string& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}
inline std::uint16_t Get16(const char* p) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}
inline std::uint32_t Get32(const char* p) {
  return Get16(p) | static_cast<std::uint32_t>(Get16(p + 2)) << 16;
}

}  // namespace archive::zip

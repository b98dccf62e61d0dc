#pragma once
// Writes a standard zip archive, entry by entry, into a streamed save: files are deflated as
// they are read, so memory stays small whatever their size. Names are given in UTF-8 with '/'
// between folders and carry the UTF-8 flag, so any zip tool shows Chinese names right.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/files.h"

namespace archive {

class ZipWriter {
 public:
  // Every entry gets the same modification time, in the format's DOS form.
  ZipWriter(files::StreamedSave& out, std::uint16_t dosTime, std::uint16_t dosDate);

  // Each returns false when the output failed or the archive would outgrow the format (4 GB,
  // 65,535 entries); the archive is then unusable.
  bool AddFolder(const std::string& name);  // `name` ends with '/'
  // Deflates the file at the GBK path `source`; `onRead` is handed every piece read, and false
  // from it stops the entry there (the archive is then unusable).
  bool AddFile(const std::string& name, const std::string& source,
               const std::function<bool(std::string_view piece)>& onRead = {});
  bool AddBytes(const std::string& name, const std::string& data);
  // Writes the central directory; the archive is then whole (the save is not finished).
  bool Finish();

 private:
  struct Written {
    std::string name;
    std::uint16_t flags, method;
    std::uint32_t crc, packedSize, size, offset, attributes;
  };
  bool Emit(const std::string& bytes);
  bool BeginEntry(Written& entry);
  // The fields a local header shares with the central directory's, from the version needed to the
  // extra field's length; without `withSizes` CRC and sizes are 0 (not known yet).
  void PutEntryFields(std::string& h, const Written& entry, bool withSizes) const;
  bool EndEntry(Written& entry, std::uint64_t packedSize, std::uint64_t size);
  // One deflated file entry named `name`, its data handed out by `read` until an empty piece.
  bool Deflate(const std::string& name, const std::function<bool(std::string& piece)>& read,
               const std::function<bool(std::string_view)>& onRead);

  files::StreamedSave& out_;
  std::uint16_t time_, date_;
  std::uint64_t offset_ = 0;
  std::vector<Written> entries_;
  bool ok_ = true;
};

// A local time in the format's DOS form (years 1980 to 2107).
std::uint16_t DosTime(int hour, int minute, int second);
std::uint16_t DosDate(int year, int month, int day);

}  // namespace archive

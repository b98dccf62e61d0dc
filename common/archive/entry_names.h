#pragma once
// Between the programs' paths (GBK, '\\' between folders) and the names of archive entries
// (UTF-8, '/' between folders). A name read from an archive is taken only when it stays inside
// the folder it is unpacked into and means the same on every system: no absolute path, drive
// letter, ".." or "." part, empty part, backslash, control or reserved character, and text in
// UTF-8 (with the format's flag) or plain ASCII; a name in any other encoding is refused, since
// which file it names cannot be known.
#include <string>

#include "archive/zip_reader.h"

namespace archive {

// The entry name of the relative path `path`; false when it cannot be written in UTF-8.
bool NameOfPath(const std::string& path, std::string& name);
// The relative GBK path an entry names (without the folder's trailing separator); false when
// the name is refused.
bool PathOfEntry(const ZipEntry& entry, std::string& path);

}  // namespace archive

/*
 * SchemaPath, StyleHref and FolderInUse add the separator themselves, so a folder already ending
 * in a backslash would get two; SettingsFolder and ViewFolder add none and take what FolderInUse
 * returns.
 */
#include "library/library_layout.h"

namespace library {

std::string SchemaPath(const std::string& programFolder) {
  return programFolder + "\\xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd";
}

std::string StyleHref(const std::string& programFolder, const std::string& styleFile) {
  return programFolder + "\\" + kStyleFolder + styleFile;
}

std::string FolderInUse(const std::string& storedPath) { return storedPath + "\\"; }

std::string SettingsFolder(const std::string& folderInUse) { return folderInUse + "_ _SETS_ _\\"; }

std::string ViewFolder(const std::string& folderInUse) { return folderInUse + "_ _VIEW_ _\\"; }

}  // namespace library

#pragma once
// Where the datum libraries and their shared files lie below the program folder, and how a
// library folder is laid out. Paths are relative to the current directory (the program folder)
// and joined by plain concatenation: folder strings end with a backslash, except a library path
// as the registry stores it.
#include <string>

namespace library {

inline constexpr const char* kRegistryFile = "set\\datumlib.lst";
inline constexpr const char* kTemplateFolder = "set\\null.daum\\";
inline constexpr const char* kStyleFolder = "xmlstyle\\datumstyle\\";
inline constexpr const char* kStyleSearch = "xmlstyle\\datumstyle\\*.*";
inline constexpr const char* kDefaultStyle = "default.xsl";

// Below a library's settings folder.
inline constexpr const char* kDatumConf = "datum.conf";
inline constexpr const char* kClassList = "class.list";
inline constexpr const char* kSourceList = "source.list";
inline constexpr const char* kLineIndexList = "lineindex.list";
inline constexpr const char* kBookmarkList = "bookmark.list";
// Below a library's view folder. The tree names its schema relative to itself.
inline constexpr const char* kTreeFile = "tree.xml";
inline constexpr const char* kViewPage = "ViewDatum.html";
inline constexpr const char* kTreeDoctype = "html/04_2003_treeindex01.dtd";

// The card schema and a style sheet, as cards name them: absolute, from the program folder's
// absolute path (without a trailing backslash).
std::string SchemaPath(const std::string& programFolder);
std::string StyleHref(const std::string& programFolder, const std::string& styleFile);

// The library folder in use: the stored path + "\\".
std::string FolderInUse(const std::string& storedPath);
// "_ _SETS_ _\\" and "_ _VIEW_ _\\" below the library folder in use.
std::string SettingsFolder(const std::string& folderInUse);
std::string ViewFolder(const std::string& folderInUse);

}  // namespace library

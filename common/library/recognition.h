#pragma once
// How every scan of a library or of the style folder tells its entries apart, by name and by
// the attribute bits of the folder listing.
#include <string>
#include <string_view>

namespace library {

enum class EntryKind {
  kIgnored,       // the name begins with "." (this covers "." and "..")
  kSystemFolder,  // a folder whose name begins with "_ _": never a class, never scanned
  kClassFolder,   // any other folder; class folders nest
  kCard,          // a file whose name contains ".datum."
  kOther,         // any other file
};

// A folder is an entry whose directory bit is set, whatever other bits it carries.
bool IsFolder(unsigned long attributes);

EntryKind ClassifyLibraryEntry(const std::string& name, unsigned long attributes);

// A card's label: its file name before the first ".datum.", a part of `fileName`.
std::string_view CardLabel(std::string_view fileName);
// A card's file name: title + ".datum." + number + ".xml".
std::string CardFileName(const std::string& title, long number);

// A file of the style folder whose name contains ".xsl"; folders and dot entries are not.
bool IsStyleSheet(const std::string& name, unsigned long attributes);
// A style sheet's display name: its file name before the first ".xsl".
std::string StyleName(const std::string& fileName);

}  // namespace library

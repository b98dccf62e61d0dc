#include "library/recognition.h"

#include "files/files.h"
#include "records/record_file_names.h"

namespace library {
namespace {

// Searching backwards from position 0 can match only at the start.
bool BeginsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// Without the marker find gives npos, so the whole name comes back.
std::string Before(const std::string& name, const char* marker) { return name.substr(0, name.find(marker)); }

}  // namespace

bool IsFolder(unsigned long attributes) { return (attributes & files::kAttributeDirectory) != 0; }

EntryKind ClassifyLibraryEntry(const std::string& name, unsigned long attributes) {
  if (BeginsWith(name, ".") || files::IsSaveTemporary(name)) return EntryKind::kIgnored;
  if (IsFolder(attributes))
    return BeginsWith(name, "_ _") ? EntryKind::kSystemFolder : EntryKind::kClassFolder;
  return IsCardFileName(name) ? EntryKind::kCard : EntryKind::kOther;
}

std::string_view CardLabel(std::string_view fileName) { return fileName.substr(0, fileName.find(kCardMark)); }

std::string CardFileName(const std::string& title, long number) {
  return title + std::string(kCardMark) + std::to_string(number) + std::string(kCardEnd);
}

bool IsStyleSheet(const std::string& name, unsigned long attributes) {
  return !BeginsWith(name, ".") && !files::IsSaveTemporary(name) && !IsFolder(attributes) &&
         name.find(".xsl") != std::string::npos;
}

std::string StyleName(const std::string& fileName) { return Before(fileName, ".xsl"); }

}  // namespace library

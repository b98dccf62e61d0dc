#pragma once
// Reads one record file into what the search knows of it (search/search_record.h); no message is
// shown for a damaged file. False when the file cannot be opened or its reader fails.
#include <string>

#include "search/search_record.h"

namespace search {

bool ReadNoteFile(const std::string& file, SearchRecord& record);
bool ReadContactFile(const std::string& file, SearchRecord& record);
// `libraryName` is the library's name in the registry, shown with the card's class.
bool ReadCardFile(const std::string& file, const std::string& libraryName, SearchRecord& record);

}  // namespace search

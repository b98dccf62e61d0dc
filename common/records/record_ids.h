#pragma once
// The ids of a folder's record files. A panel's counter reaches its configuration file only when
// the program exits cleanly, so after a crash the files on disk may be ahead of it; a new record
// must not take the name of one that exists, and browsing finds the records by their files.
#include <string>
#include <string_view>
#include <vector>

// The id that the file name `name` carries, or -1 when it is not `prefix` + id + `suffix`: an id in
// decimal without leading zeros as the panels write it, up to the largest a "%d" can write (other
// numbers never name a file the panels write). Prefix and suffix are matched regardless of ASCII
// case, as the file system does.
long long RecordIdOf(std::string_view name, std::string_view prefix, std::string_view suffix);

// The ids of the record files in `folder` (ending with a backslash), as RecordIdOf reads them, in
// ascending order.
std::vector<long long> RecordIdsOnDisk(const std::string& folder, const std::string& prefix,
                                       const std::string& suffix);

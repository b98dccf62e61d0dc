#pragma once
// The ids of a folder's record files. A panel's counter reaches its configuration file only when
// the program exits cleanly, so after a crash the files on disk may be ahead of it; a new record
// must not take the name of one that exists, and browsing finds the records by their files.
#include <string_view>
#include <vector>

#include "records/record_file_names.h"

// The id that the file name `name` carries, or -1 when it is not the prefix + id + suffix of
// `names`: an id in decimal without leading zeros as the panels write it, up to the largest a "%d"
// can write (other numbers never name a file the panels write). Prefix and suffix are matched
// regardless of ASCII case, as the file system does.
long long RecordIdOf(std::string_view name, const RecordFileNames& names);

// The id of the record file at `path` ("note\\n.5.xml"), or -1 when `path` is not directly in
// the folder of `names` (matched regardless of ASCII case) or its name is not a record's.
long long RecordIdOfPath(std::string_view path, const RecordFileNames& names);

// The ids of the record files in the folder of `names`, as RecordIdOf reads them, in ascending
// order.
std::vector<long long> RecordIdsOnDisk(const RecordFileNames& names);

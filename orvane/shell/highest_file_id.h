#pragma once
// The highest id among a folder's record files. A window's counter reaches its configuration
// file only when the program exits cleanly, so after a crash the files on disk may be ahead of
// it; a new record must not take the name of one that exists.
#include <string>

// The highest id of the files in `folder` (ending with a backslash) named `prefix` + id +
// `suffix`, the id in decimal without leading zeros as the windows write it; -1 when there is
// none. Prefix and suffix are matched regardless of ASCII case, as the file system does.
int HighestFileId(const std::string& folder, const std::string& prefix, const std::string& suffix);

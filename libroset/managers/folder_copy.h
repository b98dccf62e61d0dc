#pragma once
// The copy of a whole folder tree, as a new library is made from the template. The first
// failure is told in an ownerless "ERROR" box and ends the copy; what was copied stays.
#include <string>

#include "services/services.h"

namespace managers {

// `source` and `target` end with a backslash; `target` exists. Entries whose names begin with
// "." are left out; files replace files of the same name.
bool CopyFolderTree(svc::Prompts& prompts, const std::string& source, const std::string& target);

}  // namespace managers

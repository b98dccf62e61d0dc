/*
 * Checks title, class, file name and location in that order and returns the message of the first
 * fault; each later check runs only while `fault` is still empty.
 */
#include "libroset/card_names.h"

#include "files/file_names.h"
#include "library/folder_paths.h"
#include "libroset/libroset_texts.h"

namespace lib {

std::string CardSaveFault(const std::string& title, const std::string& className, const std::string& path,
                          const std::string& folderInUse, const std::string& programFolder) {
  if (path.empty()) return "";
  std::string fault = files::DescribeNameFault(files::CheckName(title), texts::kTitleWhat);
  if (fault.empty() && !className.empty())
    fault = files::DescribeNameFault(files::CheckFolderPath(className), texts::kClassWhat);
  // The file name is checked apart from the title because the path can end in another name.
  if (fault.empty())
    fault = files::DescribeNameFault(files::CheckName(library::LastPartOf(path)), texts::kFileNameWhat);
  if (fault.empty() && !library::LiesBelow(path, folderInUse, programFolder))
    fault = texts::CardOutsideLibrary(path, folderInUse);
  return fault;
}

}  // namespace lib

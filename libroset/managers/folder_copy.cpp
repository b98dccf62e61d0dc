#include "libroset/managers/folder_copy.h"

#include <vector>

#include "files/files.h"
#include "libroset/libroset_texts.h"
#include "library/recognition.h"

namespace managers {
namespace {

bool Fail(svc::Prompts& prompts, const std::string& text) {
  prompts.ShowMessage(nullptr, text, texts::kError, svc::kMbOk | svc::kMbIconError);
  return false;
}

}  // namespace

bool CopyFolderTree(svc::Prompts& prompts, const std::string& source, const std::string& target) {
  std::vector<files::FolderEntry> entries;
  if (!files::ListFolder(source, entries)) return Fail(prompts, texts::kFolder + source + texts::kMissing);
  for (const files::FolderEntry& e : entries) {
    if (e.name[0] == '.' || files::IsSaveTemporary(e.name)) continue;
    if (library::IsFolder(e.attributes)) {
      const std::string folder = target + e.name + "\\";
      if (!files::CreateFolder(folder)) return Fail(prompts, texts::kCannotCreateFolder + folder);
      if (!CopyFolderTree(prompts, source + e.name + "\\", folder)) return false;
    } else if (!files::CopyFileTo(source + e.name, target + e.name)) {
      return Fail(prompts, texts::kCannotCopyFile + source + e.name + texts::kCopyTo + target + e.name);
    }
  }
  return true;
}

}  // namespace managers

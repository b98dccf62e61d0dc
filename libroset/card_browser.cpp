#include "libroset/card_browser.h"

#include "libroset/lib_paths.h"
#include "libroset/libroset_texts.h"
#include "library/library_layout.h"

namespace lib {

bool IsDocumentToOpen(const std::string& path) {
  const std::string extension = Extension(path);
  return extension == "xml" || extension == "txt" || extension == "htm" || extension == "html";
}

void OpenCardInBrowser(const svc::Services& services, svc::NativeWindow owner, const std::string& path) {
  if (!IsDocumentToOpen(path)) {
    services.prompts.ShowMessage(owner, texts::NotADocument(path), texts::kError, svc::kMbIconError);
    return;
  }
  services.shell.Open("", path, "", true);
}

void OpenLibraryView(const svc::Services& services, const std::string& folderInUse) {
  services.shell.Open("", library::ViewFolder(folderInUse) + library::kViewPage, "", true);
}

}  // namespace lib

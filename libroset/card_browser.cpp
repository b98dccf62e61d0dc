#include "libroset/card_browser.h"

#include "library/card_opening.h"
#include "library/library_view.h"
#include "libroset/libroset_texts.h"
#include "records/xml.h"

namespace lib {

void OpenCardInBrowser(const svc::Services& services, svc::NativeWindow owner, const std::string& folderInUse,
                       const std::string& path) {
  if (!library::OpensAsDocument(path)) {
    services.prompts.ShowMessage(owner, texts::NotADocument(path), texts::kError, svc::kMbIconError);
    return;
  }
  XML xml(services);
  const std::string page = library::WriteCardView(xml, folderInUse, path);
  // A page that cannot be written leaves the card itself to the browser.
  services.shell.Open("", page.empty() ? path : page, "", true);
}

void OpenLibraryView(const svc::Services& services, const std::string& folderInUse) {
  XML xml(services);
  // What could not be written now is written by the next build; the page shows what there is.
  library::WriteLibraryView(xml, folderInUse);
  services.shell.Open("", library::ViewPagePath(folderInUse), "", true);
}

}  // namespace lib

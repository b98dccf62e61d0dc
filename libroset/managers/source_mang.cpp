#include "libroset/managers/source_mang.h"

#include "library/library_layout.h"
#include "libroset/libroset_texts.h"

namespace {

std::vector<std::string> NamesOf(const std::vector<library::ClassEntry>& entries) {
  std::vector<std::string> names;
  for (const library::ClassEntry& e : entries) names.push_back(e.name);
  return names;
}

}  // namespace

CSourceMang::CSourceMang(const std::string& libraryFolder, const svc::Services& services)
    : CNameListMang(libraryFolder, library::kSourceList, managers::texts::kSourcesFull, services) {}

library::ListState CSourceMang::Read(Names& entries) const {
  std::vector<std::string> names;
  const library::ListState state = store_.ReadSources(names);
  entries.clear();
  for (const std::string& n : names) entries.push_back({n, ""});
  return state;
}

library::Result CSourceMang::Apply(const Names& read, const Names& edited) {
  return store_.ApplySourceTable(NamesOf(read), NamesOf(edited));
}

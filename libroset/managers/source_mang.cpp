/*
 * Adapts the shared name table to sources, which are bare names. The shared table holds ClassEntry
 * rows, so Read wraps each name with an empty folder and Apply strips the rows to names again. Add
 * and Delete touch only the table in memory.
 */
#include "libroset/managers/source_mang.h"

#include "library/library_layout.h"
#include "libroset/managers/manager_texts.h"

namespace {

std::vector<std::string> Names(const std::vector<library::ClassEntry>& entries) {
  std::vector<std::string> names;
  for (const library::ClassEntry& e : entries) names.push_back(e.name);
  return names;
}

}  // namespace

CSourceMang::CSourceMang(const std::string& libraryFolder, const svc::Services& services)
    : CNameListMang(libraryFolder, library::kSourceList, managers::texts::kSourcesFull, services) {}

// `entries` is replaced whatever the state, so the caller must check the state before using it.
library::ListState CSourceMang::Read(std::vector<library::ClassEntry>& entries) const {
  std::vector<std::string> names;
  const library::ListState state = store_.ReadSources(names);
  entries.clear();
  for (const std::string& n : names) entries.push_back({n, ""});
  return state;
}

library::Result CSourceMang::Apply(const std::vector<library::ClassEntry>& read,
                                   const std::vector<library::ClassEntry>& edited) {
  return store_.ApplySourceTable(Names(read), Names(edited));
}

void CSourceMang::Add() {
  const std::string name = Wnd().ItemText(IDC_NAMES_NEW);
  // IsFull comes last because it shows a message; an empty or repeated name is passed over
  // silently, even when the table is full.
  if (name.empty() || Holds(name) || IsFull()) return;
  entries_.push_back({name, ""});
  Fill();
}

void CSourceMang::Delete() {
  const int row = SelectedRow();
  if (row < 0) return;
  entries_.erase(entries_.begin() + row);
  Fill();
}

/*
 * Sources are plain names without folders, edited in the base class's table.
 */
#include "libroset/managers/source_mang.h"

#include "libroset/managers/manager_texts.h"

CSourceMang::CSourceMang(const std::string& listPath, const svc::Services& services)
    : CNameListMang(listPath, false, managers::texts::kSourcesFull, services) {}

void CSourceMang::Add() {
  const std::string name = Wnd().ItemText(IDC_NAMES_NEW);
  // The full check comes last because it shows a message; empty or duplicate names are ignored
  // silently.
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

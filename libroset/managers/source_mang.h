#pragma once
// CSourceMang: a library's sources, the names a card's "来源" is chosen from. Nothing reaches the
// disk before OK applies the table's changes to "source.list".
#include <string>

#include "libroset/managers/name_list_mang.h"

class CSourceMang : public CNameListMang {
 public:
  CSourceMang(const std::string& libraryFolder, const svc::Services& services);

 private:
  library::ListState Read(std::vector<library::ClassEntry>& entries) const override;
  library::Result Apply(const std::vector<library::ClassEntry>& read,
                        const std::vector<library::ClassEntry>& edited) override;
  void Add() override;
  void Delete() override;
};

#pragma once
// CSourceMang: a library's sources, the names a card's "来源" is chosen from. Nothing reaches the
// disk before OK applies the table's changes to "source.list".
#include <string>

#include "libroset/managers/name_list_mang.h"

class CSourceMang : public CNameListMang {
 public:
  CSourceMang(const std::string& libraryFolder, const svc::Services& services);

 private:
  library::ListState Read(Names& entries) const override;
  library::Result Apply(const Names& read, const Names& edited) override;
};

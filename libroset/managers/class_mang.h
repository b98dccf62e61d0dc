#pragma once
// CClassMang: a library's classes. Adding a class or deleting one is a change of the library at
// once, list and folder together (a deleted class's folder goes when it is empty); OK applies the
// order of the table.
#include <string>

#include "libroset/managers/name_list_mang.h"

class CClassMang : public CNameListMang {
 public:
  // `libraryFolder`: the library folder in use, ending with a backslash.
  CClassMang(const std::string& libraryFolder, const svc::Services& services);

 private:
  library::ListState Read(std::vector<library::ClassEntry>& entries) const override;
  library::Result Apply(const std::vector<library::ClassEntry>& read,
                        const std::vector<library::ClassEntry>& edited) override;
  void Add() override;
  void Delete() override;
};

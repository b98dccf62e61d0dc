#pragma once
// CClassMang: a library's classes. Adding a class makes its folder at once, deleting one removes
// its folder when it is empty; the list file "class.list" is written on OK.
#include <string>

#include "libroset/managers/name_list_mang.h"

class CClassMang : public CNameListMang {
 public:
  // `libraryFolder`: the library folder in use, ending with a backslash.
  CClassMang(const std::string& libraryFolder, const std::string& listPath, const svc::Services& services);

 private:
  void Add() override;
  void Delete() override;

  std::string libraryFolder_;
};

#pragma once
// CSourceMang: a library's sources, the names a card's "来源" is chosen from. Nothing reaches the
// disk before OK writes "source.list".
#include <string>

#include "libroset/managers/name_list_mang.h"

class CSourceMang : public CNameListMang {
 public:
  CSourceMang(const std::string& listPath, const svc::Services& services);

 private:
  void Add() override;
  void Delete() override;
};

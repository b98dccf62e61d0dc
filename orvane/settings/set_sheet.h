#pragma once
// CSet: the settings sheet, "Orvane 设置", with its one page, the system page. The bar runs it
// modally with itself as the parent.
#include "orvane/settings/sys_set.h"
#include "ui/property_sheet.h"

class CSet : public ui::SheetDialog {
 public:
  CSet(const svc::Services& services, svc::NativeWindow bar);
  CSysSet& SystemPage() { return m_sysSet; }

 private:
  CSysSet m_sysSet;
};

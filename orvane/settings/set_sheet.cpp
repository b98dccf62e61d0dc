/*
 * Builds the settings sheet and adds its one page, a member.
 */
#include "orvane/settings/set_sheet.h"

#include "orvane/orvane_texts.h"

CSet::CSet(const svc::Services& services, svc::NativeWindow bar)
    : ui::SheetDialog(texts::kSettingsCaption, 0), m_sysSet(services, bar) {
  AddPage(m_sysSet);
}

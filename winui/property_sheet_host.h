#pragma once
// Runs a ui::SheetDialog modally as the platform's property sheet: each page is a dialog made
// from its own template, bound to its behaviour like a DialogHost; OK and Apply ask every page
// to apply, and a page that refuses keeps the sheet open.
#include <windows.h>

#include "ui/property_sheet.h"

namespace winui {

// kResultOk when the sheet closed with OK, kResultCancel otherwise.
int RunPropertySheet(ui::SheetDialog& sheet, HWND owner);

}  // namespace winui

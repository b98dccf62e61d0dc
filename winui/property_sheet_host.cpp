#include "winui/property_sheet_host.h"

#include <commctrl.h>
#include <prsht.h>

#include <memory>
#include <vector>

#include "text/wide.h"
#include "winui/win32_window.h"
#include "winui/window_edge.h"

namespace winui {
namespace {

class PageHost : public Win32Window, public ui::SheetSite {
 public:
  explicit PageHost(ui::PropertyPage& page) : page_(page) {}

  static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // A page ends its dialog by pressing the sheet's own button.
  void EndDialog(int result) override {
    // Posted rather than sent, so that the page's handler returns before the sheet starts to
    // close.
    PostMessageW(GetParent(hwnd_), PSM_PRESSBUTTON, result == ui::kResultOk ? PSBTN_OK : PSBTN_CANCEL, 0);
  }
  void PageChanged(ui::PropertyPage&) override {
    // Tells the sheet that this page has unsaved changes, which enables its Apply button.
    SendMessageW(GetParent(hwnd_), PSM_CHANGED, reinterpret_cast<WPARAM>(hwnd_), 0);
  }

 private:
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  ui::PropertyPage& page_;
};

INT_PTR CALLBACK PageHost::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  PageHost* host;
  if (message == WM_INITDIALOG) {
    host = reinterpret_cast<PageHost*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(host));
    host->hwnd_ = hwnd;
    host->page_.Attach(host);
    host->page_.AttachSite(host);
  } else {
    host = reinterpret_cast<PageHost*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (!host) return FALSE;
  const INT_PTR result =
      AtWindowEdge<INT_PTR>(FALSE, [&] { return host->Dispatch(message, wParam, lParam); });
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    host->page_.AttachSite(nullptr);
    host->page_.Attach(nullptr);
    host->hwnd_ = nullptr;
  }
  return result;
}

INT_PTR PageHost::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      page_.OnInitDialog();
      return TRUE;
    case WM_COMMAND:
      page_.OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY)) {
        // The sheet reads the answer from DWLP_MSGRESULT, not from the return value. A refusal
        // keeps the sheet open on this page.
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT,
                          page_.OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int RunPropertySheet(ui::SheetDialog& sheet, HWND owner) {
  std::vector<std::unique_ptr<PageHost>> hosts;
  std::vector<PROPSHEETPAGEW> pages;
  for (ui::PropertyPage* page : sheet.Pages()) {
    // Hosts are allocated one by one, so the pointers stored in lParam stay valid while the vector
    // grows.
    hosts.push_back(std::make_unique<PageHost>(*page));
    PROPSHEETPAGEW p{};
    p.dwSize = sizeof p;
    p.hInstance = GetModuleHandleW(nullptr);
    p.pszTemplate = MAKEINTRESOURCEW(page->TemplateId());
    p.pfnDlgProc = &PageHost::Procedure;
    p.lParam = reinterpret_cast<LPARAM>(hosts.back().get());
    pages.push_back(p);
  }
  const std::wstring caption = gbk::ToWide(sheet.Caption());
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
  header.hwndParent = owner;
  header.hInstance = GetModuleHandleW(nullptr);
  header.pszCaption = caption.c_str();
  header.nPages = static_cast<UINT>(pages.size());
  header.nStartPage = static_cast<UINT>(sheet.StartPage());
  header.ppsp = pages.data();
  // The call returns once the sheet is closed. Both 0 for a cancel and -1 for an error become
  // kResultCancel.
  return PropertySheetW(&header) > 0 ? ui::kResultOk : ui::kResultCancel;
}

}  // namespace winui

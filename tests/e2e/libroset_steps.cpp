/*
 * Waits until Libroset has loaded a library, and works a list view that lives in another process.
 * The list follows the pointers it is sent in its own address space, so RemoteList keeps one block
 * of memory there: an LVITEMW first, the text buffer right behind it. Text and Select both write a
 * new item into that block before sending, so neither depends on an earlier call.
 */
#include "libroset_steps.h"

#include <commctrl.h>

#include "libroset/libroset_ids.h"
#include "text/wide.h"

namespace e2e {

HWND WaitLibroset(const Program& p, const std::string& path) {
  HWND w = p.WaitDialog({IDC_LIB_TREE, IDC_LIB_CONTENT}, "Libroset main window");
  HWND popup = LibrosetPopup(p);
  Check(WaitUntil([&] { return ItemText(w, IDC_LIB_PATH) == path && !IsWindowVisible(popup); }, 10000),
        "the start shows library " + path + ": " + ItemText(w, IDC_LIB_PATH));
  Settle(w);
  return w;
}

HWND LibrosetPopup(const Program& p) {
  return p.WaitAnyWindow([](HWND h) { return GetDlgItem(h, IDC_SHOW_MSG_TEXT) != nullptr; }, "popup");
}

RemoteList::RemoteList(DWORD process, HWND list)
    : list_(list), process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process)) {
  Check(process_ != nullptr, "open the process of the list");
  memory_ = VirtualAllocEx(process_, nullptr, sizeof(LVITEMW) + sizeof text_, MEM_COMMIT, PAGE_READWRITE);
  Check(memory_ != nullptr, "memory in the process of the list");
}

RemoteList::~RemoteList() {
  // MEM_RELEASE frees the whole block and requires a size of 0.
  VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
  CloseHandle(process_);
}

int RemoteList::Count() const { return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }

std::string RemoteList::Text(int row) {
  LVITEMW item{};
  // An address in the list's process, past the item. It is never followed here, only handed to the
  // list and to ReadProcessMemory.
  item.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(memory_) + sizeof item);
  item.cchTextMax = static_cast<int>(sizeof text_ / sizeof text_[0]);
  WriteProcessMemory(process_, memory_, &item, sizeof item, nullptr);
  const LRESULT length =
      SendMessageW(list_, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(memory_));
  ReadProcessMemory(process_, item.pszText, text_, sizeof text_, nullptr);
  return gbk::FromWide(std::wstring(text_, static_cast<size_t>(length)));
}

void RemoteList::Select(int row) {
  LVITEMW item{};
  item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
  WriteProcessMemory(process_, memory_, &item, sizeof item, nullptr);
  SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(memory_));
  SendMessageW(list_, LVM_SETSELECTIONMARK, 0, row);
}

}  // namespace e2e

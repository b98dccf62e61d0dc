#pragma once
// Steps that Libroset's cases share: its main window once started, and the rows of its lists.
#include "harness.h"

namespace e2e {

// The main window once its start-up has shown library `path` and hidden the popup. Dialogs are
// found by numbers the main window does not hold.
HWND WaitLibroset(const Program& p, const std::string& path);
// Libroset's progress popup, shown or hidden.
HWND LibrosetPopup(const Program& p);

// A list view of another process: its rows are read and selected through memory of that process.
class RemoteList {
 public:
  RemoteList(DWORD process, HWND list);
  ~RemoteList();
  RemoteList(const RemoteList&) = delete;
  RemoteList& operator=(const RemoteList&) = delete;
  int Count() const;
  std::string Text(int row);
  void Select(int row);

 private:
  HWND list_;
  HANDLE process_;
  void* memory_ = nullptr;
  wchar_t text_[1024] = L"";
};

}  // namespace e2e

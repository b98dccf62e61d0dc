#pragma once
// ui::Controls for Windows: list views over their HWND, image lists over HIMAGELIST, icons taken
// from files by the shell, the Open dialog, the folder browser and modal dialogs run by DialogHost.
#include <windows.h>

#include <map>
#include <memory>

#include "ui/controls.h"

namespace winui {

class WinControls : public ui::Controls {
 public:
  WinControls();
  ~WinControls() override;
  ui::ListView& ListViewOf(ui::Window& window, int id) override;
  std::unique_ptr<ui::ImageList> MakeImageList(int bitmapId, int dpi) override;
  int IconCount(const std::string& file) override;
  void ShowIcon(ui::Window& window, int id, const std::string& file, int index) override;
  int RunModal(ui::Dialog& dialog, ui::Window& owner) override;

 private:
  std::map<HWND, std::unique_ptr<ui::ListView>> lists_;
  std::map<HWND, HICON> icons_;  // what each icon static shows
};

// Icon `index` of `file`, `pixels` square (the file's image of that size, or its largest one
// shrunk); null when the file yields none. The caller destroys it.
HICON ExtractFileIcon(const std::string& file, int index, int pixels);

}  // namespace winui

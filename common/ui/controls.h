#pragma once
// What the quick launch panel and its dialogs ask of the system beyond the common services:
// list views and image lists, icons from program files, the Open dialog and the folder browser,
// and modal dialogs owned by a window.
#include <memory>
#include <string>

#include "ui/dialog.h"
#include "ui/list_view.h"

namespace ui {

class Controls {
 public:
  virtual ~Controls() = default;
  // The list view control `id` of `window`, valid as long as the window.
  virtual ListView& ListViewOf(Window& window, int id) = 0;
  // An image list of 32-pixel images (at 96 DPI; as large as bitmap `bitmapId` is drawn for `dpi`)
  // whose image 0 is that bitmap, white transparent.
  virtual std::unique_ptr<ImageList> MakeImageList(int bitmapId, int dpi) = 0;
  // How many icons `file` holds; 0 when it holds none or cannot be read.
  virtual int IconCount(const std::string& file) = 0;
  // Shows icon `index` of `file` in the static control `id` of `window` (nothing when none).
  virtual void ShowIcon(Window& window, int id, const std::string& file, int index) = 0;
  // Runs `dialog` modally, owned by `owner`; how it ended.
  virtual int RunModal(Dialog& dialog, Window& owner) = 0;
};

}  // namespace ui

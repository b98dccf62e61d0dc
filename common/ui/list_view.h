#pragma once
// A list view control and the image lists it shows, as a behaviour works with them; text is GBK.
#include <string>

namespace ui {

// Images of one size, numbered from 0 in the order they were added.
class ImageList {
 public:
  virtual ~ImageList() = default;
  // Appends icon `index` of `file`; false, and nothing appended, when the file yields no such icon.
  virtual bool AddIcon(const std::string& file, int index) = 0;
  // Appends a copy of image 0 (the image the list was made from).
  virtual void AddFirstImage() = 0;
  // Puts icon `index` of `file` in place of image `position`; false when the file yields none.
  virtual bool ReplaceWithIcon(int position, const std::string& file, int index) = 0;
  virtual void Remove(int position) = 0;
};

enum class ListMode { kLargeIcons, kSmallIcons, kList, kReport };

// Notification codes of a list view that reach a behaviour's OnNotify.
enum ListNotification : int { kNotifyClick = -2, kNotifyRightClick = -5 };

class ListView {
 public:
  virtual ~ListView() = default;
  virtual void InsertColumn(int column, const std::string& title, int width) = 0;
  virtual void SetColours(unsigned long background, unsigned long textBackground) = 0;
  virtual void SetMode(ListMode mode) = 0;
  // The image list for the large-icon view; null for none. The list view does not own it.
  virtual void SetNormalImages(ImageList* images) = 0;
  virtual void DeleteAllItems() = 0;
  // Inserts an item at `index` showing `image`; returns the index it took, -1 on failure.
  virtual int InsertItem(int index, const std::string& text, int image) = 0;
  virtual int ItemCount() const = 0;
  virtual std::string ItemText(int item, int column) const = 0;
  virtual void SetItemText(int item, int column, const std::string& text) = 0;
  // The selection mark: the item last selected by the user; -1 when none.
  virtual int SelectionMark() const = 0;
  virtual void SetSelectionMark(int item) = 0;
};

}  // namespace ui

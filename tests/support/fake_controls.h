#pragma once
// Controls for behaviour tests: list views and image lists kept in memory, icon files described
// by how many icons they hold, the Open dialog and the folder browser answered from a script, and
// modal dialogs run by a test's runner.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/dialog_windows.h"

// Each image is named: "default" for a copy of the first image, "<file>#<index>" for an icon.
class FakeImageList : public ui::ImageList {
 public:
  FakeImageList(const std::map<std::string, int>& iconCounts, int bitmapId, int dpi)
      : images{"bitmap " + std::to_string(bitmapId)}, dpi(dpi), iconCounts_(iconCounts) {}
  std::vector<std::string> images;
  int dpi;  // the DPI its images are drawn for

  bool AddIcon(const std::string& file, int index) override {
    if (!Holds(file, index)) return false;
    images.push_back(Name(file, index));
    return true;
  }
  void AddFirstImage() override { images.push_back(images.front()); }
  bool ReplaceWithIcon(int position, const std::string& file, int index) override {
    const bool held = Holds(file, index);
    images.at(static_cast<size_t>(position)) = held ? Name(file, index) : images.front();
    return held;
  }
  void Remove(int position) override { images.erase(images.begin() + position); }
  static std::string Name(const std::string& file, int index) { return file + "#" + std::to_string(index); }

 private:
  bool Holds(const std::string& file, int index) const {
    auto it = iconCounts_.find(file);
    return it != iconCounts_.end() && index >= 0 && index < it->second;
  }
  const std::map<std::string, int>& iconCounts_;
};

class FakeListView : public ui::ListView {
 public:
  struct Item {
    std::vector<std::string> texts;  // by column
    int image;
  };
  std::vector<std::pair<std::string, int>> columns;
  unsigned long background = 0, textBackground = 0;
  ui::ListMode mode = ui::ListMode::kLargeIcons;
  ui::ImageList* images = nullptr;
  std::vector<Item> items;
  int mark = -1;

  void InsertColumn(int column, const std::string& title, int width) override {
    columns.insert(columns.begin() + column, {title, width});
  }
  void SetColours(unsigned long bg, unsigned long textBg) override {
    background = bg;
    textBackground = textBg;
  }
  void SetMode(ui::ListMode m) override { mode = m; }
  void SetNormalImages(ui::ImageList* list) override { images = list; }
  void DeleteAllItems() override {
    items.clear();
    mark = -1;
  }
  int InsertItem(int index, const std::string& text, int image) override {
    if (index > static_cast<int>(items.size())) index = static_cast<int>(items.size());
    items.insert(items.begin() + index, {{text}, image});
    return index;
  }
  int ItemCount() const override { return static_cast<int>(items.size()); }
  std::string ItemText(int item, int column) const override {
    const auto& texts = items.at(static_cast<size_t>(item)).texts;
    return static_cast<size_t>(column) < texts.size() ? texts[static_cast<size_t>(column)] : std::string();
  }
  void SetItemText(int item, int column, const std::string& text) override {
    auto& texts = items.at(static_cast<size_t>(item)).texts;
    if (texts.size() <= static_cast<size_t>(column)) texts.resize(static_cast<size_t>(column) + 1);
    texts[static_cast<size_t>(column)] = text;
  }
  int SelectionMark() const override { return mark; }
  void SetSelectionMark(int item) override { mark = item; }
  // The image the item shows, by name.
  std::string ImageOf(int item) const {
    auto* list = static_cast<FakeImageList*>(images);
    return list->images.at(static_cast<size_t>(items.at(static_cast<size_t>(item)).image));
  }
};

class FakeControls : public ui::Controls {
 public:
  std::map<std::string, int> iconCounts;                // icon file -> how many icons it holds
  // What each static shows: "<file>#<index>".
  std::map<std::pair<ui::Window*, int>, std::string> shownIcons;
  ui::ModalRunner* runner = nullptr;  // runs modal dialogs; without it they end with Cancel

  ui::ListView& ListViewOf(ui::Window& window, int id) override { return lists_[{&window, id}]; }
  FakeListView& List(ui::Window& window, int id) { return lists_[{&window, id}]; }
  std::unique_ptr<ui::ImageList> MakeImageList(int bitmapId, int dpi) override {
    return std::make_unique<FakeImageList>(iconCounts, bitmapId, dpi);
  }
  int IconCount(const std::string& file) override {
    auto it = iconCounts.find(file);
    return it == iconCounts.end() ? 0 : it->second;
  }
  std::string ShownIcon(ui::Window& window, int id) { return shownIcons[{&window, id}]; }
  void ShowIcon(ui::Window& window, int id, const std::string& file, int index) override {
    shownIcons[{&window, id}] = FakeImageList::Name(file, index);
  }
  int RunModal(ui::Dialog& dialog, ui::Window& owner) override {
    return runner ? runner->RunModal(dialog, owner.Native()) : ui::kResultCancel;
  }

 private:
  std::map<std::pair<ui::Window*, int>, FakeListView> lists_;
};

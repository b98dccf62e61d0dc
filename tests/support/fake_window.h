#pragma once
// An in-memory window for behaviour tests: every control's state kept by id, the window's own
// rectangle, visibility and timers, and how the dialog ended.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ui/window.h"

struct FakeControl {
  std::string text;
  bool checked = false;
  bool enabled = true;
  bool shown = true;
  int selStart = 0, selEnd = 0;
  long hotKey = 0;
  int spinLow = 0, spinHigh = 0;
  int bitmap = 0;
  bool scrollBars = false;
  int width = 0, height = 0;
  int redraws = 0;
  std::string tip;  // the tooltip's text
  std::vector<std::string> items;
  int selection = -1;  // list selection
  // A list view's columns and rows.
  std::vector<ui::ListColumn> columns;
  std::vector<std::vector<std::string>> rows;
  int x = 0, y = 0;    // where MoveItem put it
  // Tree view: the items in insertion order (handle = index + 1), and the selected one.
  struct TreeNode {
    ui::TreeItem parent;
    std::string text;
  };
  std::vector<TreeNode> tree;
  ui::TreeItem treeSelection = ui::kNoTreeItem;
};

class FakeWindow : public ui::Window {
 public:
  // The frame that the window rectangle has around its client area, on each side.
  static constexpr int kFrame = 4;

  std::map<int, FakeControl> controls;
  ui::Rect rect{0, 0, 135, 33};
  ui::Rect workArea{0, 0, 1024, 738};  // one monitor, the taskbar below
  int dpi = 96;                         // the screen's dots per inch
  bool shown = true;
  bool topmost = false;
  std::map<int, unsigned> timers;
  int endResult = 0;  // 0 while the dialog runs
  int focused = 0;
  bool foreground = false;
  struct ShownMenu {
    int menuId, x, y;
    ui::PopupMenu how;
  };
  std::vector<ShownMenu> menus;
  std::map<int, int> firstMenuCommands;  // menu id -> command of its first item
  std::string clipboard;

  FakeControl& operator[](int id) { return controls[id]; }

  std::string ItemText(int id) const override { return Get(id).text; }
  // As a window's text does, the text ends at a zero byte.
  void SetItemText(int id, const std::string& text) override {
    controls[id].text = text.substr(0, text.find('\0'));
    controls[id].selStart = controls[id].selEnd = 0;
  }
  bool IsChecked(int id) const override { return Get(id).checked; }
  void SetChecked(int id, bool checked) override { controls[id].checked = checked; }
  void EnableItem(int id, bool enabled) override { controls[id].enabled = enabled; }
  void ShowItem(int id, bool s) override { controls[id].shown = s; }
  void FocusItem(int id) override { focused = id; }
  void GetSelection(int id, int& start, int& end) const override {
    start = Get(id).selStart;
    end = Get(id).selEnd;
  }
  void SetSelection(int id, int start, int end) override {
    controls[id].selStart = start;
    controls[id].selEnd = end;
  }
  void SetListItems(int id, const std::vector<std::string>& items) override {
    controls[id].items = items;
    controls[id].selection = -1;
  }
  int ListSelection(int id) const override { return Get(id).selection; }
  // As a drop-down list does: choosing an item shows its text, no choice leaves the text empty.
  void SetListSelection(int id, int index) override {
    FakeControl& c = controls[id];
    if (!c.columns.empty()) {  // a list view: only its selection mark
      c.selection = index >= 0 && index < static_cast<int>(c.rows.size()) ? index : -1;
      return;
    }
    c.selection = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
    c.text = c.selection >= 0 ? c.items[static_cast<size_t>(c.selection)] : std::string();
  }
  long HotKeyValue(int id) const override { return Get(id).hotKey; }
  void SetHotKeyValue(int id, long value) override { controls[id].hotKey = value; }
  void SetSpinRange(int id, int low, int high) override {
    controls[id].spinLow = low;
    controls[id].spinHigh = high;
  }
  void SetItemBitmap(int id, int bitmapId) override { controls[id].bitmap = bitmapId; }
  void SetScrollBars(int id, bool s) override { controls[id].scrollBars = s; }
  void SetItemSize(int id, int width, int height) override {
    controls[id].width = width;
    controls[id].height = height;
  }
  void RedrawItem(int id) override { ++controls[id].redraws; }
  void SetItemTip(int id, const std::string& text) override { controls[id].tip = text; }

  ui::Rect WindowRect() const override { return rect; }
  ui::Rect ClientRect() const override {
    return {0, 0, rect.Width() - 2 * kFrame, rect.Height() - 2 * kFrame};
  }
  void MoveWindow(int x, int y, int width, int height) override { rect = {x, y, x + width, y + height}; }
  ui::Rect WorkArea(int, int) const override { return workArea; }
  void SetTopmost() override { topmost = true; }
  void Show(bool s) override { shown = s; }
  void SetTimer(int id, unsigned ms) override { timers[id] = ms; }
  void KillTimer(int id) override { timers.erase(id); }
  void EndDialog(int result) override { endResult = result; }
  svc::NativeWindow Native() const override { return const_cast<FakeWindow*>(this); }
  int Dpi() const override { return dpi; }
  void BringToForeground() override { foreground = true; }
  void ShowPopupMenu(int menuId, int x, int y, const ui::PopupMenu& how) override {
    menus.push_back({menuId, x, y, how});
  }
  int FirstMenuCommand(int menuId) const override {
    auto it = firstMenuCommands.find(menuId);
    return it == firstMenuCommands.end() ? 0 : it->second;
  }
  void SetListColumns(int id, const std::vector<ui::ListColumn>& columns) override {
    controls[id].columns = columns;
  }
  void SetListRows(int id, const std::vector<std::vector<std::string>>& rows) override {
    controls[id].rows = rows;
    controls[id].selection = -1;
  }
  void MoveItem(int id, int x, int y, int width, int height) override {
    FakeControl& c = controls[id];
    c.x = x;
    c.y = y;
    if (width >= 0 && height >= 0) {
      c.width = width;
      c.height = height;
    }
  }
  void PasteIntoItem(int id) override {
    FakeControl& c = controls[id];
    c.text.replace(static_cast<size_t>(c.selStart), static_cast<size_t>(c.selEnd - c.selStart), clipboard);
    c.selStart = c.selEnd = c.selStart + static_cast<int>(clipboard.size());
  }
  void CopyItemSelection(int id) override {
    const FakeControl& c = Get(id);
    clipboard = c.text.substr(static_cast<size_t>(c.selStart), static_cast<size_t>(c.selEnd - c.selStart));
  }
  ui::TreeItem InsertTreeItem(int id, ui::TreeItem parent, const std::string& text) override {
    controls[id].tree.push_back({parent, text});
    return static_cast<ui::TreeItem>(controls[id].tree.size());
  }
  ui::TreeItem SelectedTreeItem(int id) const override { return Get(id).treeSelection; }
  void SelectTreeItem(int id, ui::TreeItem item) override { controls[id].treeSelection = item; }

  // The texts of a tree item's children, sorted as the tree view shows them.
  std::vector<std::string> TreeChildren(int id, ui::TreeItem parent) const {
    std::vector<std::string> texts;
    for (const FakeControl::TreeNode& n : Get(id).tree)
      if (n.parent == parent) texts.push_back(n.text);
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  // The first child of `parent` with `text`; kNoTreeItem when there is none.
  ui::TreeItem TreeChild(int id, ui::TreeItem parent, const std::string& text) const {
    const auto& tree = Get(id).tree;
    for (size_t i = 0; i < tree.size(); ++i)
      if (tree[i].parent == parent && tree[i].text == text) return static_cast<ui::TreeItem>(i + 1);
    return ui::kNoTreeItem;
  }

 private:
  const FakeControl& Get(int id) const {
    static const FakeControl kNone;
    auto it = controls.find(id);
    return it == controls.end() ? kNone : it->second;
  }
};

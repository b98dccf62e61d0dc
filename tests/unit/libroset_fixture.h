#pragma once
// Libroset's main window on an in-memory window, tree and managers, over a program folder in a
// temporary directory: a registry, one library "lib" with its lists, and a style folder.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fake_modeless.h"
#include "fake_services.h"
#include "fake_window.h"
#include "libroset/librarian_dlg.h"
#include "services/quiet_services.h"
#include "records/xml.h"
#include "temp_dir.h"

// The tree of dialog 102 and the rest of its surroundings, kept in memory.
class FakePort : public lib::LibrarianPort {
 public:
  struct Node {
    lib::TreeItem parent;
    std::string text;
    bool folds;
  };
  std::map<lib::TreeItem, Node> nodes;
  std::map<lib::TreeItem, std::vector<lib::TreeItem>> children;  // by parent; the top under null
  lib::TreeItem selected = nullptr;
  std::vector<std::pair<std::string, std::string>> saveNames;  // (default extension, preset path)
  bool chooseName = false;
  std::string chosenName;

  bool held = false;
  int inserts = 0;
  int unheldRun = 0;         // inserts made since the tree was last held or let go
  int longestUnheldRun = 0;  // the most inserts made in a row while the tree was not held
  void HoldTreeRedraw(bool hold) override {
    EXPECT_NE(held, hold) << "held twice or let go twice";
    held = hold;
    unheldRun = 0;
  }
  lib::TreeItem InsertTreeItem(lib::TreeItem parent, lib::TreeItem after, const std::string& text,
                               bool folds) override {
    ++inserts;
    if (!held) longestUnheldRun = std::max(longestUnheldRun, ++unheldRun);
    EXPECT_TRUE(!parent || nodes.count(parent)) << "insert under an item that is gone";
    std::vector<lib::TreeItem>& siblings = children[parent];
    auto at = siblings.begin();
    if (after) {
      at = std::find(siblings.begin(), siblings.end(), after);
      EXPECT_NE(at, siblings.end()) << "insert after an item that is not a child of the parent";
      if (at != siblings.end()) ++at;
    }
    auto* item = reinterpret_cast<lib::TreeItem>(static_cast<uintptr_t>(next_++));
    siblings.insert(at, item);
    nodes[item] = {parent, text, folds};
    return item;
  }
  void SetTreeItemFolds(lib::TreeItem item, bool folds) override {
    ASSERT_TRUE(nodes.count(item));
    nodes[item].folds = folds;
  }
  void DeleteTreeItem(lib::TreeItem item) override {
    ASSERT_TRUE(nodes.count(item)) << "delete of an item that is gone";
    std::vector<lib::TreeItem>& siblings = children[nodes[item].parent];
    siblings.erase(std::find(siblings.begin(), siblings.end(), item));
    Forget(item);
  }
  void SelectTreeItem(lib::TreeItem item) override {
    EXPECT_TRUE(!item || nodes.count(item)) << "select of an item that is not in the tree";
    selected = item;
  }
  lib::TreeItem SelectedTreeItem() const override { return selected; }
  void ClientToScreen(int& x, int& y) const override {
    x += 1000;
    y += 2000;
  }
  bool ChooseSaveName(const std::string&, const std::string& extension, std::string& path) override {
    saveNames.push_back({extension, path});
    if (chooseName) path = chosenName;
    return chooseName;
  }
  // Every item, depth first, as the tree lists them unfolded.
  std::vector<lib::TreeItem> Shown() const {
    std::vector<lib::TreeItem> items;
    AddShown(nullptr, items);
    return items;
  }
  // The first item labelled `text`, depth first; null when there is none.
  lib::TreeItem Item(const std::string& text) const {
    for (auto* item : Shown())
      if (nodes.at(item).text == text) return item;
    return nullptr;
  }

 private:
  void AddShown(lib::TreeItem parent, std::vector<lib::TreeItem>& items) const {
    const auto found = children.find(parent);
    if (found == children.end()) return;
    for (auto* item : found->second) {
      items.push_back(item);
      AddShown(item, items);
    }
  }
  void Forget(lib::TreeItem item) {
    for (auto* child : children[item]) Forget(child);
    children.erase(item);
    nodes.erase(item);
    if (selected == item) selected = nullptr;
  }
  int next_ = 1;
};

class FakeManagers : public lib::Managers {
 public:
  std::vector<std::string> calls;  // what was opened, with its arguments
  bool changed = false;            // what the list dialogs answer
  std::function<void()> whileOpen;  // runs while a dialog is open (what the user did there)

  bool EditLibraries(svc::NativeWindow) override { return Opened("libraries"); }
  bool EditClasses(svc::NativeWindow, const std::string& folder) override { return Opened("classes " + folder); }
  bool EditSources(svc::NativeWindow, const std::string& folder) override { return Opened("sources " + folder); }
  void EditStyles(svc::NativeWindow) override { Opened("styles"); }
  void EditLineIndex(svc::NativeWindow, const std::string& program, const std::string& folder) override {
    Opened("index " + program + " " + folder);
  }
  void EditBookmarks(svc::NativeWindow, const std::string& program, const std::string& folder) override {
    Opened("bookmarks " + program + " " + folder);
  }
  void AddToBookmarks(svc::NativeWindow, const std::string& program, const std::string& folder,
                      const std::string& card) override {
    calls.push_back("add " + program + " " + folder + " " + card);
  }

 private:
  bool Opened(const std::string& what) {
    calls.push_back(what);
    if (whileOpen) whileOpen();
    return changed;
  }
};

// Registry, library and style folder files.
inline std::string Registry(int count, int use, const std::vector<std::pair<std::string, std::string>>& libs) {
  std::string s = "count=" + std::to_string(count) + "\r\nuse=" + std::to_string(use) + "\r\n";
  for (size_t i = 0; i < 50; ++i) {
    const bool set = i < libs.size();
    s += "name" + std::to_string(i) + "=" + (set ? libs[i].first : "") + "\r\n";
    s += "path" + std::to_string(i) + "=" + (set ? libs[i].second : "") + "\r\n";
  }
  return s;
}

inline std::string NameList(const std::vector<std::string>& names, const std::string& folderInUse, bool paths) {
  std::string s = "count=" + std::to_string(names.size()) + "\r\n";
  for (size_t i = 0; i < 100; ++i) {
    const std::string name = i < names.size() ? names[i] : "";
    s += "name" + std::to_string(i) + "=" + name + "\r\n";
    if (paths) s += "path" + std::to_string(i) + "=" + (name.empty() ? "" : folderInUse + name + "\\") + "\r\n";
  }
  return s;
}

struct CardFields {
  std::string title, className, source, keyword, content, style, foundDate;
};

class LibrarianTest : public ::testing::Test {
 protected:
  LibrarianTest() {
    dir.Write("set/datumlib.lst", Registry(1, 0, {{"默认", "lib"}}));
    dir.Write("lib/_ _SETS_ _/class.list", NameList({"乙类", "甲类", "A"}, "lib\\", true));
    dir.Write("lib/_ _SETS_ _/source.list", NameList({"网络", "书"}, "", false));
    dir.Write("lib/_ _SETS_ _/lineindex.list", EmptyList());
    dir.Write("lib/_ _SETS_ _/bookmark.list", EmptyList());
    dir.Write("xmlstyle/datumstyle/default.xsl", "x");
    dir.Write("xmlstyle/datumstyle/Blue.xsl", "x");
  }

  std::string EmptyList() {
    std::string s;
    xml.WriteLineIndexHead(s, kManagerListTitle, kManagerListKeyword);
    xml.WriteLineIndexTail(s);
    return s;
  }
  // A card file at the relative host path `name`, its fields as given.
  void WriteCard(const std::string& name, const CardFields& f) {
    DatumRecord card;
    card.title = f.title;
    card.className = f.className;
    card.source = f.source;
    card.keyword = f.keyword;
    card.content = f.content;
    card.styleSheet = f.style;
    card.foundDate = f.foundDate;
    card.schema = "schema.dtd";
    std::string bytes;
    xml.WriteDatumRecord(bytes, card);
    dir.Write(name, bytes);
  }
  DatumRecord ReadCard(const std::string& name) {
    const std::string bytes = dir.Read(name);
    LineReader reader{std::string_view(bytes)};
    DatumRecord card;
    EXPECT_TRUE(xml.ReadDatum(reader, card)) << name;
    return card;
  }

  // Opens the window and runs its start-up.
  void Start() {
    dlg.Attach(&window);
    dlg.OnInitDialog();
    dlg.OnTimer(CLibrarianDlg::kStartTimer);
  }
  FakeWindow& PopupWindow() { return modeless.Of(&dlg.Popup()); }
  // Unfolds the folders above the first entry labelled `label`, as the user does to reach it,
  // and selects its tree item.
  void Reach(const std::string& label) {
    const lib::ScanList& scan = dlg.Scan();
    size_t entry = 0;
    while (entry < scan.EndIndex() && scan[entry].label != label) ++entry;
    ASSERT_LT(entry, scan.EndIndex()) << label;
    std::vector<size_t> above;
    for (size_t p = scan[entry].parent; p != lib::ScanEntry::kTop; p = scan[p].parent) above.push_back(p);
    for (auto p = above.rbegin(); p != above.rend(); ++p) dlg.OnTreeUnfolding(scan[*p].item);
    port.selected = scan[entry].item;
  }
  // A double click on the entry's item, and a single click that selects it.
  void DoubleClick(const std::string& label) {
    Reach(label);
    dlg.OnTreeDoubleClick();
  }
  void ClickTree(const std::string& label) {
    Reach(label);
    dlg.OnTreeSelectionChanged();
  }
  // The cursor's entry, as the host names its file ("d" for a folder).
  std::string CursorPath() const { return dlg.Scan()[dlg.Cursor()].path; }
  // The tree shows the scan list: the entries that have items, in the list's order, each under its
  // folder's item with its label; those of the library and of unfolded folders have items, the
  // others none; a folder shows the + when it holds entries.
  void ExpectTreeShowsScan() {
    const lib::ScanList& scan = dlg.Scan();
    std::vector<lib::TreeItem> items;
    for (size_t i = 0; i < scan.EndIndex(); ++i) {
      const lib::ScanEntry& e = scan[i];
      const bool seen = e.parent == lib::ScanEntry::kTop || scan[e.parent].unfolded;
      ASSERT_EQ(e.item != nullptr, seen) << e.label;
      if (!e.item) continue;
      items.push_back(e.item);
      ASSERT_TRUE(port.nodes.count(e.item)) << e.label;
      const FakePort::Node& node = port.nodes.at(e.item);
      EXPECT_EQ(node.text, e.label);
      EXPECT_EQ(node.parent, e.parent == lib::ScanEntry::kTop ? nullptr : scan[e.parent].item) << e.label;
      if (e.IsFolder()) {
        EXPECT_EQ(node.folds, e.end > i + 1) << e.label;
      }
    }
    EXPECT_EQ(port.Shown(), items);
    // A few items are drawn as they come; more are inserted while the tree is held.
    EXPECT_LE(port.longestUnheldRun, 8);
    EXPECT_FALSE(port.held);
  }
  void Click(int id) { dlg.OnCommand(id, 0); }
  std::string Style(const std::string& file) { return dir.Path() + "\\xmlstyle\\datumstyle\\" + file; }

  TempDir dir;
  FakeClock clock;
  FakeShell shell;
  FakeHotKeys hotKeys;
  FakePrompts prompts;
  FakeTray tray;
  FakeInstanceLocks locks;
  FakeRegistry registry;
  FakeControls controls;
  svc::Services services{clock, shell, hotKeys, prompts, tray, locks, registry, controls};
  FixedClock fixedClock{{2024, 3, 5, 7, 8, 0, 2}};
  QuietPrompts quiet;
  XML xml{fixedClock, quiet};
  FakeModeless modeless;
  FakePort port;
  FakeManagers managers;
  FakeWindow window;
  CLibrarianDlg dlg{services, modeless, port, managers};
};

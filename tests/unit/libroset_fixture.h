#pragma once
// Libroset's main window on an in-memory window, tree and managers, over a program folder in a
// temporary directory: a registry, one library "lib" with its lists, and a style folder.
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
  };
  std::map<lib::TreeItem, Node> nodes;
  std::vector<lib::TreeItem> order;  // insertion order
  lib::TreeItem selected = nullptr;
  std::vector<std::pair<std::string, std::string>> saveNames;  // (default extension, preset path)
  bool chooseName = false;
  std::string chosenName;

  bool held = false;
  int insertsWhileRedrawn = 0;  // inserts made while the tree was not held
  void HoldTreeRedraw(bool hold) override { held = hold; }
  void ClearTree() override {
    nodes.clear();
    order.clear();
    selected = nullptr;
  }
  lib::TreeItem InsertTreeItem(lib::TreeItem parent, const std::string& text) override {
    if (!held) ++insertsWhileRedrawn;
    auto* item = reinterpret_cast<lib::TreeItem>(static_cast<uintptr_t>(next_++));
    nodes[item] = {parent, text};
    order.push_back(item);
    return item;
  }
  void SelectTreeItem(lib::TreeItem item) override { selected = item; }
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
  // The item labelled `text`; null when there is none.
  lib::TreeItem Item(const std::string& text) const {
    for (auto* item : order)
      if (nodes.at(item).text == text) return item;
    return nullptr;
  }

 private:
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
  // Double-clicks the tree item labelled `label`.
  void DoubleClick(const std::string& label) {
    port.selected = port.Item(label);
    dlg.OnTreeDoubleClick();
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

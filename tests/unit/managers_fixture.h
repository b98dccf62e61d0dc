#pragma once
// Libroset's managers on an in-memory window, in a program folder "prog" made inside a temporary
// folder (so that ".." leads somewhere the test owns): the registry with all its keys, a small
// library template, the library "datumlib\\mine" with its lists and the style folder.
#include <string>
#include <vector>

#include "fake_services.h"
#include "fake_window.h"
#include "files/files.h"
#include "libroset/managers/manager_ids.h"
#include "temp_dir.h"
#include "ui/dialog.h"

struct Named {
  std::string name, path;
};

// A key=value list as shipped: `count` (and `use` for the registry) and every name%d (and
// path%d) key up to `capacity`, the first ones filled from `entries`.
inline std::string KeyFile(const std::vector<Named>& entries, int capacity, bool withPaths, int count,
                           const std::string& use = "") {
  std::string s = "count=" + std::to_string(count) + "\r\n";
  if (!use.empty()) s += "use=" + use + "\r\n";
  for (int i = 0; i < capacity; ++i) {
    const bool filled = i < static_cast<int>(entries.size());
    s += "name" + std::to_string(i) + "=" + (filled ? entries[static_cast<size_t>(i)].name : "") + "\r\n";
    if (withPaths)
      s += "path" + std::to_string(i) + "=" + (filled ? entries[static_cast<size_t>(i)].path : "") + "\r\n";
  }
  return s;
}
inline std::string Registry(const std::vector<Named>& libraries, int use) {
  return KeyFile(libraries, 50, true, static_cast<int>(libraries.size()), std::to_string(use));
}
inline std::string ClassList(const std::vector<Named>& classes) {
  return KeyFile(classes, 100, true, static_cast<int>(classes.size()));
}
inline std::string SourceList(const std::vector<std::string>& sources) {
  std::vector<Named> named;
  for (const std::string& s : sources) named.push_back({s, ""});
  return KeyFile(named, 100, false, static_cast<int>(named.size()));
}

struct ManagerFixture {
  TempDir dir;
  FakeServices s;
  FakeRunner runner;
  FakeWindow w;
  std::string program;  // the program folder's absolute path

  ManagerFixture() {
    dir.Write("prog/set/datumlib.lst", Registry({{"我的", "datumlib\\mine"}}, 0));
    dir.Write("prog/set/null.daum/_ _SETS_ _/class.list", "count=0\r\n");
    dir.Write("prog/set/null.daum/_ _VIEW_ _/ViewDatum.html", "<html/>");
    dir.Write("prog/set/null.daum/.keep", "not copied");
    dir.Write("prog/datumlib/mine/_ _SETS_ _/class.list", ClassList({}));
    dir.Write("prog/datumlib/mine/_ _SETS_ _/source.list", SourceList({}));
    dir.Write("prog/xmlstyle/datumstyle/default.xsl", "default");
    files::ChangeDirectory("prog");
    program = files::CurrentDirectory();
  }

  // Runs the dialog's opening on the window.
  void Open(ui::Dialog& dialog) {
    dialog.Attach(&w);
    dialog.OnInitDialog();
  }
  void Click(ui::Dialog& dialog, int id) { dialog.OnCommand(id, 0); }
  void Select(int row) { w.SetListSelection(IDC_MANG_LIST, row); }
  // The list's rows, each its first column.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& r : w[IDC_MANG_LIST].rows) rows.push_back(r.at(0));
    return rows;
  }
  std::string Read(const std::string& name) const { return dir.Read("prog/" + name); }
  void Write(const std::string& name, const std::string& data) const { dir.Write("prog/" + name, data); }
  bool Exists(const std::string& name) const { return files::Exists(name); }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : s.prompts.boxes) texts.push_back(b.text);
    return texts;
  }
};

#pragma once
// The datum editor on an in-memory window, in a program folder with the registry and the default
// library laid out from the shipped template (datumlib\default), the clock at a known time.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/files.h"
#include "library/library_store.h"
#include "orvane/datum/datum_dlg.h"
#include "orvane/datum/datum_ids.h"
#include "record_fixture.h"
#include "shell_fixture.h"

inline const std::string kLibrary = "datumlib\\default\\";  // as the programs name it
inline const std::string kOnDisk = "datumlib/default/";     // as the tests write it
inline const std::string kSettings = kOnDisk + "_ _SETS_ _/";
inline constexpr int kEditChanged = 0x0300;

inline std::string Shipped(const std::string& path) {
  std::string bytes;
  files::ReadWhole(std::string(ORVANE_SOURCE_DIR) + "/data/" + path, bytes);
  return bytes;
}

// The text between `open` and the next `close` in a card's bytes; "<none>" when missing.
inline std::string Field(const std::string& bytes, const std::string& open, const std::string& close) {
  const size_t start = bytes.find(open);
  if (start == std::string::npos) return "<none>";
  const size_t end = bytes.find(close, start + open.size());
  return end == std::string::npos ? "<none>" : bytes.substr(start + open.size(), end - start - open.size());
}

struct DatumFixture {
  BarFixture bar{std::vector<PanelKind>{}};
  FakeWindow w;
  std::unique_ptr<CDatumDlg> dlg;
  XML xml{bar.s.services};
  // A second program on the same library, as Libroset is: its own store on the same folder.
  library::LibraryStore other{xml, kLibrary, files::CurrentDirectory(), {kManagerListTitle, kManagerListKeyword}};

  DatumFixture() {
    bar.s.clock.now = SaveTime();
    bar.dir.Write("set/datumlib.lst", Shipped("set/datumlib.lst"));
    for (const char* name : {"datum.conf", "class.list", "source.list", "lineindex.list", "bookmark.list"})
      bar.dir.Write(kSettings + name, Shipped(std::string("set/null.daum/_ _SETS_ _/") + name));
    bar.dir.Write(kOnDisk + "_ _VIEW_ _/ViewDatum.html", "<html></html>");
  }
  // Makes the editor as the bar does: created hidden, then initialised.
  void Start() {
    dlg = std::make_unique<CDatumDlg>(bar.s.services, *bar.bar);
    w.rect = {0, 0, 330, 250};
    dlg->Attach(&w);
    dlg->OnInitDialog();
  }
  void Click(int id) { dlg->OnCommand(id, 0); }
  // The user types into the content box.
  void Type(const std::string& text) {
    w[IDC_DATUM_CONTENT].text = text;
    dlg->OnCommand(IDC_DATUM_CONTENT, kEditChanged);
  }
  // The bar's button prepares a new card, and the user fills its boxes.
  void FillNewCard(const std::string& className, const std::string& title, const std::string& content) {
    dlg->ShowNewCard();
    w[IDC_DATUM_CLASS].text = className;
    w[IDC_DATUM_TITLE].text = title;
    Type(content);
  }
  void SetConf(const std::string& id) {
    bar.dir.Write(kSettings + "datum.conf", "id=" + id + "\r\nlast=0\r\n");
  }
  void SetClasses(const std::vector<std::string>& names) {
    std::string list = "count=" + std::to_string(names.size()) + "\r\n";
    for (size_t i = 0; i < 100; ++i) {
      const std::string name = i < names.size() ? names[i] : "";
      list += "name" + std::to_string(i) + "=" + name + "\r\npath" + std::to_string(i) + "=" +
              (name.empty() ? "" : kLibrary + name + "\\") + "\r\n";
    }
    bar.dir.Write(kSettings + "class.list", list);
  }
  void SetList(const std::string& file, const std::vector<LineIndexEntry>& entries) {
    std::string bytes;
    xml.WriteLineIndexHead(bytes, kManagerListTitle, kManagerListKeyword);
    for (const LineIndexEntry& e : entries) xml.WriteLineIndexEntry(bytes, e);
    xml.WriteLineIndexTail(bytes);
    bar.dir.Write(kSettings + file, bytes);
  }
  // A card file written as Libroset writes it, and its line index entry.
  LineIndexEntry Card(const std::string& cls, const std::string& title, int number,
                      const std::string& content) {
    const std::string name = title + ".datum." + std::to_string(number) + ".xml";
    std::string bytes;
    xml.WriteDatum(bytes, title, cls, content, "style.xsl", "schema.dtd", "2001-1-1 1:1", "", "", {});
    bar.dir.Write(kOnDisk + cls + "/" + name, bytes);
    return {title, kLibrary + cls + "\\" + name, cls, "", "", ""};
  }
  std::vector<LineIndexEntry> IndexOnDisk() {
    std::vector<LineIndexEntry> entries;
    other.ReadIndex(entries);
    return entries;
  }
  std::vector<std::string> ClassesOnDisk() {
    std::vector<library::ClassEntry> classes;
    other.ReadClasses(classes);
    std::vector<std::string> names;
    for (const library::ClassEntry& c : classes) names.push_back(c.name);
    return names;
  }
  std::string Read(const std::string& relative) { return bar.dir.Read(kOnDisk + relative); }
  bool Enabled(int id) { return w[id].enabled; }
  // Every file under the program folder with its bytes, by its path from there; not the library's
  // lock file, which stays empty.
  std::map<std::string, std::string> AllFiles() const {
    std::map<std::string, std::string> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(bar.dir.Path())) {
      if (!e.is_regular_file() || e.path().filename() == library::kLockFile) continue;
      std::ifstream in(e.path(), std::ios::binary);
      all[std::filesystem::relative(e.path(), bar.dir.Path()).generic_string()] =
          std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }
  // The files and folders made or changed since `before` that are not in the library.
  std::vector<std::string> WrittenOutsideTheLibrary(const std::map<std::string, std::string>& before) const {
    std::vector<std::string> outside;
    for (const auto& [path, bytes] : AllFiles()) {
      const auto was = before.find(path);
      if ((was == before.end() || was->second != bytes) && path.rfind(kOnDisk, 0) != 0) outside.push_back(path);
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(bar.dir.Path())) {
      const std::string path = std::filesystem::relative(e.path(), bar.dir.Path()).generic_string() + "/";
      if (e.is_directory() && path.rfind(kOnDisk, 0) != 0 && kOnDisk.rfind(path, 0) != 0 &&
          path.rfind("set/", 0) != 0)
        outside.push_back(path);
    }
    return outside;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : bar.s.prompts.boxes) texts.push_back(b.text);
    return texts;
  }
};

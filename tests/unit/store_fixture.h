#pragma once
// A program folder holding one library laid out from the shipped template, and two stores on it
// standing in for the two programs: the card editor and Libroset, each with its list head.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/files.h"
#include "library/library_store.h"
#include "services/quiet_services.h"
#include "temp_dir.h"

inline const std::string kLib = "lib\\";  // the library folder as the programs name it
inline const std::string kSets = "lib/_ _SETS_ _/";

inline std::string Shipped(const std::string& path) {
  std::string bytes;
  files::ReadWhole(std::string(ORVANE_SOURCE_DIR) + "/data/" + path, bytes);
  return bytes;
}

// A program path as the tests write and read it.
inline std::string HostPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

inline std::string CardPath(const std::string& classFolder, const std::string& title, long number) {
  return kLib + classFolder + title + ".datum." + std::to_string(number) + ".xml";
}

struct StoreFixture {
  StoreFixture() { ResetLists(); }

  // The settings folder as shipped: no class, no card listed.
  void ResetLists() {
    for (const char* name : {"datum.conf", "class.list", "source.list", "lineindex.list", "bookmark.list"})
      dir.Write(kSets + name, Shipped(std::string("set/null.daum/_ _SETS_ _/") + name));
  }
  void WriteCard(const std::string& path) { dir.Write(HostPath(path), "<card>" + path + "</card>"); }
  // A card file as another program left it, listed in the index.
  void PutListedCard(const std::string& path, const std::string& title) {
    WriteCard(path);
    ASSERT_TRUE(editor.ListCard({title, path, "", "", "", ""})) << path;
  }
  std::vector<LineIndexEntry> Index() const {
    std::vector<LineIndexEntry> entries;
    EXPECT_EQ(editor.ReadIndex(entries), library::ListState::kRead);
    return entries;
  }
  // The card files below the library, trash and all, as sorted host paths.
  std::vector<std::string> CardFiles() const {
    std::vector<std::string> cards;
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(dir.Path()) / "lib"))
      if (e.is_regular_file() && e.path().filename().string().find(".datum.") != std::string::npos)
        cards.push_back(std::filesystem::relative(e.path(), dir.Path()).string());
    std::sort(cards.begin(), cards.end());
    return cards;
  }

  TempDir dir;
  QuietPrompts prompts;
  FixedClock clock;
  XML xml{clock, prompts};
  library::LibraryStore editor{xml, kLib, dir.Path(), {kEditorIndexTitle, kEditorIndexKeyword}};
  library::LibraryStore manager{xml, kLib, dir.Path(), {kManagerListTitle, kManagerListKeyword}};
};

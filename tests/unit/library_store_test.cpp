// The library store with two instances on one library folder, standing in for the card editor and
// Libroset: every change is made on the files as they are now, so that neither program undoes
// the other's classes, cards or renames, and a list that cannot be read is never written over.
#include "library/library_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "files/file_lock.h"
#include "files/files.h"
#include "library/card_list_file.h"
#include "library/library_registry.h"
#include "services/quiet_services.h"
#include "store_fixture.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using library::LibraryStore;
using library::ListState;
using library::Outcome;

// Every file and folder below the program folder with its bytes: what a change that writes
// nothing leaves as it found.
std::map<std::string, std::string> FolderBytes(const TempDir& dir) {
  // Paths relative to the program folder serve as keys of an ordered map, so two snapshots compare
  // equal no matter in which order the folder walk meets the files.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir.Path())) {
    const std::string name = fs::relative(e.path(), dir.Path()).string();
    if (name.find(library::kLockFile) != std::string::npos) continue;  // made by the first change
    // A folder is recorded by a marker, so that even an empty class folder made or removed by a
    // change shows up as a difference.
    files[name] = e.is_directory() ? "<folder>" : dir.Read(name);
  }
  return files;
}

// Keeps the order and any repeats of the list, so that comparing with a plain vector checks the
// order and the single listing of a card at once.
std::vector<std::string> Urls(const std::vector<LineIndexEntry>& entries) {
  std::vector<std::string> urls;
  for (const auto& e : entries) urls.push_back(e.url);
  return urls;
}

// The helpers take the store to read or change as an argument, so a test can change the library
// through one instance and check what the other one sees. gtest builds a new fixture for each
// TEST_F; a test that loops over cases has to put its lists back itself.
class StoreTest : public StoreFixture, public ::testing::Test {
 protected:
  std::vector<std::string> Classes(const LibraryStore& store) {
    std::vector<library::ClassEntry> classes;
    EXPECT_EQ(store.ReadClasses(classes), ListState::kRead);
    std::vector<std::string> names;
    for (const auto& c : classes) {
      names.push_back(c.name);
      EXPECT_EQ(c.folder, kLib + c.name + "\\");
    }
    return names;
  }
  std::vector<std::string> Sources(const LibraryStore& store) {
    std::vector<std::string> sources;
    EXPECT_EQ(store.ReadSources(sources), ListState::kRead);
    return sources;
  }
  // Only kUnreadable fails here, while Classes and Sources insist on kRead.
  std::vector<LineIndexEntry> Bookmarks() {
    std::vector<LineIndexEntry> entries;
    const ListState state = editor.ReadBookmarks(entries);
    EXPECT_NE(state, ListState::kUnreadable);
    return entries;
  }
  // A failed ASSERT_TRUE leaves only this helper; the calling test goes on with the classes added
  // so far.
  void AddClasses(LibraryStore& store, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      std::string folder;
      ASSERT_TRUE(store.AddClass(name, folder)) << name;
    }
  }
  // The raw bytes, so that line ends, the order of the keys and keys the store has no part in are
  // compared too.
  std::string Conf() { return dir.Read(kSets + "datum.conf"); }
};

// ---- Classes ----

TEST_F(StoreTest, ClassAddsAndRemovesOfBothProgramsAreAllKept) {
  struct Step {
    bool byEditor;
    std::string change;  // "+name" adds the class, "-name" removes it
  };
  // The manager adds the classes of `before`; `after` is the full list expected at the end, in its
  // order.
  struct Sequence {
    const char* what;
    std::vector<std::string> before;
    std::vector<Step> steps;
    std::vector<std::string> after;
  };
  const std::vector<Sequence> kSequences = {
      {"manager adds two, then editor one",
       {},
       {{false, "+甲"}, {false, "+乙"}, {true, "+丁"}},
       {"甲", "乙", "丁"}},
      {"editor adds one, then manager two",
       {},
       {{true, "+丁"}, {false, "+甲"}, {false, "+乙"}},
       {"丁", "甲", "乙"}},
      {"manager removes, then editor adds",
       {"甲", "乙", "丙"},
       {{false, "-甲"}, {true, "+丁"}},
       {"乙", "丙", "丁"}},
      {"editor adds, then manager removes",
       {"甲", "乙", "丙"},
       {{true, "+丁"}, {false, "-甲"}},
       {"乙", "丙", "丁"}},
      {"a nested class brings its parent",
       {"乙"},
       {{true, "+甲\\子"}, {false, "+丙"}},
       {"乙", "甲", "甲\\子", "丙"}},
      {"a class added by both is listed once", {}, {{true, "+甲"}, {false, "+甲"}}, {"甲"}},
  };
  for (const Sequence& s : kSequences) {
    SCOPED_TRACE(s.what);
    // The shipped list replaces what the last sequence left. It has to be free of classes, since
    // `after` names every class expected in the list.
    dir.Write(kSets + "class.list", Shipped("set/null.daum/_ _SETS_ _/class.list"));
    AddClasses(manager, s.before);
    for (const Step& step : s.steps) {
      LibraryStore& store = step.byEditor ? editor : manager;
      const std::string name = step.change.substr(1);
      std::string folder;
      if (step.change[0] == '+') {
        // In the last sequence the second program adds a class that is already listed. That still
        // succeeds and gives the folder back; only the list stays as it was.
        ASSERT_TRUE(store.AddClass(name, folder)) << name;
        EXPECT_EQ(folder, kLib + name + "\\");
        EXPECT_TRUE(files::Exists(folder)) << folder;
      } else {
        ASSERT_TRUE(store.RemoveClass(name)) << name;
        EXPECT_FALSE(files::Exists(kLib + name + "\\")) << "an empty class's folder goes with it";
      }
    }
    EXPECT_EQ(Classes(editor), s.after);
    // Cutting at the first backslash gives the top folder: 甲\子 becomes 甲, while 丁 has no
    // backslash, so find gives npos and the whole name is kept. Without this a later sequence
    // would start with folders of an earlier one. Where 甲 and 甲\子 are both listed, the second call
    // finds the tree already gone.
    for (const std::string& c : s.after) files::RemoveTree(kLib + c.substr(0, c.find('\\')) + "\\");
  }
}

// Follows three rules in turn: a class with a subclass cannot be removed, a class with cards
// leaves the list but not the disk, and adding a listed class repairs its folder without listing
// it again.
TEST_F(StoreTest, ClassWithSubclassesOrCardsIsHandledWithoutLoss) {
  AddClasses(manager, {"甲", "甲\\子", "乙"});
  EXPECT_EQ(manager.RemoveClass("甲").outcome, Outcome::kRefused) << "it has a subclass";
  const std::string card = CardPath("乙\\", "留下", 1);
  WriteCard(card);
  ASSERT_TRUE(manager.RemoveClass("乙"));
  EXPECT_EQ(Classes(editor), (std::vector<std::string>{"甲", "甲\\子"}));
  EXPECT_TRUE(files::Exists(card)) << "the cards of a removed class stay where they are";
  // Removes the folders behind the store's back, so 甲 and 甲\子 are both still listed but neither
  // has a folder. The AddClass below then has to make the missing parent as well.
  files::RemoveTree(kLib + "甲\\");  // by hand
  std::string folder;
  ASSERT_TRUE(editor.AddClass("甲\\子", folder));
  EXPECT_TRUE(files::Exists(folder)) << "a listed class whose folder went gets it again";
  EXPECT_EQ(Classes(editor), (std::vector<std::string>{"甲", "甲\\子"}));
}

TEST_F(StoreTest, ManagerTablesAreMergedOverTheListsAsTheyAreNow) {
  AddClasses(manager, {"甲", "乙", "丙"});
  std::vector<library::ClassEntry> read;
  // This copy is the base of the merge: the store can tell what the manager's table changed only
  // by comparing the edited table with it.
  ASSERT_EQ(manager.ReadClasses(read), ListState::kRead);
  // Meanwhile the editor adds 丁 and removes 乙.
  AddClasses(editor, {"丁"});
  ASSERT_TRUE(editor.RemoveClass("乙"));
  // The manager's table: 甲 deleted, 戊 added, 丙 moved up.
  const std::vector<library::ClassEntry> edited = {
      {"丙", kLib + "丙\\"}, {"乙", kLib + "乙\\"}, {"戊", kLib + "戊\\"}};
  // The list now holds 甲, 丙, 丁. Compared with `read`, the table drops 甲, adds 戊 and puts 丙 first.
  // 乙 stands in both `read` and `edited`, so it is no addition and stays removed as the editor
  // left it. 丁 is in neither, so it is kept and comes last: 丙, 戊, 丁.
  ASSERT_TRUE(manager.ApplyClassTable(read, edited));
  EXPECT_EQ(Classes(editor), (std::vector<std::string>{"丙", "戊", "丁"}));
  EXPECT_TRUE(files::Exists(kLib + "戊\\")) << "an added class gets its folder";
  EXPECT_FALSE(files::Exists(kLib + "甲\\")) << "a removed class's empty folder goes";
  EXPECT_TRUE(files::Exists(kLib + "丁\\"));

  // With an empty base every row of the table counts as added.
  ASSERT_TRUE(manager.ApplySourceTable({}, {"网络", "书籍"}));
  std::vector<std::string> sourcesRead = Sources(manager);
  ASSERT_TRUE(editor.ApplySourceTable(sourcesRead, {"书籍", "网络", "报纸"}));
  // The base is the same old one the editor used, 网络 and 书籍, so the only change of this table is
  // the loss of 书籍. 报纸 came in after the base was read and must not be taken for a row the manager
  // deleted.
  ASSERT_TRUE(manager.ApplySourceTable(sourcesRead, {"网络"}));
  EXPECT_EQ(Sources(editor), (std::vector<std::string>{"网络", "报纸"}));
}

// ---- Cards ----

TEST_F(StoreTest, RenameByOneProgramIsFollowedAndNeverUndoneByTheOther) {
  const std::string oldPath = CardPath("", "旧名", 1), newPath = CardPath("", "新名", 1);
  for (const bool renameFirst : {true, false}) {
    SCOPED_TRACE(renameFirst ? "manager renames, then editor saves" : "editor saves, then manager renames");
    // The first pass leaves its renamed card here; the rename of the second pass would be refused
    // because of it.
    files::RemoveAny(newPath);
    ResetLists();
    PutListedCard(oldPath, "旧名");
    ASSERT_TRUE(editor.AddBookmark({"旧名", oldPath, "", "", "", ""}));
    if (renameFirst) {
      ASSERT_TRUE(manager.RenameCard(oldPath, newPath, "<card>新名</card>", "新名", ""));
      // Taken after the rename, so it holds the manager's result, which the late save has to leave
      // alone.
      const auto before = FolderBytes(dir);
      // The editor still knows the card by its old path. Writing there would bring the old file
      // back beside the renamed one, and the library would hold the same card twice.
      const library::Result saved = editor.UpdateCard(oldPath, "<card>编辑器的文字</card>", "旧名", "");
      EXPECT_EQ(saved.outcome, Outcome::kNoLongerApplies);
      EXPECT_FALSE(saved.message.empty());
      EXPECT_EQ(FolderBytes(dir), before) << "nothing written";
      EXPECT_EQ(dir.Read(HostPath(newPath)), "<card>新名</card>");
    } else {
      ASSERT_TRUE(editor.UpdateCard(oldPath, "<card>编辑器的文字</card>", "旧名", ""));
      ASSERT_TRUE(manager.RenameCard(oldPath, newPath, "<card>新名</card>", "新名", ""));
    }
    // Both orders have to end in the same state: one file, one index entry and one bookmark, all
    // under the new path.
    EXPECT_EQ(CardFiles(), std::vector<std::string>{HostPath(newPath)}) << "one card, no orphan";
    EXPECT_EQ(Urls(Index()), std::vector<std::string>{newPath});
    EXPECT_EQ(Index()[0].name, "新名");
    EXPECT_EQ(Urls(Bookmarks()), std::vector<std::string>{newPath}) << "the bookmark follows";
  }
}

TEST_F(StoreTest, RenameOntoAnotherCardIsRefusedAndTouchesNothing) {
  AddClasses(manager, {"甲", "乙"});
  const std::string mine = CardPath("甲\\", "别的", 1), theirs = CardPath("乙\\", "同名", 2);
  PutListedCard(mine, "别的");
  PutListedCard(theirs, "同名");
  const auto before = FolderBytes(dir);
  // The rename would also change the class and the number, and it brings new text. All of that has
  // to wait until the target is known to be free, since the snapshot would show even a rewritten
  // source card.
  const library::Result renamed = manager.RenameCard(mine, theirs, "<card>改过</card>", "同名", "乙");
  // kRefused stands for a change that is not allowed as things are, such as a taken name;
  // kNoLongerApplies is for a card or class that has gone.
  EXPECT_EQ(renamed.outcome, Outcome::kRefused);
  EXPECT_FALSE(renamed.message.empty());
  EXPECT_EQ(FolderBytes(dir), before);
  EXPECT_EQ(Urls(Index()), (std::vector<std::string>{mine, theirs})) << "each listed once";
}

TEST_F(StoreTest, RenameOverAStaleEntryListsTheCardOnce) {
  const std::string from = CardPath("", "甲", 1), to = CardPath("", "乙", 2);
  PutListedCard(from, "甲");
  PutListedCard(to, "乙");
  ASSERT_TRUE(editor.AddBookmark({"乙", to, "", "", "", ""}));
  // Deleted directly and not through RemoveCard, which would have taken the entries out of both
  // lists.
  files::RemoveFile(to);  // the file went, its entries stayed
  // The index holds `from` and `to` at this point. The entry of `from` turns into `to`, so the
  // stale one has to go or the card would be listed twice. The stale bookmark goes as well, since
  // it would otherwise point at a different card that now has the same path.
  ASSERT_TRUE(manager.RenameCard(from, to, "<card>乙</card>", "乙", ""));
  EXPECT_EQ(Urls(Index()), std::vector<std::string>{to});
  EXPECT_TRUE(Bookmarks().empty()) << "the bookmark named a card that had gone";
  EXPECT_EQ(CardFiles(), std::vector<std::string>{HostPath(to)});
}

TEST_F(StoreTest, RenameFollowsEveryEntryOfTheCardHoweverItIsWritten) {
  const std::string from = CardPath("", "old", 1), to = CardPath("", "new", 1);
  WriteCard(from);
  // Entries a, b and d name the same file: in capitals, with a "." step, and through 甲 and back.
  // Entry c is another card whose file name merely ends in the same letters, so it catches a match
  // by the end of the path.
  library::CardList index{{kEditorIndexTitle, kEditorIndexKeyword},
                          {{"a", "LIB\\OLD.DATUM.1.XML", "", "", "", ""},
                           {"b", "lib\\.\\old.datum.1.xml", "", "", "", ""},
                           {"c", "lib\\xold.datum.1.xml", "", "", "", ""},
                           {"d", "lib\\甲\\..\\old.datum.1.xml", "", "", "", ""}}};
  // Written straight to disk, so that the odd spellings reach the list just as they stand above.
  dir.Write(kSets + "lineindex.list", library::CardListBytes(xml, index));
  ASSERT_TRUE(manager.RenameCard(from, to, "<card/>", "new", ""));
  // Each matching entry is changed in its place and none is merged, so three entries name the new
  // path and c keeps both its text and its position.
  EXPECT_EQ(Urls(Index()), (std::vector<std::string>{to, to, "lib\\xold.datum.1.xml", to}));
}

// Removing a class and saving a card into it are tried in both orders. Either way the card ends up
// on disk and in the index; what differs is whether the class is listed at the end.
TEST_F(StoreTest, ClassRemovedByOneProgramStopsTheOthersSaveUntilAddedAgain) {
  const std::string card = CardPath("甲\\", "卡", 1);
  for (const bool removeFirst : {true, false}) {
    SCOPED_TRACE(removeFirst ? "manager removes, then editor saves" : "editor saves, then manager removes");
    // Clears the card and folder left by the first pass; AddCard would refuse the name otherwise.
    files::RemoveTree(kLib + "甲\\");
    ResetLists();
    AddClasses(manager, {"甲"});
    if (removeFirst) {
      ASSERT_TRUE(manager.RemoveClass("甲"));
      const auto before = FolderBytes(dir);
      // A save does not bring the class back by itself. It fails with neither folder nor file
      // made, and the same call passes once AddClass has listed the class again.
      EXPECT_EQ(editor.AddCard(card, "<card/>", {"卡", card, "甲", "", "", ""}).outcome,
                Outcome::kNoLongerApplies);
      EXPECT_EQ(FolderBytes(dir), before);
      AddClasses(editor, {"甲"});  // the user saves into 甲 all the same
      ASSERT_TRUE(editor.AddCard(card, "<card/>", {"卡", card, "甲", "", "", ""}));
      EXPECT_EQ(Classes(manager), std::vector<std::string>{"甲"});
    } else {
      ASSERT_TRUE(editor.AddCard(card, "<card/>", {"卡", card, "甲", "", "", ""}));
      // The folder holds a card by now, so only the class leaves the list; the card's file and its
      // index entry both stay, as checked below.
      ASSERT_TRUE(manager.RemoveClass("甲"));
      EXPECT_TRUE(Classes(manager).empty());
    }
    EXPECT_EQ(CardFiles(), std::vector<std::string>{HostPath(card)}) << "no card deleted";
    EXPECT_EQ(Urls(Index()), std::vector<std::string>{card});
  }
}

TEST_F(StoreTest, CardNumbersStayAboveEveryNumberOnDisk) {
  AddClasses(manager, {"甲", "乙"});
  WriteCard(CardPath("甲\\", "a", 57));           // in the folder, not listed
  PutListedCard(CardPath("乙\\", "b", 80), "b");  // listed, in another folder
  dir.Write(kSets + "datum.conf", "id=3\r\nlast=1\r\nother=x\r\n");
  long number = 0;
  // The counter in the file says 3, the folder holds 57 and the index 80. The highest of them
  // decides, so 81 is given out and the file gets 82, the next number to give.
  ASSERT_TRUE(editor.TakeCardNumber(kLib + "甲\\", number));
  EXPECT_EQ(number, 81);
  EXPECT_EQ(Conf(), "id=82\r\nlast=1\r\nother=x\r\n") << "only the counter changes";

  // The two programs taking numbers in turn never take one twice.
  std::vector<long> taken;
  for (int i = 0; i < 6; ++i) {
    // Even rounds go to the editor and odd ones to the manager, so each number is taken from the
    // counter that the other program has just moved on.
    LibraryStore& store = i % 2 ? manager : editor;
    ASSERT_TRUE(store.TakeCardNumber(kLib + "甲\\", number));
    taken.push_back(number);
    const std::string path = CardPath("甲\\", "新", number);
    ASSERT_TRUE(store.AddCard(path, "<card/>", {"新", path, "甲", "", "", ""}));
  }
  EXPECT_EQ(taken, (std::vector<long>{82, 83, 84, 85, 86, 87}));
  // Taking a number left last=1 alone, as checked above; it was the added cards that turned it to
  // 0.
  EXPECT_EQ(Conf(), "id=88\r\nlast=0\r\nother=x\r\n") << "the new cards put the view out of date";

  struct Counter {
    const char* what;
    const char* conf;  // nullptr: no file
    const char* after;
  };
  // The highest card is 87 by now, so every case should give 88 and leave 89. A missing key is
  // added at the end of the file, a new file gets both keys, and a negative counter is overruled
  // by the cards.
  const Counter kCounters[] = {
      {"a file without the key gets it", "last=0\r\n", "last=0\r\nid=89\r\n"},
      {"a missing file is made", nullptr, "id=89\r\nlast=0\r\n"},
      {"a counter below zero counts from the disk", "id=-5\r\nlast=0\r\n", "id=89\r\nlast=0\r\n"},
  };
  for (const Counter& c : kCounters) {
    SCOPED_TRACE(c.what);
    if (c.conf)
      dir.Write(kSets + "datum.conf", c.conf);
    else
      files::RemoveFile(kSets + "datum.conf");
    // No card is written for the number taken, so the highest card stays 87 and the next case
    // gives 88 again.
    ASSERT_TRUE(manager.TakeCardNumber(kLib + "甲\\", number));
    EXPECT_EQ(number, 88);
    EXPECT_EQ(Conf(), c.after);
  }
}

TEST_F(StoreTest, AddCardRefusesATakenNameAndWritesNothing) {
  const std::string path = CardPath("", "有了", 4);
  PutListedCard(path, "有了");
  const auto before = FolderBytes(dir);
  // The new text must not reach the card that already has this name; the snapshot holds that
  // card's bytes.
  EXPECT_EQ(manager.AddCard(path, "<card>另一张</card>", {"有了", path, "", "", "", ""}).outcome,
            Outcome::kRefused);
  EXPECT_EQ(manager.AddCard("elsewhere\\x.datum.1.xml", "<card/>", {}).outcome, Outcome::kRefused)
      << "outside the library";
  EXPECT_EQ(FolderBytes(dir), before);
}

TEST_F(StoreTest, ChangesThatNoLongerApplyWriteNothing) {
  const std::string gone = CardPath("", "走了", 1), here = CardPath("", "在", 2);
  PutListedCard(here, "在");
  PutListedCard(gone, "走了");
  // From here on the path `gone` has neither file nor index entry, while `here` stays a good card
  // for the rename into the removed class.
  ASSERT_TRUE(manager.RemoveCard(gone));  // the other program removed it
  AddClasses(manager, {"乙"});
  ASSERT_TRUE(manager.RemoveClass("乙"));
  struct Case {
    const char* what;
    // Put off as a function, so that each change runs only after its own snapshot has been taken.
    std::function<library::Result()> change;
  };
  // None of these may count as a success, not even the removal of what is already gone: the caller
  // has to learn that its view of the library is old. As none writes anything, the cases do not
  // depend on their order.
  const Case kCases[] = {
      {"save of a removed card", [&] { return editor.UpdateCard(gone, "<card>新</card>", "走了", ""); }},
      {"rename of a removed card",
       [&] { return editor.RenameCard(gone, CardPath("", "改", 1), "<card/>", "改", ""); }},
      {"removal of a removed card", [&] { return editor.RemoveCard(gone); }},
      {"listing of a removed card",
       [&] {
         // The index takes no entry for a card whose file is missing.
         return editor.ListCard({"走了", gone, "", "", "", ""});
       }},
      {"removal of a removed class", [&] { return editor.RemoveClass("乙"); }},
      {"new card in a removed class",
       [&] {
         const std::string path = CardPath("乙\\", "新", 3);
         return editor.AddCard(path, "<card/>", {"新", path, "乙", "", "", ""});
       }},
      {"rename into a removed class",
       [&] { return editor.RenameCard(here, CardPath("乙\\", "在", 2), "<card/>", "在", "乙"); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const auto before = FolderBytes(dir);
    const library::Result result = c.change();
    EXPECT_EQ(result.outcome, Outcome::kNoLongerApplies);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(FolderBytes(dir), before);
  }
}

TEST_F(StoreTest, RemovedCardGoesToTheTrashAndOutOfBothLists) {
  AddClasses(manager, {"甲"});
  const std::string card = CardPath("甲\\", "删", 1), other = CardPath("甲\\", "留", 2);
  // The same card is made and removed twice, so that the second removal finds its name already
  // taken in the trash.
  for (int round = 1; round <= 2; ++round) {
    PutListedCard(card, "删");
    ASSERT_TRUE(editor.AddBookmark({"删", card, "", "", "", ""}));
    // A different text in each round tells the two files in the trash apart.
    dir.Write(HostPath(card), "<card>第" + std::to_string(round) + "次</card>");
    if (round == 1) PutListedCard(other, "留");
    ASSERT_TRUE(manager.RemoveCard(card));
    EXPECT_FALSE(files::Exists(card));
    EXPECT_EQ(Urls(Index()), std::vector<std::string>{other});
    EXPECT_TRUE(Bookmarks().empty());
  }
  // The trash repeats the class folders of the library, so a removed card still shows which class
  // it came from. For a taken name the number goes before the last extension: 删.datum.1.xml
  // becomes 删.datum.1 (2).xml.
  const std::string trash = "lib/_ _TRASH_ _/甲/";
  EXPECT_EQ(dir.Read(trash + "删.datum.1.xml"), "<card>第1次</card>");
  EXPECT_EQ(dir.Read(trash + "删.datum.1 (2).xml"), "<card>第2次</card>") << "a taken name gets a number";
  std::string keptAs;
  // The trash lies inside the library folder, so the rebuild has to pass it by; otherwise the
  // index would list three cards and not one.
  ASSERT_TRUE(editor.RebuildIndex(keptAs));
  EXPECT_EQ(Urls(Index()), std::vector<std::string>{other}) << "no walk enters the trash";
}

TEST_F(StoreTest, CardIsListedAndBookmarkedOnce) {
  const std::string card = CardPath("", "一次", 1);
  WriteCard(card);
  // Each program's call comes twice. The repeat must succeed as well, without adding a second
  // entry.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(editor.ListCard({"一次", card, "", "", "", ""}));
    ASSERT_TRUE(manager.AddBookmark({"一次", card, "", "", "", ""}));
  }
  EXPECT_EQ(Urls(Index()), std::vector<std::string>{card});
  EXPECT_EQ(Urls(Bookmarks()), std::vector<std::string>{card});
}

TEST_F(StoreTest, ExistingListsKeepTheirHeadAndMissingOnesGetTheStores) {
  const std::string card = CardPath("", "头", 1);
  WriteCard(card);
  // A missing list may be made anew, whereas one that exists but cannot be read is refused; the
  // tests on unreadable lists cover that side.
  files::RemoveFile(kSets + "bookmark.list");
  ASSERT_TRUE(manager.ListCard({"头", card, "", "", "", ""}));
  ASSERT_TRUE(manager.AddBookmark({"头", card, "", "", "", ""}));
  EXPECT_NE(dir.Read(kSets + "lineindex.list").find("<title>资料卡索引</title>"), std::string::npos)
      << "the shipped index keeps its head";
  EXPECT_NE(dir.Read(kSets + "bookmark.list").find("<title>索引;书签</title>"), std::string::npos)
      << "a missing list is made with the store's head";
}

TEST_F(StoreTest, NumberedCardIsMadeForTheNumberItTakes) {
  AddClasses(manager, {"甲"});
  PutListedCard(CardPath("甲\\", "有", 5), "有");
  // Path, text and title all contain the number, so the card can be put together only once the
  // store has taken one. The store therefore calls this with the number instead of being handed a
  // finished card.
  const auto make = [](long number) {
    const std::string title = "资料卡" + std::to_string(number);
    const std::string path = CardPath("甲\\", title, number);
    return LibraryStore::NewCard{path, "<card>" + title + "</card>", {title, path, "甲", "", "", ""}};
  };
  // The highest card is 5, so the editor's card gets 6 and the manager's 7, which leaves 8 in the
  // counter.
  ASSERT_TRUE(editor.AddNumberedCard(kLib + "甲\\", make));
  ASSERT_TRUE(manager.AddNumberedCard(kLib + "甲\\", make));
  EXPECT_EQ(Urls(Index()),
            (std::vector<std::string>{CardPath("甲\\", "有", 5), CardPath("甲\\", "资料卡6", 6),
                                      CardPath("甲\\", "资料卡7", 7)}));
  EXPECT_EQ(dir.Read("lib/甲/资料卡7.datum.7.xml"), "<card>资料卡7</card>");
  // The first six characters are the whole first line, "id=8" with its line end; the rest of the
  // file is not checked here.
  EXPECT_EQ(Conf().substr(0, 6), "id=8\r\n");
}

TEST_F(StoreTest, CardTablesAreMergedOverTheListsAsTheyAreNow) {
  const std::string a = CardPath("", "一", 1), b = CardPath("", "二", 2), c = CardPath("", "三", 3),
                    d = CardPath("", "四", 4);
  // The files have to exist first, as ListCard turns down a card without one. They outlast both
  // passes; only the lists are reset.
  for (const std::string& card : {a, b, c, d}) WriteCard(card);
  // The url doubles as the name, so a later check can tell an untouched name from the new title.
  const auto entry = [](const std::string& url) { return LineIndexEntry{url, url, "", "", "", ""}; };
  // The same steps run on the index and on the bookmarks, since both tables have to merge by the
  // same rules.
  for (const bool index : {true, false}) {
    SCOPED_TRACE(index ? "index" : "bookmarks");
    ResetLists();
    const auto apply = [&](LibraryStore& store, const std::vector<LineIndexEntry>& read,
                           const std::vector<LineIndexEntry>& edited) {
      return index ? store.ApplyIndexTable(read, edited) : store.ApplyBookmarkTable(read, edited);
    };
    const auto add = [&](LibraryStore& store, const std::string& url) {
      return index ? store.ListCard(entry(url)) : store.AddBookmark(entry(url));
    };
    ASSERT_TRUE(add(manager, a) && add(manager, b));
    // The base of the merge holds a and b, before the other program adds c.
    const std::vector<LineIndexEntry> read = index ? Index() : Bookmarks();
    ASSERT_TRUE(add(editor, c));  // meanwhile, in the other program, which also retitles a
    if (index) {
      ASSERT_TRUE(editor.UpdateCard(a, "<card/>", "新标题", ""));
    }
    // The manager's table: b removed, d added, a moved after it (its url in other letters).
    std::vector<LineIndexEntry> edited = {entry(d), entry(a)};
    // Paths are matched without regard to case. If they were compared byte by byte, a would look
    // deleted and an unknown card added.
    edited[1].url = kLib + "一.DATUM.1.XML";
    // Against the base a, b the table removes b, adds d and puts a after it. c is unknown to both,
    // so it stays and comes last: d, a, c. For a the list's own url and title win, because the
    // table brings only a new position for it.
    ASSERT_TRUE(apply(manager, read, edited));
    const std::vector<LineIndexEntry> now = index ? Index() : Bookmarks();
    EXPECT_EQ(Urls(now), (std::vector<std::string>{d, a, c})) << "a as the list holds it";
    EXPECT_EQ(now[1].name, index ? "新标题" : a) << "the other program's title stays";
  }
}

TEST_F(StoreTest, EveryCardChangeMarksTheViewOutOfDate) {
  const std::string card = CardPath("", "看", 1);
  PutListedCard(card, "看");
  std::string keptAs, folder;
  // The order matters: the second rename takes back the first, the class and the new card have to
  // be added before they can be removed, and the other cases need the card at its old path.
  const std::vector<std::pair<const char*, std::function<library::Result()>>> kChanges = {
      {"a save", [&] { return manager.UpdateCard(card, "<card>新</card>", "看", ""); }},
      {"a rename there",
       [&] { return manager.RenameCard(card, CardPath("", "改", 1), "<card/>", "改", ""); }},
      {"and back", [&] { return manager.RenameCard(CardPath("", "改", 1), card, "<card/>", "看", ""); }},
      {"a class", [&] { return manager.AddClass("甲", folder); }},
      {"a class removed", [&] { return manager.RemoveClass("甲"); }},
      {"a new card",
       [&] {
         return manager.AddCard(CardPath("", "新", 2), "<card/>", {"新", "", "", "", "", ""});
       }},
      {"a removed card", [&] { return manager.RemoveCard(CardPath("", "新", 2)); }},
      {"an index rebuilt", [&] { return manager.RebuildIndex(keptAs); }},
  };
  EXPECT_FALSE(editor.ViewCurrent());
  for (const auto& [what, change] : kChanges) {
    SCOPED_TRACE(what);
    // Set again before each change, as the change before it has cleared the mark. One instance
    // sets it and the other reads it, so it cannot be a private note of either.
    ASSERT_TRUE(editor.SetViewCurrent(true));
    EXPECT_TRUE(manager.ViewCurrent());
    ASSERT_TRUE(change());
    EXPECT_FALSE(editor.ViewCurrent());
  }
  ASSERT_TRUE(editor.SetViewCurrent(true));
  // Bookmarks are the exception: adding one leaves the mark set.
  ASSERT_TRUE(manager.AddBookmark({"看", card, "", "", "", ""}));
  EXPECT_TRUE(editor.ViewCurrent()) << "a bookmark is not in the view";
  ASSERT_TRUE(editor.SetViewCurrent(false));
  EXPECT_FALSE(manager.ViewCurrent());
}

TEST_F(StoreTest, CardIsSavedUnlistedWhileTheIndexCannotBeRead) {
  AddClasses(manager, {"甲"});
  WriteCard(CardPath("甲\\", "有", 7));
  const std::string damaged = "not a list";
  dir.Write(kSets + "lineindex.list", damaged);
  long number = 0;
  // With the index unreadable TakeCardNumber gives up, so this call makes do with the card files.
  // The folder holds 7, which gives 8.
  ASSERT_TRUE(editor.TakeUnlistedCardNumber(kLib + "甲\\", number));
  EXPECT_EQ(number, 8);
  const std::string path = CardPath("甲\\", "新", number);
  ASSERT_TRUE(editor.WriteUnlistedCard(path, "<card>打的字</card>"));
  EXPECT_EQ(dir.Read(HostPath(path)), "<card>打的字</card>");
  // Unlike AddCard, this writes over an existing file, so that a card being edited can be saved
  // again and again while the index is out of order.
  ASSERT_TRUE(editor.WriteUnlistedCard(path, "<card>再存</card>")) << "saved again";
  EXPECT_EQ(dir.Read(HostPath(path)), "<card>再存</card>");
  EXPECT_EQ(dir.Read(kSets + "lineindex.list"), damaged);
  // The limits of a normal save still hold: the path must lie in the library and the class folder
  // must exist, as this call does not make one.
  EXPECT_EQ(editor.WriteUnlistedCard("elsewhere\\x.datum.1.xml", "<card/>").outcome, Outcome::kRefused);
  EXPECT_EQ(editor.WriteUnlistedCard(CardPath("乙\\", "新", 9), "<card/>").outcome, Outcome::kNoLongerApplies)
      << "a class folder that is gone";
  std::string keptAs;
  ASSERT_TRUE(editor.RebuildIndex(keptAs));
  // The card that was there before and the one saved unlisted; both were found by their files
  // alone.
  EXPECT_EQ(Index().size(), 2u) << "the rebuild lists it";
}

// ---- Lists that cannot be read ----

std::string RandomBytes(size_t size) {
  std::string bytes(size, '\0');
  // A fixed start value gives the same bytes in every run, so a failure can be repeated.
  unsigned state = 12345;
  // A linear congruential step. Unsigned arithmetic wraps without undefined behaviour, and the
  // shift takes the byte from the upper half because the low bits of such a generator repeat
  // quickly.
  for (char& b : bytes) b = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  return bytes;
}

TEST_F(StoreTest, UnreadableListIsNeverReplacedByAnyChange) {
  const std::string card = CardPath("", "卡", 1), cardInIndex = "<link>\r\n";
  // The start of a real index, so the file opens like a good list and then breaks off.
  const std::string cutShort = Shipped("set/null.daum/_ _SETS_ _/lineindex.list").substr(0, 200);
  struct Damage {
    const char* what;
    std::string bytes;
  };
  // The foreign xml has title, keyword, item and link tags under another root, so finding those
  // tags does not make a file an index. An empty file counts as damaged too and not as a list
  // without cards; otherwise the next change would write over it.
  const Damage kDamages[] = {
      {"another layout", "count=2\r\nname0=甲\r\nurl0=lib\\甲.datum.1.xml\r\n"},
      {"foreign xml",
       "<?xml version=\"1.0\"?>\r\n<rss>\r\n<title>新闻</title>\r\n<keyword>k</keyword>\r\n<item>"
       "<link>\r\nx\r\n</item></rss>\r\n"},
      {"random bytes", RandomBytes(100 * 1024)},
      {"cut short", cutShort},
      {"empty", ""},
  };
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    ResetLists();
    WriteCard(card);
    dir.Write(kSets + "lineindex.list", d.bytes);
    std::vector<LineIndexEntry> entries;
    EXPECT_EQ(editor.ReadIndex(entries), ListState::kUnreadable);
    // One snapshot serves every change below, because none of them may write anything.
    const auto before = FolderBytes(dir);
    long number = 0;
    const std::string newCard = CardPath("", "新", 9);
    // Each of these needs the index, even taking a number, which has to stay above the listed
    // ones. The card files are in the snapshot too, so no card may be written, moved or deleted
    // before the index has been read.
    const std::vector<std::function<library::Result()>> kChanges = {
        [&] {
          return editor.AddCard(newCard, "<card/>", {"新", newCard, "", "", "", ""});
        },
        [&] { return editor.UpdateCard(card, "<card>新的文字</card>", "卡", ""); },
        [&] { return manager.RenameCard(card, CardPath("", "改", 1), "<card/>", "改", ""); },
        [&] { return manager.RemoveCard(card); },
        [&] {
          return manager.ListCard({"卡", card, "", "", "", ""});
        },
        [&] { return editor.TakeCardNumber(kLib, number); },
    };
    for (size_t i = 0; i < kChanges.size(); ++i) {
      const library::Result result = kChanges[i]();
      EXPECT_EQ(result.outcome, Outcome::kUnreadable) << "change " << i;
      // The message has to name the list, so that the user can tell which file is damaged.
      EXPECT_NE(result.message.find("lineindex.list"), std::string::npos) << result.message;
      EXPECT_EQ(FolderBytes(dir), before) << "change " << i;
    }
  }
}

TEST_F(StoreTest, UnreadableBookmarksAndClassListsAreNeverReplaced) {
  const std::string card = CardPath("", "卡", 1);
  // The index stays readable here, so each refusal below comes from one of the other three lists.
  PutListedCard(card, "卡");
  dir.Write(kSets + "bookmark.list", RandomBytes(4096));
  dir.Write(kSets + "class.list", "<classes>甲 乙</classes>\r\n");
  dir.Write(kSets + "source.list", "name0=网络\r\n");
  const auto before = FolderBytes(dir);
  std::string folder;
  // Rename and removal fail although the index is good, because the bookmarks would have to
  // follow. Every list a change touches must therefore be read before the first file is written,
  // or the change would be left half done.
  const std::vector<std::function<library::Result()>> kChanges = {
      [&] {
        return manager.AddBookmark({"卡", card, "", "", "", ""});
      },
      [&] { return manager.RenameCard(card, CardPath("", "改", 1), "<card/>", "改", ""); },
      [&] { return manager.RemoveCard(card); },
      [&] { return editor.AddClass("丁", folder); },
      [&] { return manager.RemoveClass("甲"); },
      [&] {
        return manager.ApplyClassTable({}, {{"丁", kLib + "丁\\"}});
      },
      [&] { return manager.ApplySourceTable({}, {"书籍"}); },
  };
  for (size_t i = 0; i < kChanges.size(); ++i) {
    EXPECT_EQ(kChanges[i]().outcome, Outcome::kUnreadable) << "change " << i;
    EXPECT_EQ(FolderBytes(dir), before) << "change " << i;
  }
  std::vector<library::ClassEntry> classes;
  EXPECT_EQ(editor.ReadClasses(classes), ListState::kUnreadable);
}

TEST_F(StoreTest, RebuiltIndexListsEveryCardAndKeepsTheDamagedOne) {
  AddClasses(manager, {"甲", "甲\\子"});
  std::string card;
  // This card has a title other than its file name, along with a class, a source and a keyword. It
  // shows that the rebuild prefers what the card says; the two plain cards below show what it
  // falls back on.
  xml.WriteDatum(card, "卡里的标题", "甲", "内容", "", "", "", "网络", "关键词", {});
  dir.Write("lib/甲/标题.datum.1.xml", card);
  WriteCard(CardPath("甲\\子\\", "深", 2));
  WriteCard(CardPath("", "根", 3));
  const std::string damaged = RandomBytes(1000);
  dir.Write(kSets + "lineindex.list", damaged);
  std::string keptAs;
  ASSERT_TRUE(editor.RebuildIndex(keptAs));
  EXPECT_EQ(keptAs, kLib + "_ _SETS_ _\\lineindex.list.damaged");
  EXPECT_EQ(dir.Read(kSets + "lineindex.list.damaged"), damaged);
  std::vector<LineIndexEntry> entries = Index();
  // The order in which a folder is walked is not fixed, so the entries are sorted by url before
  // they are checked one by one.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.url < b.url; });
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].url, CardPath("", "根", 3));
  EXPECT_EQ(entries[0].name, "根") << "a card without a title is named by its file";
  EXPECT_EQ(entries[1].url, CardPath("甲\\", "标题", 1));
  EXPECT_EQ(entries[1].name, "卡里的标题");
  EXPECT_EQ(entries[1].source, "网络");
  EXPECT_EQ(entries[1].keyword, "关键词");
  // The card lies in 甲\子\, and the whole path below the library becomes the class, not just the
  // last folder.
  EXPECT_EQ(entries[2].className, "甲\\子") << "a card without a class is of its folder";

  dir.Write(kSets + "lineindex.list", "again");
  ASSERT_TRUE(editor.RebuildIndex(keptAs));
  // The name .damaged is taken by the first rebuild, so this one gets a number; writing over it
  // would lose the only copy of the first damaged list.
  EXPECT_EQ(keptAs, kLib + "_ _SETS_ _\\lineindex.list.damaged2");
  EXPECT_EQ(dir.Read(kSets + "lineindex.list.damaged"), damaged) << "an older kept file stays";
}

// ---- Stamps ----

TEST_F(StoreTest, StampTellsWhenTheOtherProgramChangedTheLibrary) {
  const std::string card = CardPath("", "看", 1);
  PutListedCard(card, "看");
  library::LibraryStamp stamp = editor.Stamp();
  EXPECT_EQ(editor.Stamp(), stamp) << "nothing changed";
  std::vector<library::ClassEntry> classes;
  // Only the reading counts here; what it returns is checked in other tests.
  editor.ReadClasses(classes);
  EXPECT_EQ(editor.Stamp(), stamp) << "reading changes nothing";
  std::string folder;
  // These return void because ASSERT_TRUE leaves its function with a plain return. The last two
  // change no list, only a folder in the library, so the stamp has to cover folders as well as the
  // list files.
  const std::vector<std::pair<const char*, std::function<void()>>> kChanges = {
      {"a class added", [&] { ASSERT_TRUE(manager.AddClass("甲", folder)); }},
      {"a card listed",
       [&] {
         // The file comes first, as ListCard turns down a card that is not on disk.
         WriteCard(CardPath("", "又", 2));
         ASSERT_TRUE(manager.ListCard({"又", CardPath("", "又", 2), "", "", "", ""}));
       }},
      {"a bookmark added",
       [&] {
         ASSERT_TRUE(manager.AddBookmark({"看", card, "", "", "", ""}));
       }},
      {"a number taken",
       [&] {
         long number;
         ASSERT_TRUE(manager.TakeCardNumber(kLib, number));
       }},
      {"a source added", [&] { ASSERT_TRUE(manager.ApplySourceTable({}, {"网络"})); }},
      {"a class folder made by hand", [&] { files::CreateFolder(kLib + "手工\\"); }},
      {"a class folder removed by hand", [&] { files::RemoveFolder(kLib + "手工\\"); }},
  };
  for (const auto& [what, change] : kChanges) {
    SCOPED_TRACE(what);
    change();
    EXPECT_NE(editor.Stamp(), stamp);
    // Each change is compared with the state just before it and not with the first stamp, which
    // had already changed after the first case.
    stamp = editor.Stamp();
  }

  const std::uint64_t cardStamp = LibraryStore::CardStamp(card);
  EXPECT_EQ(LibraryStore::CardStamp(card), cardStamp);
  // The new text differs in length as well as in content, so the size of the file changes along
  // with its bytes.
  ASSERT_TRUE(manager.UpdateCard(card, "<card>另一个程序写的更长的文字</card>", "看", ""));
  EXPECT_NE(LibraryStore::CardStamp(card), cardStamp);
  // A missing card has the stamp 0, so a caller can tell that it has gone without a separate
  // check.
  EXPECT_EQ(LibraryStore::CardStamp(kLib + "没有.datum.9.xml"), 0u);
}

// ---- The lock ----

TEST_F(StoreTest, LockIsHeldByOneAtATime) {
  const std::string path = kLib + "_ _SETS_ _\\" + library::kLockFile;
  {
    const files::FileLock first(path, 0);
    ASSERT_TRUE(first.Held());
    // Both locks belong to one process here, so a lock that counts per process would let the
    // second one in. Opened without Held means that the file is there but somebody else has it.
    const files::FileLock second(path, 50);
    EXPECT_TRUE(second.Opened());
    EXPECT_FALSE(second.Held());

    const auto before = FolderBytes(dir);
    const auto start = std::chrono::steady_clock::now();
    std::string folder;
    // The store needs the same lock for its change. It keeps trying for at least two seconds, then
    // reports kBusy and leaves the library as it was.
    const library::Result busy = editor.AddClass("甲", folder);
    EXPECT_EQ(busy.outcome, Outcome::kBusy);
    EXPECT_FALSE(busy.message.empty());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "it waited first";
    EXPECT_EQ(FolderBytes(dir), before);
  }
  // The end of the block above destroyed `first`, so the lock is free and can be had without
  // waiting.
  const files::FileLock third(path, 0);
  EXPECT_TRUE(third.Held()) << "let go when its holder went";
  // A lock file in a missing folder cannot be opened, and the folder is not made for it. Opened
  // tells this case from a lock that is merely busy.
  const files::FileLock nowhere("missing\\folder\\x.lock", 0);
  EXPECT_FALSE(nowhere.Opened());
  EXPECT_FALSE(nowhere.Held());
}

// ---- The registry ----

TEST(LibraryRegistryTest, EveryProgramReadsTheSameFiftyAndTheSameLibraryInUse) {
  TempDir dir;
  struct Case {
    const char* what;
    // `count` is what the file claims, `entries` how many name and path pairs are really written;
    // the two differ in one case.
    int count, entries;
    const char* use;
    size_t read;
    int inUse;
  };
  // At most fifty libraries are read, and `use` is brought into the range of those read: 55 of 50
  // gives 49, 9 of 3 gives 2, and -1 or a word gives 0. The count is believed even when pairs are
  // missing, so 5 with two pairs still gives five libraries. Only an empty table gives -1.
  const Case kCases[] = {
      {"more than fifty", 60, 60, "7", 50, 7},
      {"use past the table", 3, 3, "9", 3, 2},
      {"use past fifty", 60, 60, "55", 50, 49},
      {"use below zero", 3, 3, "-1", 3, 0},
      {"use not a number", 3, 3, "x", 3, 0},
      {"count above the entries", 5, 2, "4", 5, 4},
      {"empty", 0, 0, "0", 0, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string text = "count=" + std::to_string(c.count) + "\r\nuse=" + c.use + "\r\n";
    for (int i = 0; i < c.entries; ++i)
      text += "name" + std::to_string(i) + "=库" + std::to_string(i) + "\r\npath" + std::to_string(i) +
              "=lib" + std::to_string(i) + "\r\n";
    dir.Write("set/datumlib.lst", text);
    const library::LibraryRegistry registry = library::ReadLibraryRegistry();
    // An assertion that ends the test, as the checks after it make sense only for a table of the
    // right length.
    ASSERT_EQ(registry.libraries.size(), c.read);
    EXPECT_EQ(registry.inUse, c.inUse);
    // back() needs a table that is not empty, and the last path is known only if every pair was
    // written. With sixty pairs the last one read is lib49.
    if (c.read > 0 && c.entries == c.count) {
      EXPECT_EQ(registry.libraries.back().path, "lib" + std::to_string(c.read - 1));
    }
  }
  files::RemoveFile("set\\datumlib.lst");
  // A missing registry file reads as an empty table and not as an error.
  EXPECT_TRUE(library::ReadLibraryRegistry().libraries.empty());
}

}  // namespace

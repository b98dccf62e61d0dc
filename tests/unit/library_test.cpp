/*
 * Checks path building, the sorting of folder entries by name and attribute bits, numbered list
 * files, the library walk, the tree.xml writer, and the folder and file calls. The naming tests
 * pass strings straight in; the tests that touch the disk create a TempDir first and then use
 * relative paths that resolve inside it. The code under test takes backslash paths while the
 * fixture writes with forward slashes, so both forms can name the same file. Folder listings have
 * no fixed order, so checks on them accept either order of siblings or compare through a map.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "config/config_file.h"
#include "files/files.h"
#include "library/library_layout.h"
#include "library/library_scan.h"
#include "library/list_keys.h"
#include "library/recognition.h"
#include "library/view_tree.h"
#include "record_fixture.h"
#include "temp_dir.h"

namespace {

using library::EntryKind;
constexpr unsigned long kDir = files::kAttributeDirectory;
constexpr unsigned long kFile = files::kAttributeArchive;

TEST(LibraryLayout, PathsJoinByConcatenation) {
  EXPECT_EQ(library::SchemaPath("C:\\Orvane"), "C:\\Orvane\\xmlstyle\\vosk_xml_1.0\\02_2003_datum01.dtd");
  EXPECT_EQ(library::StyleHref("C:\\Orvane", library::kDefaultStyle),
            "C:\\Orvane\\xmlstyle\\datumstyle\\default.xsl");
  // FolderInUse supplies the closing backslash. The folders and file names below are appended
  // straight after it, so without it they would run into "default".
  const std::string lib = library::FolderInUse("datumlib\\default");
  EXPECT_EQ(lib, "datumlib\\default\\");
  EXPECT_EQ(library::SettingsFolder(lib) + library::kDatumConf, "datumlib\\default\\_ _SETS_ _\\datum.conf");
  EXPECT_EQ(library::ViewFolder(lib) + library::kViewPage, "datumlib\\default\\_ _VIEW_ _\\ViewDatum.html");
  // The label's own 7 stays; the number is added again between ".datum." and ".xml".
  EXPECT_EQ(library::CardFileName("资料卡7", 7), "资料卡7.datum.7.xml");
}

TEST(Recognition, LibraryEntries) {
  // The rows pin which rule wins. A leading dot beats a card name, so ".a.datum.1.xml" is ignored,
  // and the directory bit beats ".datum.", so "x.datum.dir" is a class folder. A card needs the
  // dot after "datum" too: "x.datum" is kOther. Extra bits such as read-only change nothing.
  const struct {
    const char* name;
    unsigned long attributes;
    EntryKind kind;
  } cases[] = {
      {".", kDir, EntryKind::kIgnored},
      {"..", kDir, EntryKind::kIgnored},
      {".a.datum.1.xml", kFile, EntryKind::kIgnored},
      {".hidden", kDir, EntryKind::kIgnored},
      {"_ _SETS_ _", kDir, EntryKind::kSystemFolder},
      {"_ _anything", kDir | 0x02, EntryKind::kSystemFolder},
      {"_ _x.datum.1.xml", kFile, EntryKind::kCard},  // "_ _" sets apart folders only
      {"_x", kDir, EntryKind::kClassFolder},
      {"未分类", kDir, EntryKind::kClassFolder},
      {"A", kDir | files::kAttributeArchive | files::kAttributeReadOnly, EntryKind::kClassFolder},
      {"x.datum.txt", kFile, EntryKind::kCard},
      {"x.datum.1.xml", kFile | files::kAttributeReadOnly, EntryKind::kCard},
      {"notes.xml", kFile, EntryKind::kOther},
      {"x.datum", kFile, EntryKind::kOther},
      {"x.datum.dir", kDir, EntryKind::kClassFolder},
  };
  for (const auto& c : cases)
    EXPECT_EQ(library::ClassifyLibraryEntry(c.name, c.attributes), c.kind) << c.name;
}

TEST(Recognition, LabelsAndStyleSheets) {
  EXPECT_EQ(library::CardLabel("x.datum.txt"), "x");
  // The label ends at the first ".datum.", not the last, which would give "a.datum.b".
  EXPECT_EQ(library::CardLabel("a.datum.b.datum.3.xml"), "a");
  // The trail byte of this GBK character is a backslash, so cutting the name bytewise at a path
  // separator would split it.
  EXPECT_EQ(library::CardLabel("刓.datum.1.xml"), "刓");
  // A style sheet is a file with at least one character before ".xsl"; what follows is dropped, so
  // "a.xsl.bak" counts and shows as "a". A folder of that name does not.
  const struct {
    const char* name;
    unsigned long attributes;
    bool style;
    const char* display;
  } cases[] = {
      {"blue.xsl", kFile, true, "blue"}, {"default.xsl", kFile | files::kAttributeReadOnly, true, "default"},
      {"a.xsl.bak", kFile, true, "a"},   {"sub.xsl", kDir, false, ""},
      {".xsl", kFile, false, ""},        {"notes.txt", kFile, false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(library::IsStyleSheet(c.name, c.attributes), c.style) << c.name;
    // The display name is compared only for accepted names; the empty strings in the other rows
    // are fillers.
    if (c.style) {
      EXPECT_EQ(library::StyleName(c.name), c.display);
    }
  }
}

TEST(ListKeys, NumbersAndCounts) {
  TempDir dir;
  dir.Write("l.lst", "count=60\r\nuse=x\r\nid=12\r\nneg=-3\r\n");
  CConfigFile file;
  ASSERT_EQ(file.Open("l.lst"), 1);
  EXPECT_EQ(library::ReadNumber(file, "id"), 12);
  EXPECT_EQ(library::ReadNumber(file, "use"), 0);      // not a number
  EXPECT_EQ(library::ReadNumber(file, "missing"), 0);  // no such key
  // The limit caps the stored count: 60 becomes 50 here and stays 60 under the limit of 100 below.
  EXPECT_EQ(library::ReadCount(file, library::kMaxLibraries), 50);
  EXPECT_EQ(library::ReadCount(file, 100), 60);
  EXPECT_EQ(library::NameKey(0), "name0");
  // Keys count from zero, so with 50 libraries the last one is path49.
  EXPECT_EQ(library::PathKey(49), "path49");
  CConfigFile negative;
  dir.Write("n.lst", "count=-3\r\n");
  ASSERT_EQ(negative.Open("n.lst"), 1);
  // A negative count reads as zero, so a caller can use the result as a loop bound.
  EXPECT_EQ(library::ReadCount(negative, 100), 0);
  CConfigFile none;
  EXPECT_EQ(library::ReadCount(none, 100), 0);  // nothing loaded
}

// Records the walk as text: "+A" entering a class, "-" leaving, the card's folder and name.
class WalkRecorder : public library::LibraryVisitor {
 public:
  std::vector<std::string> steps;
  void EnterClass(const std::string& folder, const std::string& name) override {
    steps.push_back("+" + folder + name);
  }
  // Leaving carries no name, so only the position of "-" among the steps shows which class was
  // closed.
  void LeaveClass() override { steps.push_back("-"); }
  void Card(const std::string& folder, const std::string& name) override { steps.push_back(folder + name); }
};

// A library with every kind of entry; file names only, contents do not matter to the walk.
void MakeLibrary(const TempDir& dir) {
  // The cards in the two "_ _" folders, in .svn and behind the leading dot are decoys: entering or
  // reporting one would add a step that the expected walk lacks.
  for (const char* f :
       {"lib/_ _SETS_ _/class.list", "lib/_ _VIEW_ _/x.datum.9.xml", "lib/_ _old/y.datum.1.xml",
        "lib/.a.datum.1.xml", "lib/top.datum.2.xml", "lib/notes.xml", "lib/A/a.datum.3.xml",
        "lib/A/B/b.datum.4.txt", "lib/.svn/c.datum.5.xml"})
    dir.Write(f, "");
}

TEST(LibraryScan, WalksClassesDepthFirstAndSkipsSystemAndDotEntries) {
  TempDir dir;
  MakeLibrary(dir);
  WalkRecorder walk;
  std::string failed;
  ASSERT_TRUE(library::ScanLibrary("lib\\", walk, failed));
  // The listing order is the file system's: any order of siblings, each class closed after its
  // own content.
  const std::vector<std::string> a = {"lib\\A\\a.datum.3.xml"};
  // The class folder arrives as "lib\A\" with its closing backslash, so folder plus name gives the
  // full path without a separator.
  const std::vector<std::string> b = {"+lib\\A\\B", "lib\\A\\B\\b.datum.4.txt", "-"};
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // Card a and class B may come in either order inside A, and top before or after A, which makes
  // four accepted walks. One is: top, +A, a, +B, b, -, -.
  const std::vector<std::string> classA[] = {join({{"+lib\\A"}, a, b, {"-"}}),
                                             join({{"+lib\\A"}, b, a, {"-"}})};
  const std::vector<std::string> top = {"lib\\top.datum.2.xml"};
  bool matched = false;
  for (const auto& inA : classA)
    matched = matched || walk.steps == join({top, inA}) || walk.steps == join({inA, top});
  EXPECT_TRUE(matched) << ::testing::PrintToString(walk.steps);
}

TEST(LibraryScan, AMissingFolderIsNamed) {
  TempDir dir;
  WalkRecorder walk;
  std::string failed;
  EXPECT_FALSE(library::ScanLibrary("nolib\\", walk, failed));
  // The folder is reported just as it was passed, closing backslash included.
  EXPECT_EQ(failed, "nolib\\");
  EXPECT_TRUE(walk.steps.empty());
}

TEST(ViewTree, OneClassWithOneCardAndOneCardAtTheTop) {
  TempDir dir;
  dir.Write("datumlib/d/A/x.datum.1.xml", "");
  dir.Write("datumlib/d/y.datum.2.xml", "");
  // Puts a page in the view folder, where tree.xml is written next to it. Neither may appear as a
  // branch or leaf in the tree.
  dir.Write("datumlib/d/_ _VIEW_ _/ViewDatum.html", "");
  RecordFixture records;
  EXPECT_TRUE(library::WriteViewTreeFile(records.xml, "datumlib\\d\\"));
  const std::string bytes = dir.Read("datumlib/d/_ _VIEW_ _/tree.xml");
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
      "<!DOCTYPE Tree SYSTEM \"html/04_2003_treeindex01.dtd\">\r\n<Tree>\r\n";
  // The url is relative to the view folder: three steps up from datumlib\d\_ _VIEW_ _ reach the
  // folder holding datumlib, and the library path follows from there.
  const std::string branch =
      "\t<branch name=\"A\">\r\n\t\t<leaf>\r\n\t\t\t<title>x</title>\r\n"
      "\t\t\t<url>..\\..\\..\\datumlib\\d\\A\\x.datum.1.xml</url>\r\n\t\t</leaf>\r\n\t</branch>\r\n";
  // A card at the top keeps the two-tab indent of one inside a class.
  const std::string leaf =
      "\t\t<leaf>\r\n\t\t\t<title>y</title>\r\n"
      "\t\t\t<url>..\\..\\..\\datumlib\\d\\y.datum.2.xml</url>\r\n\t\t</leaf>\r\n";
  // Either order, as the folder listing gave them.
  EXPECT_TRUE(bytes == head + branch + leaf + "</Tree>" || bytes == head + leaf + branch + "</Tree>")
      << bytes;
}

TEST(Files, FolderListingWithAttributes) {
  TempDir dir;
  dir.Write("f/刓/a.txt", "x");
  dir.Write("f/b.txt", "y");
  // The target is relative to the link's own folder, so f/link leads to f/刓 and must be listed as
  // a directory.
  std::filesystem::create_directory_symlink("刓", "f/link");
  std::vector<files::FolderEntry> entries;
  ASSERT_TRUE(files::ListFolder("f\\", entries));
  std::map<std::string, unsigned long> seen;
  for (const auto& e : entries) seen[e.name] = e.attributes;
  EXPECT_EQ(seen, (std::map<std::string, unsigned long>{
                      {".", kDir}, {"..", kDir}, {"刓", kDir}, {"link", kDir}, {"b.txt", kFile}}));
  // The GBK name whose trail byte is a backslash is one folder, not two.
  ASSERT_TRUE(files::ListFolder("f\\刓\\", entries));
  // ".", ".." and a.txt. The five entries of the previous listing are replaced, not added to.
  EXPECT_EQ(entries.size(), 3u);
  EXPECT_FALSE(files::ListFolder("missing\\", entries));
  // A failed listing empties the vector too, so no stale entries remain.
  EXPECT_TRUE(entries.empty());
}

TEST(Files, FolderAndFileOperations) {
  TempDir dir;
  EXPECT_TRUE(files::CreateFolder("n\\"));
  EXPECT_FALSE(files::CreateFolder("n\\"));        // exists already
  EXPECT_FALSE(files::CreateFolder("x\\y\\z\\"));  // one level only
  dir.Write("n/a.txt", "first");
  dir.Write("b.txt", "second");
  // Source first, then target.
  EXPECT_TRUE(files::CopyFileTo("n\\a.txt", "b.txt"));  // replaces
  EXPECT_EQ(dir.Read("b.txt"), "first");
  EXPECT_FALSE(files::CopyFileTo("none.txt", "c.txt"));
  EXPECT_FALSE(files::RemoveFolder("n\\"));  // not empty
  // The file has to go before RemoveFolder can succeed; a second removal of it fails.
  EXPECT_TRUE(files::RemoveFile("n\\a.txt"));
  EXPECT_FALSE(files::RemoveFile("n\\a.txt"));
  EXPECT_TRUE(files::RemoveFolder("n\\"));
  EXPECT_FALSE(files::Exists("n"));
}

}  // namespace

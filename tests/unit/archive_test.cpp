// The zip archives of the backups: what the writer stores reads back byte for byte here and in
// Debian's unzip, an archive made by zip reads here, and names or data that are not right are
// refused, never unpacked.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "archive/entry_names.h"
#include "archive/zip_reader.h"
#include "archive/zip_writer.h"
#include "files/fault_injection.h"
#include "files/files.h"
#include "outside_tools.h"
#include "temp_dir.h"
#include "text/utf8.h"

namespace {

// A failed conversion marks the calling test as failed, but the test goes on with whatever is in
// `out`.
std::string Utf8(const std::string& gbkText) {
  std::string out;
  EXPECT_TRUE(gbk::ToUtf8(gbkText, out)) << gbkText;
  return out;
}

// Bytes that deflate cannot shrink, more than one piece of the writer and reader.
std::string Noise(size_t size) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(random());
  return s;
}

std::string Extracted(archive::ZipReader& reader, const archive::ZipEntry& e) {
  std::string out;
  // The comma expression appends the piece and then yields true, which tells the reader to go on.
  EXPECT_TRUE(reader.Extract(e, [&out](const char* d, size_t n) { return out.append(d, n), true; }))
      << e.name;
  return out;
}

struct Archive : ::testing::Test {
  TempDir dir;
  // The fault setting is global, so it is cleared here even when an ASSERT has left a test early;
  // otherwise the next test would inherit it.
  void TearDown() override { files::faults::FailStep(0); }

  // Writes the files of `contents` (GBK names, '\\' between folders) into test.zip.
  bool Write(const std::vector<std::pair<std::string, std::string>>& contents,
             const std::string& path = "test.zip") {
    files::StreamedSave save(path);
    archive::ZipWriter zip(save, archive::DosTime(13, 5, 0), archive::DosDate(2026, 12, 15));
    // The folder entry goes in first, so kContents[i] is read back as entry i + 1.
    bool ok = zip.AddFolder(Utf8("资料/"));
    for (const auto& [name, data] : contents) {
      std::string entry;
      ok = ok && archive::NameOfPath(name, entry) && zip.AddBytes(entry, data);
    }
    // The order matters: the zip is finished into the save before the save itself is finished and
    // committed. The && chain stops at the first failure, so a broken archive never gets to
    // Commit.
    return ok && zip.Finish() && save.Finish() && save.Commit();
  }
};

// The four cover no data at all, Chinese folder and file names, data that shrinks to almost
// nothing, and data that does not shrink and spans several pieces.
const std::vector<std::pair<std::string, std::string>> kContents = {
    {"empty.txt", ""},
    {"资料\\中文卡片.datum.1.xml", "<datum>卡片</datum>\r\n"},
    {"note\\n.1.xml", std::string(100000, 'a')},
    {"noise.bin", Noise(700 * 1024)},
};

TEST_F(Archive, WhatIsWrittenReadsBackHereAndInUnzip) {
  ASSERT_TRUE(Write(kContents));
  archive::ZipReader reader;
  ASSERT_TRUE(reader.Open("test.zip"));
  ASSERT_EQ(reader.Entries().size(), kContents.size() + 1);
  EXPECT_TRUE(reader.Entries()[0].folder);
  for (size_t i = 0; i < kContents.size(); ++i) {
    const archive::ZipEntry& e = reader.Entries()[i + 1];
    std::string path;
    ASSERT_TRUE(archive::PathOfEntry(e, path));
    EXPECT_EQ(path, kContents[i].first);
    EXPECT_EQ(Extracted(reader, e), kContents[i].second) << path;
  }
  // A missing tool fails the test instead of quietly leaving out the comparison with unzip.
  ASSERT_TRUE(Have("unzip")) << "unzip is not installed";
  Shell("unzip -tq test.zip");
  std::string listing;
  ASSERT_EQ(Shell("LC_ALL=C.UTF-8 unzip -l test.zip", &listing), 0) << listing;
  EXPECT_NE(listing.find(Utf8("资料/中文卡片.datum.1.xml")), std::string::npos) << listing;
  EXPECT_NE(listing.find("note/n.1.xml"), std::string::npos) << listing;
  Shell("mkdir out && cd out && LC_ALL=C.UTF-8 unzip -q ../test.zip");
  EXPECT_EQ(dir.Read("out/noise.bin"), kContents[3].second);
  EXPECT_EQ(dir.Read("out/note/n.1.xml"), kContents[2].second);
}

TEST_F(Archive, AnArchiveMadeByZipReads) {
  ASSERT_TRUE(Have("zip")) << "zip is not installed";
  dir.Write("tree/a.txt", std::string(5000, 'x') + "end");
  dir.Write("tree/sub/b.bin", Noise(300 * 1024));
  dir.Write("tree/stored.txt", "s");
  // The second call replaces the entry of stored.txt with an uncompressed one, so the archive
  // mixes deflated and stored data. The -r of the first call also adds entries for the folders
  // tree and tree/sub, which the loop skips; three files remain.
  Shell("zip -qr made.zip tree && zip -q0 made.zip tree/stored.txt");
  archive::ZipReader reader;
  ASSERT_TRUE(reader.Open("made.zip"));
  int files = 0;
  for (const archive::ZipEntry& e : reader.Entries()) {
    std::string path;
    ASSERT_TRUE(archive::PathOfEntry(e, path)) << e.name;
    if (e.folder) continue;
    ++files;
    EXPECT_EQ(Extracted(reader, e), dir.Read(e.name)) << e.name;
  }
  EXPECT_EQ(files, 3);
}

TEST_F(Archive, DamagedArchivesAreRefused) {
  ASSERT_TRUE(Write(kContents));
  const std::string good = dir.Read("test.zip");
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;  // the directory reads; the damage shows only in an entry's data
  };
  std::string flipped = good;
  // Noise.bin makes up nearly the whole archive, so a third of the way in lies within its data.
  // The directory at the end stays intact, which is why Open still succeeds and only CheckAll
  // finds the damage.
  flipped[good.size() / 3] ^= 0x20;
  // The record that ends a zip takes at least 22 bytes, so losing 10 leaves it incomplete.
  std::string cut = good.substr(0, good.size() - 10);
  std::string noCentral = good;
  // The last central header's signature is PK, 1, 2; its fourth byte becomes 9, so the directory
  // no longer reads as one.
  noCentral[good.rfind("PK\x01\x02") + 3] = 9;
  const std::vector<Case> cases = {
      {"a byte flipped in the data", flipped, true},
      {"the end cut off", cut, false},
      {"a central header damaged", noCentral, false},
      {"not an archive", "name=value\r\n", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    dir.Write("bad.zip", c.bytes);
    archive::ZipReader reader;
    const bool opened = reader.Open("bad.zip");
    EXPECT_EQ(opened, c.opens) << c.what;
    if (opened) {
      EXPECT_FALSE(reader.CheckAll()) << c.what;
    }
  }
}

TEST_F(Archive, NamesThatCouldLeaveTheirFolderAreRefused) {
  struct Case {
    std::string name;
    bool utf8;
    bool taken;
  };
  // Plain ASCII is the same in both encodings, so the first name is taken without the flag. The
  // refused names cover parent steps, absolute paths, drive letters, backslashes, empty and
  // single-dot parts, a colon, a trailing dot, wrong encodings and the empty name.
  const std::vector<Case> cases = {
      {"set/sets.conf", false, true},
      {Utf8("资料/卡片.xml"), true, true},
      {"../evil.txt", true, false},
      {"set/../../evil.txt", true, false},
      {"/etc/passwd", true, false},
      {"C:/Windows/evil.txt", true, false},
      {"C:evil.txt", true, false},
      {"set\\..\\evil.txt", true, false},
      {"set//sets.conf", true, false},
      {"set/./sets.conf", true, false},
      {"set/con:stream", true, false},
      {"set/trailing.", true, false},
      {"资料/卡片.xml", false, false},  // GBK bytes without the UTF-8 flag: another encoding
      {"\xff\xfe.txt", true, false},    // flagged, but not UTF-8
      {"", true, false},
  };
  for (const Case& c : cases) {
    archive::ZipEntry e;
    e.name = c.name;
    e.utf8Name = c.utf8;
    std::string path;
    EXPECT_EQ(archive::PathOfEntry(e, path), c.taken) << c.name;
  }
}

TEST_F(Archive, AFullDiskLeavesTheOldArchiveAndNoTemporaryFile) {
  dir.Write("test.zip", "old archive");
  files::faults::FailStep(0);
  ASSERT_TRUE(Write(kContents, "new.zip"));
  // A clean run under another name tells how many steps a save takes. The loop then repeats the
  // same save once for each step, with that step failing.
  const int steps = files::faults::StepsTaken();
  ASSERT_GT(steps, 3);
  for (int n = 1; n <= steps; ++n) {
    files::faults::FailStep(n);
    EXPECT_FALSE(Write(kContents)) << "step " << n;
    files::faults::FailStep(0);
    EXPECT_EQ(dir.Read("test.zip"), "old archive") << "step " << n;
    // This is the name the unfinished save has beside its target.
    EXPECT_EQ(dir.Read(".test.zip.saving"), "<missing>") << "step " << n;
  }
}

}  // namespace

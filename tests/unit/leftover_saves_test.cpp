// What a save killed midway leaves beside the file (its temporary file) is never taken for data:
// not for a card or a class by the library's walk, not for a record by the counters, and the
// next new card's folder is rid of it when the writer has ended.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/library_scan.h"
#include "orvane/datum/card_files.h"
#include "records/record_ids.h"
#include "save_temporaries.h"
#include "temp_dir.h"

namespace {

struct Walked : library::LibraryVisitor {
  std::vector<std::string> seen;
  void EnterClass(const std::string& folder, const std::string& name) override { seen.push_back(folder + name + "\\"); }
  void LeaveClass() override {}
  void Card(const std::string& folder, const std::string& name) override { seen.push_back(folder + name); }
};

struct LeftoverSaves : ::testing::Test {
  TempDir dir;
  const std::string ended = LeftoverName(EndedProcessId(), 3);
  const std::string running = LeftoverName(static_cast<unsigned long>(::getppid()), 4);
  // Beside `file` (a host path), the temporary files of its saves: one of an ended process, one
  // of a running one, and an archive's dotted one, each holding the file's bytes.
  void LeaveBeside(const std::string& file, const std::string& bytes) {
    dir.Write(file, bytes);
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    const std::string name = file.substr(folder.size());
    dir.Write(folder + ended, bytes);
    dir.Write(folder + running, bytes);
    dir.Write(folder + "." + name + ".saving", bytes);
  }
};

TEST_F(LeftoverSaves, TheLibrarysWalkSeesOnlyCardsAndClasses) {
  LeaveBeside("库/类/卡.datum.1.xml", "<datum/>");
  LeaveBeside("库/根.datum.2.xml", "<datum/>");
  ::mkdir(("库/" + LeftoverName(EndedProcessId(), 5)).c_str(), 0777);
  Walked walked;
  std::string failed;
  ASSERT_TRUE(library::ScanLibrary("库\\", walked, failed));
  std::sort(walked.seen.begin(), walked.seen.end());
  EXPECT_EQ(walked.seen, (std::vector<std::string>{"库\\根.datum.2.xml", "库\\类\\", "库\\类\\卡.datum.1.xml"}));
}

TEST_F(LeftoverSaves, TheRecordCountersCountOnlyRecords) {
  LeaveBeside("note/n.7.xml", "<note/>");
  LeaveBeside("communication/com.2.xml", "<comu/>");
  EXPECT_EQ(RecordIdsOnDisk(kNoteFiles), std::vector<long long>{7});
  EXPECT_EQ(RecordIdsOnDisk(kContactFiles), std::vector<long long>{2});
}

// The card number above every card in the folder, and that folder, about to take a new card,
// rid of what ended saves left there.
TEST_F(LeftoverSaves, ANewCardsFolderIsRidOfWhatEndedSavesLeft) {
  LeaveBeside("库/类/卡.datum.9.xml", "<datum/>");
  EXPECT_EQ(datum::HighestCardNumber("库\\类\\"), 9);
  EXPECT_EQ(dir.Read("库/类/" + ended), "<missing>");
  EXPECT_EQ(dir.Read("库/类/" + running), "<datum/>");
  EXPECT_EQ(dir.Read("库/类/.卡.datum.9.xml.saving"), "<datum/>");
  EXPECT_EQ(dir.Read("库/类/卡.datum.9.xml"), "<datum/>");
}

}  // namespace

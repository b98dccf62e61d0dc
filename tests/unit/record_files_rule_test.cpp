// Which files are note and contact records: the search lists, the panels open and the backup
// counts the same ones, so that a record the search finds is never "gone" in its panel and the
// backup's count is the panels' count.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "orvane/backup/backup_places.h"
#include "orvane/backup/backup_writer.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/notes/note_ids.h"
#include "records/xml.h"
#include "search/searcher.h"
#include "shell_fixture.h"

namespace {

struct Kind {
  PanelKind panel;
  search::RecordKind searched;
  const char* folder;  // as the test writes it
  const char* searchFolder;
  int idLabel;
};
const Kind kNotesKind{kNotes, search::RecordKind::kNote, "note/", "note\\", IDC_NOTE_ID};
const Kind kContactsKind{kContacts, search::RecordKind::kContact, "communication/", "communication\\",
                         IDC_COMU_ID_LABEL};

struct Name {
  const Kind& kind;
  const char* name;
  long long id;  // -1: not a record
};

// Names a panel writes, the same in other letter case (one file on Windows), and names no panel
// writes however close they come.
const Name kNames[] = {
    {kNotesKind, "n.7.xml", 7},
    {kNotesKind, "N.8.XML", 8},
    {kNotesKind, "n.2147483647.xml", 2147483647},
    {kNotesKind, "n.08.xml", -1},
    {kNotesKind, "n.-3.xml", -1},
    {kNotesKind, "n..xml", -1},
    {kNotesKind, "n.9.xml.bak", -1},
    {kNotesKind, "n.2147483648.xml", -1},
    {kNotesKind, "com.4.xml", -1},
    {kContactsKind, "com.4.xml", 4},
    {kContactsKind, "Com.5.Xml", 5},
    {kContactsKind, "com.005.xml", -1},
    {kContactsKind, "com.x.xml", -1},
    {kContactsKind, "n.6.xml", -1},
};

struct RecordFilesRule : ::testing::Test {
  BarFixture bar{{}, true, kSetsConf, true};
  XML xml{bar.s.services};
  std::string note, contact;

  RecordFilesRule() {
    xml.WriteNote(note, 1, "记事", "");
    ContactRecord c;
    c.name = "记事";
    xml.WriteContact(contact, c);
    bar.FirstTimer();
  }
  const std::string& Bytes(const Kind& kind) const { return &kind == &kNotesKind ? note : contact; }
  static void RemoveRecordFolders() {
    std::filesystem::remove_all("note");
    std::filesystem::remove_all("communication");
  }
};

TEST_F(RecordFilesRule, TheSearchThePanelsAndTheBackupTakeTheSameFiles) {
  for (const Name& n : kNames) bar.dir.Write(std::string(n.kind.folder) + n.name, Bytes(n.kind));

  search::Searcher searcher;
  searcher.Open({search::RecordKind::kNote, search::RecordKind::kContact});
  std::vector<std::string> listed;
  for (const search::Hit& hit : searcher.Find("js")) listed.push_back(hit.record->file);
  std::vector<std::string> records;
  int notes = 0, contacts = 0;
  for (const Name& n : kNames) {
    if (n.id < 0) continue;
    records.push_back(std::string(n.kind.searchFolder) + n.name);
    ++(&n.kind == &kNotesKind ? notes : contacts);
  }
  EXPECT_EQ(listed, records);

  const backup::Manifest manifest = backup::Survey(backup::PlacesOfProgramFolder(), {2026, 12, 5, 9, 7, 3, 6});
  EXPECT_EQ(manifest.contents.notes, notes);
  EXPECT_EQ(manifest.contents.contacts, contacts);

  // The panel opens each file the search lists; on Windows "N.8.XML" is the file "n.8.xml" that
  // the panel reads, and only the records' own files are on this disk now.
  RemoveRecordFolders();
  for (const Name& n : kNames) {
    if (n.id < 0) continue;
    const char* prefix = &n.kind == &kNotesKind ? "n." : "com.";
    bar.dir.Write(n.kind.folder + (prefix + std::to_string(n.id)) + ".xml", Bytes(n.kind));
  }
  for (const Name& n : kNames) {
    CPanel* panel = bar.bar->Panel(n.kind.panel);
    FakeWindow& w = bar.PanelWindow(n.kind.panel);
    w[n.kind.idLabel].text = "before";
    const bool shown = panel->ShowRecordFile(std::string(n.kind.searchFolder) + n.name);
    EXPECT_EQ(shown, n.id >= 0) << n.kind.folder << n.name;
    EXPECT_EQ(w[n.kind.idLabel].text, shown ? std::to_string(n.id) + ":" : "before") << n.kind.folder << n.name;
  }
}

}  // namespace

// A long day at the panels: many saves of notes and contact cards, browsing and editing old
// ones in between, the program ended and started again now and then. Afterwards every record
// reads back as last saved, and the counters stand above the highest ids. ORVANE_SOAK_SAVES sets
// the number of saves (scripts/soak runs the long form).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "config/config_file.h"
#include "files/files.h"
#include "orvane/contacts/comu_dlg.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/notes/note_dlg.h"
#include "orvane/notes/note_ids.h"
#include "shell_fixture.h"
#include "text/scan.h"

namespace {

int SavesWanted() {
  const char* value = std::getenv("ORVANE_SOAK_SAVES");
  return value ? std::atoi(value) : 1000;
}

// One record panel on its own in-memory window, opened and closed as the bar does it.
struct Panel {
  FakeWindow w;
  std::unique_ptr<CRecordPanel> dlg;
  int textControl, labelControl;
  void Click(int id) { dlg->OnCommand(id, 0); }
  long long Shown() { return std::atoll(w[labelControl].text.c_str()); }
};

struct Day {
  BarFixture bar{std::vector<PanelKind>{}};
  Panel notes{{}, nullptr, IDC_NOTE_TEXT, IDC_NOTE_ID};
  Panel cards{{}, nullptr, IDC_COMU_NOTE, IDC_COMU_ID_LABEL};
  std::map<long long, std::string> noteTexts, cardTexts;  // what each saved record must hold

  Day() {
    files::CreateFolder("note");
    files::CreateFolder("communication");
    Start();
  }
  void Start() {
    notes.dlg = std::make_unique<CNoteDlg>(bar.s.services, *bar.bar);
    cards.dlg = std::make_unique<CComuDlg>(bar.s.services, *bar.bar);
    for (Panel* p : {&notes, &cards}) {
      p->dlg->Attach(&p->w);
      p->dlg->OnInitDialog();
    }
  }
  void Restart() {
    notes.dlg->CloseForExit();
    cards.dlg->CloseForExit();
    Start();
  }
  // Types `text`, saves it, and remembers it for the id it went to.
  void Save(Panel& p, std::map<long long, std::string>& texts, int saveButton, const std::string& text) {
    p.w[p.textControl].text = text;
    p.Click(saveButton);
    ASSERT_EQ(bar.s.prompts.boxes.back().caption, "notice") << bar.s.prompts.boxes.back().text;
    texts[p.Shown()] = text;
  }
};

// The text a record file holds, read as the panel reads it; "<missing>" without a file.
template <class Record>
std::string TextOnDisk(const std::string& path, bool (XML::*read)(LineReader&, Record&),
                       std::string Record::*text, XML& xml) {
  const files::File f = files::OpenForRead(path);
  if (!f) return "<missing>";
  LineReader reader(f.get());
  Record record;
  (xml.*read)(reader, record);
  return record.*text;
}

int Counter(const char* section) {
  CConfigFile config;
  config.Open("set\\sets.conf");
  int value = -1;
  scan::Int(config.Get(section, "maxid"), value);
  return value;
}

TEST(Soak, ManySavesWithBrowsingAndRestartsLoseNothing) {
  Day day;
  std::mt19937 random(20261215);
  const int saves = SavesWanted();
  for (int i = 0; i < saves; ++i) {
    const bool note = random() % 2 == 0;
    Panel& p = note ? day.notes : day.cards;
    auto& texts = note ? day.noteTexts : day.cardTexts;
    const int save = note ? IDC_NOTE_SAVE : IDC_COMU_SAVE;
    const std::string text = "第" + std::to_string(i) + "次\r\n" + std::string(random() % 200, 'x');
    if (random() % 2) {  // an old record, reached by browsing, edited and saved again
      const int steps = 1 + static_cast<int>(random() % 5);
      for (int s = 0; s < steps; ++s) p.Click(note ? IDC_NOTE_PREVIOUS : IDC_COMU_PREVIOUS);
      if (random() % 2) p.Click(note ? IDC_NOTE_NEXT : IDC_COMU_NEXT);
      const long long shown = p.Shown();
      if (texts.count(shown)) {
        EXPECT_EQ(p.w[p.textControl].text, texts[shown]) << "record " << shown;
      }
    } else {  // a new record
      p.Click(note ? IDC_NOTE_NEW : IDC_COMU_NEW);
    }
    day.Save(p, texts, save, text);
    if (random() % 50 == 0) day.Restart();
  }
  day.Restart();

  XML xml(day.bar.s.services);
  for (const auto& [id, text] : day.noteTexts) {
    const std::string path = "note\\n." + std::to_string(id) + ".xml";
    EXPECT_EQ(TextOnDisk(path, &XML::ReadNote, &NoteRecord::content, xml), text) << path;
  }
  for (const auto& [id, text] : day.cardTexts) {
    const std::string path = "communication\\com." + std::to_string(id) + ".xml";
    EXPECT_EQ(TextOnDisk(path, &XML::ReadContact, &ContactRecord::note, xml), text) << path;
  }
  EXPECT_EQ(Counter("NOTE"), day.noteTexts.rbegin()->first + 1);
  EXPECT_EQ(Counter("COMU"), day.cardTexts.rbegin()->first + 1);
  // Nothing but the records saved: no stray file, no temporary file.
  std::vector<files::FolderEntry> entries;
  files::ListFolder("note\\", entries);
  EXPECT_EQ(entries.size(), day.noteTexts.size() + 2) << "with . and ..";
  files::ListFolder("communication\\", entries);
  EXPECT_EQ(entries.size(), day.cardTexts.size() + 2);
  std::printf("soak: %d saves, %zu notes, %zu contact cards, all read back\n", saves, day.noteTexts.size(),
              day.cardTexts.size());
}

}  // namespace

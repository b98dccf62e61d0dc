/*
 * Drives the notes panel by button commands on an in-memory window and checks four things against
 * each other: the id label, the text on screen, the message boxes and the files in a temporary
 * program folder. Most tests build a panel with a chosen id counter and set of note files, press
 * buttons, then compare note files byte for byte. The counter lives under [NOTE] in set/sets.conf
 * and reaches the disk when the panel closes, so tests of ids end with a close before they read
 * it. Two tests run the whole bar instead, to see the exit command pass through to the notes.
 */
#include "orvane/notes/note_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "files/fault_injection.h"
#include "files/files.h"
#include "orvane/notes/note_ids.h"
#include "shell_fixture.h"
#include "text/scan.h"
#include "ui/notifications.h"

namespace {

// With an empty `note` the file has no [NOTE] section at all. The [COMU] section has a maxid key
// of its own, so a search for the note counter has to include the section heading.
std::string Sets(const std::string& note) {
  return "[SYS]\r\nhotkey=583\r\n" + note + "[COMU]\r\nmaxid=0\r\n";
}
// The counter is passed as text so that tests can also store values that are no valid id, such as
// "abc" and "-3".
std::string Counter(const std::string& maxid) { return Sets("[NOTE]\r\nmaxid=" + maxid + "\r\n"); }

// A note file as the program writes it.
std::string NoteFile(int type, const std::string& content, const std::string& built = "2003-4-1 8:0",
                     const std::string& modified = "2003-4-1 8:0") {
  // The content goes in raw: "<b>&" stays as it is, with no escaping. Times carry no leading zeros
  // (9:07 is "9:7"), and nothing follows the closing tag. Tests compare whole files with this
  // string, so a change in a single blank or line end here makes them fail.
  return "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>" + std::to_string(type) +
         "</type>\r\n\t<buildtime>" + built + "</buildtime>\r\n\t<modifytime>" + modified +
         "</modifytime>\r\n\t<content>" + content + "</content>\r\n</note>";
}

struct Note {
  int id, type;
  std::string content;
};

// The notes panel on an in-memory window, in a program folder holding `sets` as set\sets.conf,
// the given notes and an otherwise empty note folder (or none). The clock says Sunday 4 May 2003, 9:07.
struct NoteFixture {
  // `bar` must stay above `dlg`: the panel is constructed with references into it, and members are
  // built in the order they are declared and destroyed in reverse.
  BarFixture bar;
  FakeWindow w;
  CNoteDlg dlg{bar.s.services, *bar.bar};

  // `others`: more files, each holding "x".
  explicit NoteFixture(const std::string& sets, const std::vector<Note>& notes = {}, bool noteFolder = true,
                       const std::vector<std::string>& others = {})
      : bar(std::vector<PanelKind>{}, true, sets) {
    // Hour and minute end up in the note files as "9:7"; the 30 after them leaves no trace there.
    bar.s.clock.now = {2003, 5, 4, 9, 7, 30, 0};
    if (noteFolder) files::CreateFolder("note");
    for (const Note& n : notes) Write(n);
    for (const std::string& name : others) bar.dir.Write(name, "x");
    w[IDC_NOTE_ID].text = "id:";  // the template's text
    // The clock, the folder and the files are in place before the dialog opens, so whatever it
    // looks up while opening already sees the test's state.
    dlg.Attach(&w);
    dlg.OnInitDialog();
  }
  void Write(const Note& n) const { bar.dir.Write(File(n.id), NoteFile(n.type, n.content)); }
  // A file that does not exist reads as "<missing>", which is how the tests show that an id was
  // not written.
  std::string Read(int id) const { return bar.dir.Read(File(id)); }
  // The panel's own messages name the same file with a backslash, as in note\n.0.xml.
  static std::string File(int id) { return "note/n." + std::to_string(id) + ".xml"; }

  void Click(int id) { dlg.OnCommand(id, 0); }
  void Choose(int type) {  // the user picks a type in the list
    // The row is set before the command is sent, because the handler finds the new type in the
    // list. Tests that call SetListSelection alone change the type without the panel being told.
    w.SetListSelection(IDC_NOTE_TYPE, type);
    dlg.OnCommand(IDC_NOTE_TYPE, 1);
  }
  std::string Text() { return w[IDC_NOTE_TEXT].text; }
  std::string Label() { return w[IDC_NOTE_ID].text; }
  // Boxes pile up over the life of the fixture, so the sizes tests expect count from its
  // construction.
  std::vector<FakePrompts::Box>& Boxes() { return bar.s.prompts.boxes; }
  std::string Sets() const { return bar.dir.Read("set/sets.conf"); }
};

// Built from the fixture's clock: month 5 and day 4 each padded to two places, and weekday 0 for
// Sunday. It ends in two blanks, of which a new note selects the last.
const std::string kDiaryLine = "    \t 5 月  4 日,2003\t星期 0\r\n  ";

TEST(NoteDlg, InitialiseFillsTheTypeListWithoutStartingANote) {
  NoteFixture f(Counter("7"));
  // The row number is the type number stored in a note file: picking row 2 saves <type>2</type>.
  // Row 0 also serves as the browsing filter that lets all types through.
  EXPECT_EQ(f.w[IDC_NOTE_TYPE].items,
            (std::vector<std::string>{"全部", "普通", "日记", "随感", "笔记", "其它"}));
  EXPECT_EQ(f.w[IDC_NOTE_TYPE].selection, 1);
  EXPECT_EQ(f.Text(), "");
  EXPECT_EQ(f.Label(), "id:");
  f.Click(IDC_NOTE_NEW);
  EXPECT_EQ(f.Label(), "7:") << "new notes take their ids from maxid";
}

TEST(NoteDlg, NewNoteStartsWithTheDiaryLineOrABlankReadyToBeTypedOver) {
  const struct {
    int type;
    bool fromList;
    std::string text;
  } cases[] = {
      {2, true, kDiaryLine}, {2, false, kDiaryLine}, {1, false, " "}, {0, true, " "}, {5, true, " "},
  };
  for (const auto& c : cases) {
    NoteFixture f(Counter("3"));
    if (c.fromList) {
      f.Choose(c.type);
    } else {
      // Choosing the type has already started a note here, so New restarts one that was never
      // touched. The label still reads "3:" afterwards, since an id is taken by saving and not by
      // starting.
      f.Choose(c.type);
      f.Click(IDC_NOTE_NEW);
    }
    // Counted in bytes, not characters. The last character is a one-byte blank in both texts, so
    // size - 1 is where it starts; for " " the selection is 0 to 1, the whole text.
    const int size = static_cast<int>(c.text.size());
    EXPECT_EQ(f.Text(), c.text) << c.type;
    EXPECT_EQ(f.w.focused, IDC_NOTE_TEXT);
    EXPECT_EQ(f.w[IDC_NOTE_TEXT].selStart, size - 1) << "the trailing blank is selected";
    EXPECT_EQ(f.w[IDC_NOTE_TEXT].selEnd, size);
    EXPECT_EQ(f.Label(), "3:");
  }

  NoteFixture f(Counter("3"));
  f.w[IDC_NOTE_TEXT].text = "typed";
  f.w.SetListSelection(IDC_NOTE_TYPE, 2);
  f.dlg.OnCommand(IDC_NOTE_TYPE, 5);  // the list's text was edited: no new note
  EXPECT_EQ(f.Text(), "typed");
}

TEST(NoteDlg, SavingANewNoteTwiceTakesOneIdAndKeepsItsBuildTime) {
  NoteFixture f(Counter("0"));
  f.Click(IDC_NOTE_NEW);
  f.w[IDC_NOTE_TEXT].text = "第一行\r\n<b>&";
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(0), NoteFile(1, "第一行\r\n<b>&", "2003-5-4 9:7", "2003-5-4 9:7"));
  ASSERT_EQ(f.Boxes().size(), 1u);
  EXPECT_EQ(f.Boxes()[0].text, "Message send to note\\n.0.xml Sucesful!");
  EXPECT_EQ(f.Boxes()[0].caption, "notice");
  EXPECT_EQ(f.Boxes()[0].style, svc::kMbIconInformation);
  EXPECT_EQ(f.Boxes()[0].owner, f.w.Native());
  EXPECT_EQ(f.Label(), "0:");

  // The clock moves to 10:30 so that the second save can tell the two times apart: the build time
  // must stay 9:7 while the modified time follows the clock.
  f.bar.s.clock.now.hour = 10;
  f.bar.s.clock.now.minute = 30;
  f.w[IDC_NOTE_TEXT].text = "改过";
  // Set without a command: the save itself has to read the type from the list.
  f.w.SetListSelection(IDC_NOTE_TYPE, 4);
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(0), NoteFile(4, "改过", "2003-5-4 9:7", "2003-5-4 10:30"));
  EXPECT_EQ(f.Read(1), "<missing>");

  f.Click(IDC_NOTE_NEW);
  EXPECT_EQ(f.Label(), "1:") << "the counter moved once";
  f.dlg.OnClose();
  // The stored number is the next free id, so one note saved as 0 leaves 1.
  EXPECT_EQ(f.Sets(), Counter("1"));
}

TEST(NoteDlg, PreviousSkipsMissingIdsAndReloadsNoteZero) {
  NoteFixture f(Counter("5"), {{0, 1, "零"}, {1, 1, "一"}, {3, 1, "三"}, {4, 1, "四"}});
  f.Click(IDC_NOTE_NEW);
  // Browsing starts below the new note's id 5 and steps over the missing 2. The last press finds
  // nothing lower and must leave note 0 on screen.
  for (const auto& [label, text] : std::vector<std::pair<std::string, std::string>>{
           {"4:", "四"}, {"3:", "三"}, {"1:", "一"}, {"0:", "零"}, {"0:", "零"}}) {
    f.Click(IDC_NOTE_PREVIOUS);
    EXPECT_EQ(f.Label(), label);
    EXPECT_EQ(f.Text(), text);
  }
  EXPECT_TRUE(f.Boxes().empty());

  // Saved again while the list shows "全部", the browsing filter: the note keeps its build time
  // and its own type.
  f.w.SetListSelection(IDC_NOTE_TYPE, 0);
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(0), NoteFile(1, "零", "2003-4-1 8:0", "2003-5-4 9:7"));
  // The new note started at the top was left as it began, so id 5 was never written.
  EXPECT_EQ(f.Read(5), "<missing>");
}

TEST(NoteDlg, DiaryFilterSkipsOtherTypesAndStopsAtBothEndsOnTheNoteShown) {
  NoteFixture f(Counter("6"),
                {{0, 1, "零"}, {1, 2, "一"}, {2, 1, "二"}, {3, 2, "三"}, {4, 3, "四"}, {5, 1, "五"}});
  // This both starts a diary and sets the filter for the browsing below. Going down from 6, notes
  // 5 and 4 are passed over for 3, then 2 for 1.
  f.Choose(2);
  EXPECT_EQ(f.Text(), kDiaryLine);
  f.Click(IDC_NOTE_PREVIOUS);
  EXPECT_EQ(f.Label(), "3:");
  f.Click(IDC_NOTE_PREVIOUS);
  EXPECT_EQ(f.Label(), "1:");
  f.Click(IDC_NOTE_PREVIOUS);  // only note 0 is below, and it is no diary
  EXPECT_EQ(f.Label(), "1:");
  EXPECT_EQ(f.Text(), "一");
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(1), NoteFile(2, "一", "2003-4-1 8:0", "2003-5-4 9:7"));
  EXPECT_EQ(f.Read(0), NoteFile(1, "零")) << "the text stays with the id it came from";

  f.Click(IDC_NOTE_NEXT);
  EXPECT_EQ(f.Label(), "3:");
  f.Click(IDC_NOTE_NEXT);  // 4 and 5 are no diaries
  EXPECT_EQ(f.Text(), "三");
  f.w[IDC_NOTE_TEXT].text = "三改";
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(3), NoteFile(2, "三改", "2003-4-1 8:0", "2003-5-4 9:7"));
  // The scan looked as far as 5 before giving up, yet the save must go to note 3, whose text is on
  // screen, and not to an id the scan merely passed.
  EXPECT_EQ(f.Read(5), NoteFile(1, "五"));
  EXPECT_EQ(f.Read(6), "<missing>");
}

TEST(NoteDlg, ScanWithoutANoteKeepsTheIdOfTheNoteShown) {
  NoteFixture f(Counter("2"), {{1, 1, "一"}});
  f.Click(IDC_NOTE_PREVIOUS);
  f.Click(IDC_NOTE_PREVIOUS);  // note 0 is gone
  EXPECT_EQ(f.Label(), "1:");
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(0), "<missing>");
  EXPECT_EQ(f.Read(1), NoteFile(1, "一", "2003-4-1 8:0", "2003-5-4 9:7"));
}

TEST(NoteDlg, NextPastTheLastNoteOpensANewNote) {
  NoteFixture f(Counter("2"), {{0, 1, "零"}, {1, 1, "一"}});
  f.Click(IDC_NOTE_PREVIOUS);
  f.Click(IDC_NOTE_PREVIOUS);
  f.Click(IDC_NOTE_NEXT);
  EXPECT_EQ(f.Label(), "1:");
  EXPECT_EQ(f.Text(), "一");
  // The note shown, 1, sits directly below the counter, 2, and Next goes on to a new note. In the
  // diary and vast-gap tests other ids lie in between, and there the note stays.
  f.Click(IDC_NOTE_NEXT);
  EXPECT_EQ(f.Label(), "2:");
  EXPECT_EQ(f.Text(), " ");
  // Pressing Save writes even an untouched blank note. Merely leaving such a note writes nothing,
  // as a later test checks.
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(2), NoteFile(1, " ", "2003-5-4 9:7", "2003-5-4 9:7"));
  EXPECT_EQ(f.Read(1), NoteFile(1, "一")) << "the new note's save left note 1 alone";
}

TEST(NoteDlg, BrowsingWithoutAnyNoteDoesNothing) {
  NoteFixture f(Counter("0"));
  for (int button : {IDC_NOTE_PREVIOUS, IDC_NOTE_NEXT}) {
    f.Click(button);
    EXPECT_EQ(f.Text(), "");
    EXPECT_EQ(f.Label(), "id:");
  }
}

TEST(NoteDlg, UnreadableNoteIsReportedAndPassedOverAndNeverOverwritten) {
  // It breaks off without a content line or closing tag. Placed as note 1 between 2 and 0, it lies
  // in the path of the second Previous.
  const std::string broken = "<note>\r\n\t<type>1</type>\r\n\t<buildtime>x</buildtime>\r\n\r\n\r\n";
  NoteFixture f(Counter("3"), {{0, 1, "零"}, {2, 1, "二"}});
  f.bar.dir.Write(NoteFixture::File(1), broken);
  f.Click(IDC_NOTE_PREVIOUS);
  f.Click(IDC_NOTE_PREVIOUS);
  ASSERT_EQ(f.Boxes().size(), 2u);
  EXPECT_EQ(f.Boxes()[0].text, "not content find!");
  EXPECT_EQ(f.Boxes()[1].text, "读取 xml 文件时发生错误!");
  EXPECT_EQ(f.Boxes()[1].caption, "xml error");
  EXPECT_EQ(f.Boxes()[1].style, svc::kMbIconError);
  EXPECT_EQ(f.Boxes()[1].owner, f.w.Native());
  EXPECT_EQ(f.Text(), "零") << "the scan goes on past the broken note";
  EXPECT_EQ(f.Label(), "0:");

  // The same broken note, but with nothing readable below it, so the scan comes back empty-handed
  // from note 2.
  NoteFixture end(Counter("3"), {{2, 1, "二"}});
  end.bar.dir.Write(NoteFixture::File(1), broken);
  end.Click(IDC_NOTE_PREVIOUS);
  end.Click(IDC_NOTE_PREVIOUS);
  EXPECT_EQ(end.Text(), "二") << "nothing readable that way: the note on screen stays";
  EXPECT_EQ(end.Label(), "2:");
  end.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(end.bar.dir.Read(NoteFixture::File(1)), broken) << "the broken note is never overwritten";
}

TEST(NoteDlg, CloseStoresTheCounterOnlyWhenNewNotesTookIds) {
  const struct {
    const char* what;
    std::vector<int> clicks;
    std::string maxid;
  } cases[] = {
      {"nothing done", {}, "2"},
      {"an old note saved again", {IDC_NOTE_PREVIOUS, IDC_NOTE_SAVE}, "2"},
      {"a new note not saved", {IDC_NOTE_NEW}, "2"},
      {"a new note saved", {IDC_NOTE_NEW, IDC_NOTE_SAVE, IDC_NOTE_SAVE}, "3"},
  };
  // Starting a note leaves the counter at 2, and saving the same new note twice moves it once, to
  // 3. Re-saving note 1 takes no id.
  for (const auto& c : cases) {
    NoteFixture f(Counter("2"), {{0, 1, "零"}, {1, 1, "一"}});
    for (int id : c.clicks) f.Click(id);
    f.dlg.CloseForExit();
    EXPECT_EQ(f.Sets(), Counter(c.maxid)) << c.what;
    EXPECT_FALSE(f.w.shown) << c.what;
  }
}

TEST(NoteDlg, NewNotesNeverTakeTheFileOfANoteOnDisk) {
  const struct {
    std::string sets;
    int nextId;
  } cases[] = {
      {Counter("2"), 6},  // behind: the program ended without its exit
      {Counter("abc"), 6},
      {Sets(""), 6},  // no key to keep the counter in
      {Counter("10"), 10},
  };
  // Names that no id gives, a folder, and a note file whose name differs only in case (one file
  // with "n.5.xml" on Windows).
  const std::vector<std::string> others = {"note/n.07.xml", "note/n.9.xml.bak",     "note/x.12.xml",
                                           "note/n..xml",   "note/n.20.xml/inside", "note/N.5.XML"};
  // The highest real id on disk is 5, from "N.5.XML", so counters that are behind, unreadable or
  // absent all give 6, while 10 is already past it and stands. Had one of the odd names counted,
  // the result would show which: n.07 would give 8, n.9.xml.bak 10, x.12 13 and the folder
  // n.20.xml 21.
  for (const auto& c : cases) {
    NoteFixture f(c.sets, {{0, 1, "零"}, {3, 1, "三"}}, true, others);
    f.Click(IDC_NOTE_NEW);
    EXPECT_EQ(f.Label(), std::to_string(c.nextId) + ":") << c.sets;
  }

  NoteFixture negative(Counter("-3"));
  negative.Click(IDC_NOTE_NEW);
  EXPECT_EQ(negative.Label(), "0:");

  // The counter says 1 but note 1 exists, so the new note takes 2 and the counter stored on close
  // is 3.
  NoteFixture f(Counter("1"), {{0, 1, "零"}, {1, 1, "一"}});
  f.Click(IDC_NOTE_NEW);
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.Read(1), NoteFile(1, "一"));
  EXPECT_EQ(f.Read(2), NoteFile(1, " ", "2003-5-4 9:7", "2003-5-4 9:7"));
  f.dlg.OnClose();
  EXPECT_EQ(f.Sets(), Counter("3"));
}

TEST(NoteDlg, DeleteAsksAndReportsButKeepsTheNoteOnScreen) {
  const struct {
    int answer;
    bool present;
    std::vector<std::string> reports;
  } cases[] = {
      {svc::kIdNo, true, {}},
      {svc::kIdYes, true, {"成功删除 note\\n.1.xml!"}},
      {svc::kIdYes, false, {"删除文件 note\\n.1.xml时出错,请手动删除."}},
  };
  for (const auto& c : cases) {
    NoteFixture f(Counter("2"), {{0, 1, "零"}, {1, 1, "一"}});
    f.Click(IDC_NOTE_PREVIOUS);
    // Removed behind the panel's back, while the note is still on screen, to make the deletion
    // fail.
    if (!c.present) files::RemoveFile("note\\n.1.xml");
    f.bar.s.prompts.answers = {c.answer};
    f.Click(IDC_NOTE_DELETE);
    ASSERT_EQ(f.Boxes().size(), 1 + c.reports.size());
    EXPECT_EQ(f.Boxes()[0].text, "你确实要删除 note\\n.1.xml 文件吗?");
    EXPECT_EQ(f.Boxes()[0].caption, "确认");
    EXPECT_EQ(f.Boxes()[0].style, svc::kMbYesNo | svc::kMbIconQuestion);
    for (size_t i = 0; i < c.reports.size(); ++i) {
      EXPECT_EQ(f.Boxes()[1 + i].text, c.reports[i]);
      EXPECT_EQ(f.Boxes()[1 + i].caption, "信息");
      EXPECT_EQ(f.Boxes()[1 + i].style, svc::kMbIconInformation);
    }
    // The file remains only after the answer No. In the third case it was already gone before the
    // question.
    EXPECT_EQ(f.Read(1) != "<missing>", c.answer == svc::kIdNo);
    EXPECT_EQ(f.Text(), "一");
    EXPECT_EQ(f.Label(), "1:");

    // After a Yes the file no longer exists, so the old build time in the result must come from
    // what the panel kept in memory. Saving again reuses id 1, which is why New then shows 2 and
    // not 3.
    f.Click(IDC_NOTE_SAVE);  // the text on screen goes back into its file
    EXPECT_EQ(f.Read(1), NoteFile(1, "一", "2003-4-1 8:0", "2003-5-4 9:7"));
    f.Click(IDC_NOTE_NEW);
    EXPECT_EQ(f.Label(), "2:");
  }
}

TEST(NoteDlg, SaveThatCannotWriteIsReportedAndStillUsesTheIdUp) {
  NoteFixture f(Counter("0"), {}, false);  // no note folder
  f.Click(IDC_NOTE_NEW);
  f.Click(IDC_NOTE_SAVE);
  ASSERT_EQ(f.Boxes().size(), 1u);
  EXPECT_EQ(f.Boxes()[0].text, "Can`t Open note\\n.0.xml to write!");
  EXPECT_EQ(f.Boxes()[0].caption, "note\\n.0.xml");
  EXPECT_EQ(f.Boxes()[0].style, svc::kMbOk);
  EXPECT_EQ(f.Boxes()[0].owner, f.w.Native());
  f.Click(IDC_NOTE_NEW);
  EXPECT_EQ(f.Label(), "1:");
  f.dlg.OnClose();
  EXPECT_EQ(f.Sets(), Counter("1"));

  // A disk that takes no more bytes (the flush, the save's third step, fails): the note is not
  // reported as saved.
  NoteFixture full(Counter("0"));
  full.Click(IDC_NOTE_NEW);
  // Armed right before the save, so that the steps are counted from there, and put back to 0 at
  // once: the setting does not belong to the fixture and would hit later file operations too.
  files::faults::FailStep(3);
  full.Click(IDC_NOTE_SAVE);
  files::faults::FailStep(0);
  // A failed save must not leave a half-written note behind.
  EXPECT_EQ(full.bar.dir.Read("note/n.0.xml"), "<missing>");
  ASSERT_EQ(full.Boxes().size(), 1u);
  EXPECT_EQ(full.Boxes()[0].text, "Can`t Open note\\n.0.xml to write!");
}

TEST(NoteDlg, CollapseHidesThePanelAndTheBarForgetsItButEscKeepsIt) {
  NoteFixture f(Counter("0"));
  // The fixture attaches the panel by hand, so the bar has to be told which panel is current
  // before the test can see whether it forgets it.
  f.bar.bar->m_pCurrentPanel = &f.dlg;
  f.Click(ui::kResultCancel);
  EXPECT_FALSE(f.w.shown);
  EXPECT_EQ(f.bar.bar->m_pCurrentPanel, &f.dlg);
  // Shown again so that the second hide can be observed.
  f.w.shown = true;
  f.Click(IDC_NOTE_COLLAPSE);
  EXPECT_FALSE(f.w.shown);
  EXPECT_EQ(f.bar.bar->m_pCurrentPanel, nullptr);
}

}  // namespace

namespace {

TEST(NoteDlg, CountersAtTheEdgeNeverOverflowNorTakeAFileOnDisk) {
  const struct {
    const char* maxid;
    std::vector<std::string> onDisk;  // note files holding "x"
    const char* written;              // the file a new note goes to; null: no id is left
  } cases[] = {
      {"0", {"note/n.1000000000.xml"}, "note/n.1000000001.xml"},
      {"5", {"note/n.99999999999.xml", "note/n.007.xml"}, "note/n.5.xml"},  // no "%d" names these
      {"2147483646", {}, "note/n.2147483646.xml"},
      {"2147483647", {}, nullptr},
      {"0", {"note/n.2147483646.xml"}, nullptr},
      {"0", {"note/n.2147483647.xml"}, nullptr},
  };
  // The largest int is 2147483647. Counter 2147483646 is the last id handed out, since the next
  // value still fits the counter. Counter 2147483647, or a file on disk with that id or the one
  // before it, leaves no id. An id of 1000000000 on disk pushes the new note to 1000000001,
  // whereas 99999999999 and 007 are no ids and leave the counter at 5.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("maxid ") + c.maxid);
    NoteFixture f(Counter(c.maxid), {}, true, c.onDisk);
    f.Click(IDC_NOTE_NEW);
    f.w[IDC_NOTE_TEXT].text = "新";
    f.Click(IDC_NOTE_SAVE);
    for (const std::string& name : c.onDisk) EXPECT_EQ(f.bar.dir.Read(name), "x");
    ASSERT_EQ(f.Boxes().size(), 1u);
    if (c.written) {
      EXPECT_EQ(f.bar.dir.Read(c.written), NoteFile(1, "新", "2003-5-4 9:7", "2003-5-4 9:7"));
      EXPECT_EQ(f.Boxes()[0].caption, "notice");
    } else {
      EXPECT_EQ(f.Boxes()[0].text, "记录编号已经用完,不能再保存新的记录。");
      EXPECT_EQ(f.Text(), "新") << "the note stays on screen";
    }
    f.dlg.OnClose();
    // The counter stored fits "%d" and reads back as itself.
    const std::string sets = f.Sets();
    // 14 is the length of the searched text, so `at` points to the first digit: 6 for "[NOTE]", 2
    // for the line end and 6 for "maxid=".
    const size_t at = sets.find("[NOTE]\r\nmaxid=") + 14;
    int stored = 0;
    EXPECT_TRUE(scan::Int(sets.substr(at, sets.find('\r', at) - at), stored)) << sets;
    EXPECT_GE(stored, 0);
  }
}

TEST(NoteDlg, BrowsingOverAVastGapOfIdsFindsTheNextNoteAtOnce) {
  // A scan that tried each id in turn would have to test nearly two thousand million file names
  // here.
  NoteFixture f(Counter("2000000000"), {{0, 1, "零"}, {1, 1, "一"}});
  f.Click(IDC_NOTE_NEW);
  f.Click(IDC_NOTE_PREVIOUS);
  EXPECT_EQ(f.Label(), "1:");
  EXPECT_EQ(f.Text(), "一");
  f.Click(IDC_NOTE_NEXT);  // nothing between 1 and the last id: the note stays
  EXPECT_EQ(f.Label(), "1:");
}

TEST(NoteDlg, ExitWhileTheSavedBoxIsOpenWaitsForTheBoxBeforeTheNoteGoes) {
  BarFixture bar({}, true, kSetsConf, true);
  files::CreateFolder("note");
  bar.FirstTimer();
  CPanel* notes = bar.bar->Panel(kNotes);
  ASSERT_NE(notes, nullptr);
  // The user ends the program from the tray while the "saved" box is still open.
  bar.s.prompts.whileShown = [&](const FakePrompts::Box& box) {
    // Runs inside the save's message box, so the exit command arrives while the notes panel's own
    // handler is still on the stack. Destroying the panel at that moment would leave the handler
    // returning into a dead object.
    if (box.caption == "notice") bar.bar->OnCommand(ID_CMD_EXIT, 0);
  };
  notes->OnCommand(IDC_NOTE_NEW, 0);
  notes->OnCommand(IDC_NOTE_SAVE, 0);  // returns into a panel that still exists
  EXPECT_EQ(bar.dir.Read("note/n.0.xml").substr(0, 5), "<?xml");
  EXPECT_EQ(bar.w.endResult, ui::kResultOk);
  EXPECT_NE(bar.dir.Read("set/sets.conf").find("[NOTE]\r\nmaxid=1\r\n"), std::string::npos);
  EXPECT_EQ(bar.dir.Read("set/run.ing.m"), "      ");
  // Every other panel of the program went, in the exit order.
  std::vector<int> inExitOrder(kPanelCount);
  // The expected order is taken from the panel table itself: each template id is put at its exit
  // place, so the test follows the table when panels are added or moved.
  for (int k = 0; k < kPanelCount; ++k) inExitOrder[PanelRowOf(k).exitPlace] = PanelRowOf(k).templateId;
  std::vector<int> others = inExitOrder;
  others.erase(std::find(others.begin(), others.end(), IDD_NOTES));
  EXPECT_EQ(bar.modeless.destroyed, others) << "the notes not while their handler runs";
  // By now the handler has returned, so the notes may go; they come last, after all the others.
  bar.bar.reset();
  others.push_back(IDD_NOTES);
  EXPECT_EQ(bar.modeless.destroyed, others);
}

}  // namespace

namespace {

using ui::kEditChanged;

// How the user leaves the note on screen, and what is on screen afterwards.
struct Leaving {
  // Each row is run against several fixtures, so an action may use only what the fixture passed in
  // offers. The exit rows also require a true result, which means the exit may go ahead.
  const char* what;
  std::function<void(NoteFixture&)> leave;
};
const Leaving kLeavings[] = {
    {"previous", [](NoteFixture& f) { f.Click(IDC_NOTE_PREVIOUS); }},
    {"next", [](NoteFixture& f) { f.Click(IDC_NOTE_NEXT); }},
    {"new note", [](NoteFixture& f) { f.Click(IDC_NOTE_NEW); }},
    {"a note the search opens", [](NoteFixture& f) { f.dlg.ShowRecordFile("note\\n.0.xml"); }},
    {"exit", [](NoteFixture& f) { EXPECT_TRUE(f.dlg.KeepEditsForExit(true)); }},
    {"end of the session", [](NoteFixture& f) { EXPECT_TRUE(f.dlg.KeepEditsForExit(false)); }},
};

TEST(NoteDlg, ANoteLeftWithChangesIsSavedWithoutAskingAndOneOnlyLookedAtIsNotRewritten) {
  for (const Leaving& l : kLeavings) {
    SCOPED_TRACE(l.what);
    // Two presses of Previous from counter 3 land on note 1, which has a neighbour on both sides
    // for the rows that move. A needless rewrite would show in its file as a modified time of
    // 2003-5-4 9:7.
    NoteFixture looked(Counter("3"), {{0, 1, "零"}, {1, 1, "一"}, {2, 1, "二"}});
    looked.Click(IDC_NOTE_PREVIOUS);
    looked.Click(IDC_NOTE_PREVIOUS);  // note 1
    l.leave(looked);
    for (int id : {0, 1, 2}) EXPECT_EQ(looked.Read(id), NoteFile(1, std::vector<std::string>{"零", "一", "二"}[id]));
    EXPECT_TRUE(looked.Boxes().empty());

    NoteFixture f(Counter("3"), {{0, 1, "零"}, {1, 1, "一"}, {2, 1, "二"}});
    f.Click(IDC_NOTE_PREVIOUS);
    f.Click(IDC_NOTE_PREVIOUS);
    // No edit notification is sent, so the panel has to notice the change by looking at the text
    // when the note is left.
    f.w[IDC_NOTE_TEXT].text = "一改";
    l.leave(f);
    EXPECT_EQ(f.Read(1), NoteFile(1, "一改", "2003-4-1 8:0", "2003-5-4 9:7"));
    EXPECT_TRUE(f.Boxes().empty()) << "no question and no \"saved\" box";
    f.dlg.OnClose();
    EXPECT_EQ(f.Sets(), Counter("3")) << "an old note takes no id";
  }
}

TEST(NoteDlg, ANewNoteTypedAndLeftIsSavedUnderTheNextId) {
  for (const Leaving& l : kLeavings) {
    SCOPED_TRACE(l.what);
    NoteFixture f(Counter("1"), {{0, 1, "零"}});
    f.Choose(2);  // a diary starts with the date line
    f.w[IDC_NOTE_TEXT].text = kDiaryLine + "今天";
    l.leave(f);
    EXPECT_EQ(f.Read(1), NoteFile(2, kDiaryLine + "今天", "2003-5-4 9:7", "2003-5-4 9:7"));
    EXPECT_EQ(f.Read(0), NoteFile(1, "零"));
    f.dlg.OnClose();
    EXPECT_EQ(f.Sets(), Counter("2"));
  }

  // Holds just the text a new note starts with, which does not count as a change, so leaving it
  // uses up no id.
  NoteFixture untouched(Counter("1"));
  untouched.Choose(2);
  untouched.Click(IDC_NOTE_NEW);
  EXPECT_TRUE(untouched.dlg.KeepEditsForExit(true));
  EXPECT_EQ(untouched.Read(1), "<missing>") << "a new note as it started is not saved";
}

TEST(NoteDlg, ChangingTheTypeOfANoteWithChangesKeepsItsTextUnderTheTypeChosen) {
  const struct {
    const char* what;
    bool loaded;  // note 0 (普通) is on screen, else a new note
    int chosen;
    int savedType;
  } cases[] = {
      {"a saved note becomes a diary", true, 2, 2},
      {"a new note becomes a thought", false, 3, 3},
      {"a saved note under \"全部\" keeps its own type", true, 0, 1},
      {"a new note under \"全部\"", false, 0, 0},
  };
  // With unsaved text, picking a type relabels the note instead of starting a new one. Row 0 is
  // special for a note from disk, which keeps its type 1; a new note has no earlier type and is
  // saved as 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NoteFixture f(Counter("1"), {{0, 1, "零"}});
    f.Click(c.loaded ? IDC_NOTE_PREVIOUS : IDC_NOTE_NEW);
    const int id = c.loaded ? 0 : 1;
    f.w[IDC_NOTE_TEXT].text = "正在写";
    f.Choose(c.chosen);
    EXPECT_EQ(f.Text(), "正在写");
    EXPECT_EQ(f.Label(), std::to_string(id) + ":");
    EXPECT_EQ(f.w[IDC_NOTE_SAVE].text, "∽*");
    EXPECT_TRUE(f.dlg.KeepEditsForExit(true));
    EXPECT_NE(f.Read(id).find("\t<type>" + std::to_string(c.savedType) + "</type>\r\n"), std::string::npos);
    EXPECT_NE(f.Read(id).find("<content>正在写</content>"), std::string::npos);
  }

  // Only the type changed, twice: still a change, kept on leaving.
  NoteFixture f(Counter("1"), {{0, 1, "零"}});
  f.Click(IDC_NOTE_PREVIOUS);
  // The changed text makes the next choice retype this note rather than start another. The text is
  // then put back, so the type alone, 4 against 1 in the file, marks the note as changed when 5 is
  // chosen.
  f.w[IDC_NOTE_TEXT].text = "零改";
  f.Choose(4);
  f.w[IDC_NOTE_TEXT].text = "零";
  f.Choose(5);
  EXPECT_EQ(f.Text(), "零");
  f.Click(IDC_NOTE_NEXT);
  EXPECT_EQ(f.Read(0), NoteFile(5, "零", "2003-4-1 8:0", "2003-5-4 9:7"));
}

TEST(NoteDlg, ANoteWhoseSaveFailsStaysOnScreenAndTheExitIsCalledOff) {
  NoteFixture f(Counter("0"), {}, false);  // no note folder
  // Typed without pressing New first; the panel still treats it as a new note and tries to save
  // it.
  f.w[IDC_NOTE_TEXT].text = "不能丢";
  EXPECT_FALSE(f.dlg.KeepEditsForExit(true));
  f.Click(IDC_NOTE_NEW);
  EXPECT_EQ(f.Text(), "不能丢");
  ASSERT_EQ(f.Boxes().size(), 2u);
  // One box from the refused exit and one from New, both naming note 0: the second try goes for
  // the same id as the first.
  for (const auto& box : f.Boxes()) EXPECT_EQ(box.text, "Can`t Open note\\n.0.xml to write!");
}

TEST(NoteDlg, TheSaveButtonShowsUnsavedChangesAndCtrlSSavesAndGivesTheTextTheFocus) {
  NoteFixture f(Counter("1"), {{0, 1, "零"}});
  f.Click(IDC_NOTE_PREVIOUS);
  // Typing as the window reports it: the text changes, then the edit notification arrives. Returns
  // the Save button's caption, where a trailing star stands for unsaved changes.
  auto Type = [&](const std::string& text) {
    f.w[IDC_NOTE_TEXT].text = text;
    f.dlg.OnCommand(IDC_NOTE_TEXT, kEditChanged);
    return f.w[IDC_NOTE_SAVE].text;
  };
  EXPECT_EQ(Type("零一"), "∽*");
  EXPECT_EQ(Type("零"), "∽") << "typed back to what the file holds";
  EXPECT_EQ(Type("零二"), "∽*");

  EXPECT_FALSE(f.dlg.OnKeyBeforeDispatch('s', true));
  EXPECT_FALSE(f.dlg.OnKeyBeforeDispatch(0x13, false)) << "a key-down, not the character";
  // 0x13 is the control character that Ctrl+S produces. The focus is first moved off the text so
  // that its return can be seen.
  f.w.focused = IDC_NOTE_SAVE;
  EXPECT_TRUE(f.dlg.OnKeyBeforeDispatch(0x13, true));
  EXPECT_EQ(f.Read(0), NoteFile(1, "零二", "2003-4-1 8:0", "2003-5-4 9:7"));
  ASSERT_EQ(f.Boxes().size(), 1u);
  EXPECT_EQ(f.Boxes()[0].text, "Message send to note\\n.0.xml Sucesful!");
  EXPECT_EQ(f.w[IDC_NOTE_SAVE].text, "∽");
  EXPECT_EQ(f.w.focused, IDC_NOTE_TEXT);

  EXPECT_EQ(Type("零三"), "∽*");
  f.w.focused = IDC_NOTE_SAVE;
  f.Click(IDC_NOTE_SAVE);
  EXPECT_EQ(f.w.focused, IDC_NOTE_TEXT) << "after \"∽\" too";
  EXPECT_EQ(f.w[IDC_NOTE_SAVE].text, "∽");
  EXPECT_EQ(Type("零四"), "∽*");
  f.Click(IDC_NOTE_NEXT);
  EXPECT_EQ(f.w[IDC_NOTE_SAVE].text, "∽") << "the new note holds nothing unsaved";
}

TEST(NoteDlg, ADeletedNoteLeftWithItsTextOnScreenIsNotWrittenAgain) {
  NoteFixture f(Counter("2"), {{0, 1, "零"}, {1, 1, "一"}});
  f.Click(IDC_NOTE_PREVIOUS);
  // Unsaved changes would normally be written when the note is left. The deletion has to cancel
  // that, or the next Previous would bring the file back; pressing Save on purpose still does, as
  // the delete test shows.
  f.w[IDC_NOTE_TEXT].text = "一改";
  f.bar.s.prompts.answers = {svc::kIdYes};
  f.Click(IDC_NOTE_DELETE);
  f.Click(IDC_NOTE_PREVIOUS);
  EXPECT_EQ(f.Text(), "零");
  EXPECT_EQ(f.Read(1), "<missing>");
}

TEST(NoteDlg, ANoteTypedAndTheProgramExitedIsOnDisk) {
  BarFixture bar({}, true, kSetsConf, true);
  files::CreateFolder("note");
  bar.FirstTimer();
  CPanel* notes = bar.bar->Panel(kNotes);
  ASSERT_NE(notes, nullptr);
  FakeWindow& w = bar.PanelWindow(kNotes);
  // Neither New nor an edit notification precedes the exit, so the bar's exit has to ask the panel
  // to keep its text. The note takes id 0, and the counter is stored as 1 in the same exit.
  w[IDC_NOTE_TEXT].text = "退出前写的";
  bar.bar->OnCommand(ID_CMD_EXIT, 0);
  EXPECT_NE(bar.dir.Read("note/n.0.xml").find("<content>退出前写的</content>"), std::string::npos);
  EXPECT_NE(bar.dir.Read("set/sets.conf").find("[NOTE]\r\nmaxid=1\r\n"), std::string::npos);
  EXPECT_EQ(bar.w.endResult, ui::kResultOk);
}

}  // namespace

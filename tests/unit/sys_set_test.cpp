/*
 * Drives the system settings page without Windows: the window, registry, hot keys and prompts are
 * in-memory fakes, while the settings are files in a temporary folder. PageFixture writes those
 * files, registers the bar's old hot key and opens the page; a test then alters controls or fakes,
 * calls OnApply or OnCommand, and reads back files, registrations and message boxes. An apply has
 * two kinds of failure. A refused hot key makes OnApply return false with nothing written, whereas
 * a registry failure adds a warning box and the apply goes on to the restart notice.
 */
#include "orvane/settings/sys_set.h"

#include <gtest/gtest.h>

#include "fake_services.h"
#include "fake_window.h"
#include "orvane/settings/set_sheet.h"
#include "orvane/settings/settings_ids.h"
#include "temp_dir.h"
#include "ui/notifications.h"

namespace {

using svc::RegistryRoot;

// 583 is 0x0247: the low byte 0x47 is 'G' and the high byte 2 is Ctrl, the same key PageFixture
// registers for the bar. notice starts as true so that a save, which writes false, shows up in the
// file. The NOTE and COMU sections must come through a save unchanged.
const char* const kSets =
    "[SYS]\r\nhotkey=583\r\ntmpdir=D:\\temp\\\r\nautorun=true\r\nshowtip=false\r\nnotice=true\r\n"
    "[NOTE]\r\nmaxid=4\r\n[COMU]\r\nmaxid=0\r\n";
// Three libraries out of alphabetical order; "use=00" reads as 0 and is written back as "0".
const char* const kLibraries =
    "count=3\r\nuse=00\r\nname0=工作\r\npath0=datumlib\\work\r\nname1=Bücher\r\npath1=datumlib\\b\r\n"
    "name2=阅读\r\npath2=datumlib\\read\r\nname3=\r\npath3=\r\n";
const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run\\";
const char* const kRestart = "你需要重新启动 Orvane 才能使你的更改生效.";
const char* const kHotKeyRefused = "注册系统热键失败，请选择其他热键！";

// Takes the sheet's place and counts the page's reports of a change, whichever control caused
// them.
class RecordingSite : public ui::SheetSite {
 public:
  int changes = 0;
  void PageChanged(ui::PropertyPage&) override { ++changes; }
};

// The page on an in-memory window, for a bar that holds Ctrl+G as it does after its start. A null
// file text leaves that file missing.
struct PageFixture {
  TempDir dir;
  FakeServices s;
  FakeWindow bar;
  FakeWindow w;
  RecordingSite site;
  // Declared last because members are built in order of declaration: the page needs s and bar to
  // exist. It is also destroyed first, before the window and site it is attached to.
  CSysSet page{s.services, bar.Native()};

  // The files must be written before OnInitDialog, which fills the controls from them. A test that
  // needs other contents passes them here; changing the files afterwards would not change what the
  // controls show.
  explicit PageFixture(const char* sets = kSets, const char* libraries = kLibraries) {
    if (sets) dir.Write("set/sets.conf", sets);
    if (libraries) dir.Write("set/datumlib.lst", libraries);
    // The key and modifier match hotkey=583 in kSets, so an apply that leaves the control alone
    // has no key to exchange.
    s.hotKeys.Register(bar.Native(), 43690, svc::kModControl, 'G');
    page.Attach(&w);
    // Attached before OnInitDialog so that a change reported while the controls are being filled
    // would be counted.
    page.AttachSite(&site);
    page.OnInitDialog();
  }
  // Null when that root holds no autostart value, so tests check the pointer before they compare
  // the command.
  const std::string* RunValue(RegistryRoot root) const {
    return s.registry.Find(root, kRunKey, "VOSK.Orvane.Run");
  }
  // The program quoted, for a folder with blanks; the folder after it is the program's whole
  // command line.
  std::string AutostartCommand() const { return "\"" + dir.Path() + "\\Orvane.exe\" " + dir.Path(); }
};

TEST(SystemPage, ShowsTheStoredValues) {
  PageFixture f;
  EXPECT_EQ(f.w[IDC_SET_HOTKEY].hotKey, 583);
  EXPECT_EQ(f.w[IDC_SET_TEMP_FOLDER].text, "D:\\temp\\");
  EXPECT_TRUE(f.w[IDC_SET_AUTORUN].checked);
  EXPECT_FALSE(f.w[IDC_SET_SHOW_TIPS].checked);
  EXPECT_EQ(f.w[IDC_SET_LIBRARY].items, (std::vector<std::string>{"工作", "Bücher", "阅读"}))
      << "in file order";
  // The selection is an index in file order. In a sorted list item 0 would be Bücher, and use=0
  // would point at the wrong library.
  EXPECT_EQ(f.w[IDC_SET_LIBRARY].selection, 0);
  EXPECT_EQ(f.site.changes, 0) << "filling the controls is no change of the user's";
}

// An empty value, a missing line, a capital F and a trailing blank all read as true. The
// showtip=False line repeats the capital F case for the second box.
TEST(SystemPage, ABooleanIsFalseOnlyWhenItSaysExactlyFalse) {
  const struct {
    const char* line;
    bool checked;
  } cases[] = {{"autorun=false\r\n", false}, {"autorun=true\r\n", true},   {"autorun=False\r\n", true},
               {"autorun=\r\n", true},       {"autorun=false \r\n", true}, {"", true}};
  for (const auto& c : cases) {
    // The joined string is a temporary that lives until this declaration ends, which is long
    // enough because the constructor writes it to the file.
    PageFixture f((std::string("[SYS]\r\n") + c.line + "showtip=False\r\n").c_str());
    EXPECT_EQ(f.w[IDC_SET_AUTORUN].checked, c.checked) << c.line;
    EXPECT_TRUE(f.w[IDC_SET_SHOW_TIPS].checked) << c.line;
  }
}

// The list ends at the first missing name, whatever count says. In the last case name1 is absent,
// so C is not listed although name2 exists, and use=2 then lies outside the single item A, which
// gives selection -1. A count or hot key that is not a number reads as none.
TEST(SystemPage, UnreadableFilesShowEmptyControlsNeverTheMissingKeyMarker) {
  const struct {
    const char* sets;
    const char* libraries;
    std::vector<std::string> names;
    int selection;
  } cases[] = {
      {nullptr, nullptr, {}, -1},
      {"[SYS]\r\nhotkey=Ctrl+G\r\n", "count=many\r\nuse=0\r\nname0=A\r\n", {}, -1},
      {"[SYS]\r\n", "count=3\r\nuse=1\r\nname0=A\r\npath0=a\r\nname1=B\r\npath1=b\r\n", {"A", "B"}, 1},
      {"[SYS]\r\nhotkey=\r\n", "count=3\r\nuse=2\r\nname0=A\r\nname2=C\r\n", {"A"}, -1},
  };
  for (const auto& c : cases) {
    PageFixture f(c.sets, c.libraries);
    EXPECT_EQ(f.w[IDC_SET_HOTKEY].hotKey, 0) << (c.sets ? c.sets : "no file");
    EXPECT_EQ(f.w[IDC_SET_LIBRARY].items, c.names) << (c.libraries ? c.libraries : "no file");
    EXPECT_EQ(f.w[IDC_SET_LIBRARY].selection, c.selection);
  }
}

TEST(SystemPage, OkWithoutAChangeRewritesEverythingAndAsksForARestart) {
  PageFixture f;
  EXPECT_TRUE(f.page.OnApply());
  EXPECT_EQ(f.dir.Read("set/sets.conf"),
            "[SYS]\r\nhotkey=583\r\ntmpdir=D:\\temp\\\r\nautorun=true\r\nshowtip=false\r\nnotice=false\r\n"
            "[NOTE]\r\nmaxid=4\r\n[COMU]\r\nmaxid=0\r\n")
      << "notice has no box and is saved false";
  // The first 16 characters are exactly the count and use lines: 7 + 2 for "count=3" and its line
  // break, 5 + 2 for "use=0" and its own.
  EXPECT_EQ(f.dir.Read("set/datumlib.lst").substr(0, 16), "count=3\r\nuse=0\r\n");
  ASSERT_NE(f.RunValue(RegistryRoot::kLocalMachine), nullptr);
  EXPECT_EQ(*f.RunValue(RegistryRoot::kLocalMachine), f.AutostartCommand());
  EXPECT_EQ(f.RunValue(RegistryRoot::kCurrentUser), nullptr);
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].text, kRestart);
  EXPECT_EQ(f.s.prompts.boxes[0].caption, "INFO");
  EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconInformation);
  EXPECT_EQ(f.s.prompts.boxes[0].owner, f.w.Native());
  ASSERT_EQ(f.s.hotKeys.registered.size(), 1u) << "an unchanged hot key is left registered";
}

TEST(SystemPage, AppliesTheControlsValues) {
  PageFixture f;
  f.w[IDC_SET_AUTORUN].checked = false;
  f.w[IDC_SET_SHOW_TIPS].checked = true;
  f.w[IDC_SET_TEMP_FOLDER].text = "E:\\缓存\\";
  // Item 1 is Bücher, name1 in the file, so the index can be saved as use without translation.
  f.w.SetListSelection(IDC_SET_LIBRARY, 1);
  EXPECT_TRUE(f.page.OnApply());
  EXPECT_EQ(f.dir.Read("set/sets.conf"),
            "[SYS]\r\nhotkey=583\r\ntmpdir=E:\\缓存\\\r\nautorun=false\r\nshowtip=true\r\nnotice=false\r\n"
            "[NOTE]\r\nmaxid=4\r\n[COMU]\r\nmaxid=0\r\n");
  EXPECT_EQ(f.dir.Read("set/datumlib.lst").substr(0, 16), "count=3\r\nuse=1\r\n") << "the second library";
  EXPECT_EQ(f.RunValue(RegistryRoot::kLocalMachine), nullptr) << "autorun off writes no command";
}

// With no item there is no selection to save. Writing one anyway would replace use=4 with an index
// the user never chose, so the file must stay the same to the byte.
TEST(SystemPage, AnEmptyLibraryListLeavesUseAlone) {
  const char* const list = "count=0\r\nuse=4\r\nname0=\r\npath0=\r\n";
  PageFixture f(kSets, list);
  EXPECT_TRUE(f.page.OnApply());
  EXPECT_EQ(f.dir.Read("set/datumlib.lst"), list);
  EXPECT_EQ(f.s.prompts.boxes.size(), 1u);
}

TEST(SystemPage, ANewHotKeyIsTheBarsAtOnce) {
  PageFixture f;
  // The high byte 6 is Ctrl (2) plus Alt (4), the low byte 0x47 is 'G'. The file stores the whole
  // number in decimal, 1607, while the registration gets modifiers and key apart.
  f.w[IDC_SET_HOTKEY].hotKey = 0x0647;  // Ctrl+Alt+G
  EXPECT_TRUE(f.page.OnApply());
  ASSERT_EQ(f.s.hotKeys.registered.size(), 1u) << "the old key is released";
  EXPECT_EQ(f.s.hotKeys.registered[0].window, f.bar.Native());
  EXPECT_EQ(f.s.hotKeys.registered[0].id, 43690);
  EXPECT_EQ(f.s.hotKeys.registered[0].modifiers, svc::kModControl | svc::kModAlt);
  EXPECT_EQ(f.s.hotKeys.registered[0].virtualKey, 'G');
  EXPECT_EQ(f.page.m_lHotKey, 0x0647);
  EXPECT_NE(f.dir.Read("set/sets.conf").find("hotkey=1607\r\n"), std::string::npos);

  f.w[IDC_SET_HOTKEY].hotKey = 0;  // the user cleared the control
  EXPECT_TRUE(f.page.OnApply());
  EXPECT_TRUE(f.s.hotKeys.registered.empty()) << "0 is no hot key and is not registered";
  EXPECT_NE(f.dir.Read("set/sets.conf").find("hotkey=0\r\n"), std::string::npos);
}

// A refused key must not become the page's value: a second OK would then save a key that never
// worked. The old key stays, for the page and the bar, and each OK tries the new one again.
TEST(SystemPage, ARefusedHotKeyKeepsTheOldOneAndIsTriedAgain) {
  // The control keeps 0x0451 and the page keeps 583 after the refusal, so the second OK again sees
  // a difference and tries again.
  PageFixture f;
  f.s.hotKeys.taken.push_back({svc::kModAlt, 'Q'});
  f.w[IDC_SET_HOTKEY].hotKey = 0x0451;  // Alt+Q, held by another program
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Emptied so that the count of one box below holds for this attempt alone.
    f.s.prompts.boxes.clear();
    EXPECT_FALSE(f.page.OnApply()) << "the sheet stays open, attempt " << attempt;
    ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
    EXPECT_EQ(f.s.prompts.boxes[0].text, std::string(kHotKeyRefused) + "\n\nAlt + Q");
    EXPECT_EQ(f.page.m_lHotKey, 583);
    ASSERT_EQ(f.s.hotKeys.registered.size(), 1u) << "the bar keeps its old key";
    EXPECT_EQ(f.s.hotKeys.registered[0].virtualKey, 'G');
    // The whole file is compared: the hot key has to be settled before any setting is saved, or a
    // refused apply would leave half of them changed.
    EXPECT_EQ(f.dir.Read("set/sets.conf"), kSets) << "nothing is written";
    EXPECT_EQ(f.RunValue(RegistryRoot::kLocalMachine), nullptr);
  }
  // The other program lets go of Alt+Q. The control is not touched again, so this OK succeeds with
  // the value refused before, 0x0451, saved as 1105.
  f.s.hotKeys.taken.clear();
  EXPECT_TRUE(f.page.OnApply());
  EXPECT_EQ(f.s.hotKeys.registered[0].virtualKey, 'Q');
  EXPECT_NE(f.dir.Read("set/sets.conf").find("hotkey=1105\r\n"), std::string::npos);
}

// The refusal says so when the key is one of Jotline's, which the user set in Jotline's settings.
TEST(SystemPage, ARefusedHotKeyThatIsJotlinesSaysSo) {
  // 1105 is 0x0451, Alt+Q, in the section of either Jotline key, and the note names which of the
  // two it is. 1106 is 0x0452, Alt+R, a different key, so the refusal carries no note.
  const struct {
    const char* jotline;
    std::string note;
  } cases[] = {
      {"[KEY]\r\nhotkey=1105\r\n[P]\r\nhotkey=0\r\n", " 已是 Jotline 隐藏窗口的快捷键。"},
      {"[KEY]\r\nhotkey=0\r\n[P]\r\nhotkey=1105\r\n", " 已是 Jotline 隐藏输入的快捷键。"},
      {"[KEY]\r\nhotkey=1106\r\n[P]\r\nhotkey=0\r\n", ""},
  };
  for (const auto& c : cases) {
    PageFixture f;
    // Written after the page was opened, so the note depends on Jotline's file being read at the
    // apply and not when the controls are filled.
    f.dir.Write("tools/jotline/orvane.jotline.conf", c.jotline);
    f.s.hotKeys.taken.push_back({svc::kModAlt, 'Q'});
    f.w[IDC_SET_HOTKEY].hotKey = 0x0451;  // Alt+Q
    EXPECT_FALSE(f.page.OnApply());
    ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
    EXPECT_EQ(f.s.prompts.boxes[0].text, std::string(kHotKeyRefused) + "\n\nAlt + Q" + c.note);
  }
}

// Switched off, the value goes from both Run keys: an empty command would still be listed among
// the programs that start with Windows. Switched on, the other key's value goes, so that the
// program is not started twice.
TEST(SystemPage, AutostartOffRemovesTheValueFromBothRunKeys) {
  // In the second case the machine's value cannot be deleted, yet the user's must still go: one
  // failure does not stop the other removal.
  const struct {
    bool on;
    std::set<RegistryRoot> readOnly;
    bool machine, user;   // the value is there after the apply
    const char* message;  // null: no complaint
  } cases[] = {
      {false, {}, false, false, nullptr},
      {false, {RegistryRoot::kLocalMachine}, true, false, "删除注册表值失败！"},
      {true, {}, true, false, nullptr},
  };
  for (const auto& c : cases) {
    PageFixture f;
    for (RegistryRoot root : {RegistryRoot::kLocalMachine, RegistryRoot::kCurrentUser})
      f.s.registry.WriteString(root, kRunKey, "VOSK.Orvane.Run", "old command");
    // Set once both old values are stored, since a read-only root refuses changes.
    f.s.registry.readOnly = c.readOnly;
    f.w[IDC_SET_AUTORUN].checked = c.on;
    EXPECT_TRUE(f.page.OnApply());
    EXPECT_EQ(f.RunValue(RegistryRoot::kLocalMachine) != nullptr, c.machine) << c.on;
    EXPECT_EQ(f.RunValue(RegistryRoot::kCurrentUser) != nullptr, c.user) << c.on;
    // The restart notice accounts for one box; a complaint comes before it as box 0.
    ASSERT_EQ(f.s.prompts.boxes.size(), c.message ? 2u : 1u) << c.on;
    if (c.message) {
      EXPECT_EQ(f.s.prompts.boxes[0].text, c.message);
      EXPECT_EQ(f.s.prompts.boxes[0].caption, "failed");
    }
  }
}

// Without administrator rights the machine's Run key is refused on every OK.
TEST(SystemPage, AutostartFallsBackToTheUsersRunKeyAndComplainsOnlyWhenBothFail) {
  // A refused root fails when its key is opened or created, a read-only one when the value is
  // written. The machine's key is tried first and its failure stays silent if the user's key
  // works. When both fail there is one complaint, about the step that failed on the user's key: in
  // the last case the machine's key is refused, but the message is the one for writing.
  const struct {
    std::set<RegistryRoot> refused, readOnly;
    bool inUserKey;
    const char* message;  // null: no complaint
  } cases[] = {
      {{RegistryRoot::kLocalMachine}, {}, true, nullptr},
      {{}, {RegistryRoot::kLocalMachine}, true, nullptr},
      {{RegistryRoot::kLocalMachine, RegistryRoot::kCurrentUser}, {}, false, "建立注册表项失败！"},
      {{RegistryRoot::kLocalMachine}, {RegistryRoot::kCurrentUser}, false, "写入注册表值失败！"},
  };
  for (const auto& c : cases) {
    PageFixture f;
    f.s.registry.refused = c.refused;
    f.s.registry.readOnly = c.readOnly;
    EXPECT_TRUE(f.page.OnApply()) << "a registry failure does not stop the apply";
    const std::string* user = f.RunValue(RegistryRoot::kCurrentUser);
    EXPECT_EQ(user != nullptr, c.inUserKey);
    if (user) {
      EXPECT_EQ(*user, f.AutostartCommand());
    }
    ASSERT_EQ(f.s.prompts.boxes.size(), c.message ? 2u : 1u);
    if (c.message) {
      EXPECT_EQ(f.s.prompts.boxes[0].text, c.message);
      EXPECT_EQ(f.s.prompts.boxes[0].caption, "failed");
      EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconWarning);
      EXPECT_EQ(f.s.prompts.boxes[0].owner, nullptr);
    }
    EXPECT_EQ(f.s.prompts.boxes.back().text, kRestart) << "the rest of the apply goes on";
    EXPECT_NE(f.dir.Read("set/sets.conf").find("notice=false"), std::string::npos);
  }
}

TEST(SystemPage, BrowsedFolderEndsWithOneBackslash) {
  const struct {
    const char* chosen;
    const char* shown;
  } cases[] = {
      {"D:\\", "D:\\"},
      {"D:\\tmp", "D:\\tmp\\"},
      {"D:\\tmp\\", "D:\\tmp\\"},
      {"D:\\\x81\x5C", "D:\\\x81\x5C\\"},  // its last character's second byte is the backslash's
  };
  // In the last case a test of the final byte alone would find 0x5C and add nothing, leaving the
  // path without its separator. The check has to go by whole double-byte characters.
  for (const auto& c : cases) {
    PageFixture f;
    f.s.prompts.folders.push_back({true, c.chosen});
    f.page.OnCommand(IDC_SET_BROWSE, 0);
    EXPECT_EQ(f.w[IDC_SET_TEMP_FOLDER].text, c.shown);
    EXPECT_EQ(f.s.prompts.folderTitles, std::vector<std::string>{"请选择一个选择文件夹"});
  }
  // No folder is queued, so the prompt answers as if cancelled, and the stored folder must stay in
  // the control.
  PageFixture cancelled;
  cancelled.page.OnCommand(IDC_SET_BROWSE, 0);
  EXPECT_EQ(cancelled.w[IDC_SET_TEMP_FOLDER].text, "D:\\temp\\");
}

TEST(SystemPage, ChangesEnableApply) {
  using ui::kClicked;
  using ui::kSelectionChanged;
  constexpr int kTextChanged = ui::kEditChanged, kFocus = ui::kEditFocused;
  // A notification counts only when the code fits its control: a text change from the temporary
  // folder's box does, the same code from the library list does not, nor does the box merely
  // getting the focus.
  const struct {
    int id, code;
    bool changes;
  } cases[] = {
      {IDC_SET_AUTORUN, kClicked, true},         {IDC_SET_SHOW_TIPS, kClicked, true},
      {IDC_SET_TEMP_FOLDER, kTextChanged, true}, {IDC_SET_LIBRARY, kSelectionChanged, true},
      {IDC_SET_TEMP_FOLDER, kFocus, false},      {IDC_SET_LIBRARY, kTextChanged, false},
      {IDC_SET_HOTKEY, kClicked, false},
  };
  for (const auto& c : cases) {
    // A new page for each case, so the count starts at 0 and shows this one notification.
    PageFixture f;
    f.page.OnCommand(c.id, c.code);
    EXPECT_EQ(f.site.changes, c.changes ? 1 : 0) << c.id << " " << c.code;
  }
}

TEST(SettingsSheet, HoldsTheSystemPage) {
  FakeServices s;
  CSet sheet(s.services, nullptr);
  EXPECT_EQ(sheet.Caption(), "Orvane 设置");
  EXPECT_EQ(sheet.StartPage(), 0);
  ASSERT_EQ(sheet.Pages().size(), 1u);
  // Addresses are compared: the list must hold the very page that SystemPage() returns, not a
  // second one.
  EXPECT_EQ(sheet.Pages()[0], &sheet.SystemPage());
  EXPECT_EQ(sheet.Pages()[0]->TemplateId(), IDD_SYSTEM_PAGE);
}

}  // namespace

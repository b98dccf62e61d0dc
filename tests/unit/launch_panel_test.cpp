// The quick launch panel with its properties dialog and icon picker, on in-memory windows and
// real list files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/files.h"
#include "orvane/launch/icon_sel.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/launch/run_info.h"
#include "orvane/launch/run_wnd.h"
#include "shell_fixture.h"

namespace {

// The index is the category number, 0 for general to 3 for net. Hot key ids are given out in this
// order as well, so moving an entry changes the ids the tests expect.
const char* const kFiles[kLaunchCategories] = {"set/fastrun_coll.lst", "set/fastrun_study.lst",
                                                "set/fastrun_fun.lst", "set/fastrun_net.lst"};
// The low byte is the virtual key; the high byte holds the modifier bits of a Windows hot key
// control: 1 Shift, 2 Ctrl, 4 Alt. So 0x0247 is Ctrl with 0x47, the letter G, and 0x0374 is Ctrl
// and Shift (2 + 1) with 0x74, F5. RegisterHotKey numbers the modifiers differently (Alt 1, Shift
// 4), so registered keys are compared with the svc constants, not with this byte.
constexpr long kCtrlG = 0x0247, kAltA = 0x0441, kCtrlShiftF5 = 0x0374;

// Every path is derived from the name, so a test can tell from a path which item was started or
// drawn: "b" gives C:\apps\b.exe, which is its icon file too, and the folder C:\work\b\. The key
// and its text are independent arguments; a caller that passes a hotkey has to pass the matching
// keydes, since the list shows the text.
RunItem Item(const std::string& name, long hotkey = 0, const std::string& keydes = "") {
  RunItem item;
  item.name = name;
  item.path = "C:\\apps\\" + name + ".exe";
  item.icon = item.path;
  item.workdir = "C:\\work\\" + name + "\\";
  item.hotkey = hotkey;
  item.keydes = keydes;
  return item;
}

// The panel in a program folder whose four list files hold the given items.
struct LaunchFixture {
  // The order of the members matters: s refers into bar, and panel is built from both, so bar must
  // be constructed first and destroyed last.
  BarFixture bar{std::vector<PanelKind>{}};
  FakeServices& s = bar.s;
  FakeWindow w;
  FakeRunner runner;
  CRunWnd panel{s.services, *bar.bar};

  // Writes one list file for each category passed, so a test that passes fewer than four leaves
  // the other files missing, and one that passes an empty list gets a file without items. More
  // than four would run past kFiles.
  explicit LaunchFixture(const std::vector<std::vector<RunItem>>& categories = {}) {
    for (size_t c = 0; c < categories.size(); ++c) {
      bar.dir.Write(kFiles[c], LaunchListText(categories[c]));
      // One icon in the item's icon file makes its image "<path>#0"; without this entry the item
      // falls back to the default bitmap.
      for (const RunItem& item : categories[c]) s.controls.iconCounts[item.icon] = 1;
    }
    s.controls.runner = &runner;
  }
  // Kept apart from the constructor because loading and hot key registration happen here. Whatever
  // must influence them, such as a taken key, a missing icon or the window's DPI, has to be set
  // before this call.
  void Init() {
    panel.Attach(&w);
    panel.OnInitDialog();
  }
  FakeListView& List() { return s.controls.List(w, IDC_LAUNCH_LIST); }
  // Parses the file afresh with the program's own reader, so it shows what was really saved and
  // not what the panel holds in memory.
  std::vector<RunItem> OnDisk(int category) {
    std::vector<RunItem> items;
    ReadLaunchList(LaunchListPath(category), items);
    return items;
  }
  // The mark stands for the row under the mouse, and -1 for an empty place. It decides which
  // context menu pops up: 0 beside the items, 1 on an item. The commands that follow act on the
  // marked row.
  void RightClickOn(int item) {
    List().mark = item;
    panel.OnNotify(IDC_LAUNCH_LIST, ui::kNotifyRightClick);
  }
  // Opens the properties of `item`, lets `script` act on the dialog, and returns how it ended.
  int Properties(int item, const FakeRunner::Script& script) {
    // The script has to be queued before the command, because the dialog runs to its end inside
    // OnCommand.
    runner.scripts.push_back(script);
    RightClickOn(item);
    panel.OnCommand(ID_LAUNCH_PROPERTIES, 0);
    return static_cast<int>(runner.ran.size());
  }
  // Gives the ids in order of registration, not sorted, so a key that is registered again moves to
  // the end. The window filter drops the bar's own hot key, which sits at index 0 of the shared
  // list; that is why tests reading `registered` directly find the panel's first key at index 1.
  std::vector<int> HotKeyIds() const {
    std::vector<int> ids;
    for (const auto& r : s.hotKeys.registered)
      if (r.window == w.Native()) ids.push_back(r.id);
    return ids;
  }
};

TEST(LaunchPanel, StartShowsGeneralWithItsIconsAndHotKeysNumberedAcrossCategories) {
  LaunchFixture f({{Item("a"), Item("b", kCtrlG, "Ctrl + G")}, {}, {Item("c", kAltA, "Alt + A")}, {}});
  // The constructor gave every item an icon, so it is taken away here, before Init loads the
  // images.
  f.s.controls.iconCounts.erase("C:\\apps\\a.exe");  // yields no icon
  f.Init();
  FakeListView& list = f.List();
  ASSERT_EQ(list.ItemCount(), 2);
  EXPECT_EQ(list.ImageOf(0), "bitmap 174");
  EXPECT_EQ(list.ImageOf(1), "C:\\apps\\b.exe#0");  // still image 2 for item 1
  EXPECT_EQ(list.ItemText(0, 1), "无");
  EXPECT_EQ(list.ItemText(1, 1), "Ctrl + G");
  EXPECT_EQ(list.ItemText(1, 2), "C:\\apps\\b.exe");
  EXPECT_EQ(list.ItemText(1, 3), "C:\\work\\b\\");
  // Numbering starts at 20480 and skips items without a key: "a" takes no id, "b" gets 20480 and
  // "c", two categories further on, 20481. Keys of categories that are not shown are registered
  // too.
  EXPECT_EQ(f.HotKeyIds(), (std::vector<int>{20480, 20481}));
  EXPECT_EQ(f.s.hotKeys.registered[1].modifiers, unsigned(svc::kModControl));
  EXPECT_EQ(f.s.hotKeys.registered[2].modifiers, unsigned(svc::kModAlt));
  EXPECT_EQ(f.w.controls[IDC_LAUNCH_GENERAL].bitmap, IDB_LAUNCH_GENERAL_DOWN);
  EXPECT_EQ(f.w.controls[IDC_LAUNCH_STUDY].bitmap, IDB_LAUNCH_STUDY);
  // In milliseconds, so the list files are saved every ten minutes.
  EXPECT_EQ(f.w.timers[TIMER_ID_LAUNCH_SAVE], 600000u);
}

TEST(LaunchPanel, ATakenHotKeyIsNamedAndLoadingGoesOn) {
  LaunchFixture f({{Item("a", kCtrlShiftF5, "Ctrl + Shift + F5"), Item("b", kCtrlG, "Ctrl + G")}});
  // Has to be in place before Init, since the refusal under test happens while the lists are
  // loaded. The values are kCtrlShiftF5 taken apart into modifiers and key.
  f.s.hotKeys.taken.push_back({svc::kModControl | svc::kModShift, 0x74});
  f.Init();
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].text, "注册系统热键失败，请选择其他热键！\n\nCtrl + Shift + F5");
  EXPECT_EQ(f.HotKeyIds(), std::vector<int>{20481});  // the refused one keeps its id 20480
}

TEST(LaunchPanel, AClickOrAHotKeyStartsTheItemInItsWorkingFolder) {
  LaunchFixture f({{Item("a"), Item("b")}, {}, {Item("c", kAltA, "Alt + A")}});
  f.Init();
  f.panel.OnNotify(IDC_LAUNCH_LIST, ui::kNotifyClick);  // on an empty place: no mark
  EXPECT_TRUE(f.s.shell.calls.empty());
  f.List().mark = 1;
  f.panel.OnNotify(IDC_LAUNCH_LIST, ui::kNotifyClick);
  f.w.Show(false);  // the hot key works with the panel hidden, for another category
  // Neither "a" nor "b" has a key, so the first id belongs to "c" in category 2 although category
  // 0 is the one shown.
  f.panel.OnHotKey(20480);
  f.panel.OnHotKey(43690);  // the bar's: not an item's
  ASSERT_EQ(f.s.shell.calls.size(), 2u);
  EXPECT_EQ(f.s.shell.calls[0].file, "C:\\apps\\b.exe");
  EXPECT_EQ(f.s.shell.calls[0].directory, "C:\\work\\b\\");
  EXPECT_EQ(f.s.shell.calls[0].verb, "");
  EXPECT_TRUE(f.s.shell.calls[0].showNormal);
  EXPECT_EQ(f.s.shell.calls[1].file, "C:\\apps\\c.exe");
  EXPECT_EQ(f.s.shell.calls[1].directory, "C:\\work\\c\\");
  // A click that starts an item also takes the mark away, so a later click on an empty place does
  // not start the same item again.
  EXPECT_EQ(f.List().mark, -1);
}

TEST(LaunchPanel, CategoryButtonsSwitchTheListAndTheirImages) {
  LaunchFixture f({{Item("a")}, {}, {Item("c"), Item("d")}});
  f.Init();
  f.panel.OnCommand(IDC_LAUNCH_FUN, 1);  // a double click's second notification does nothing
  EXPECT_EQ(f.List().ItemCount(), 1);
  f.panel.OnCommand(IDC_LAUNCH_FUN, 0);
  EXPECT_EQ(f.List().ItemCount(), 2);
  EXPECT_EQ(f.List().ImageOf(1), "C:\\apps\\d.exe#0");
  EXPECT_EQ(f.w.controls[IDC_LAUNCH_FUN].bitmap, IDB_LAUNCH_FUN_DOWN);
  // The button of the category left behind must get its normal image back, otherwise two buttons
  // would look pressed.
  EXPECT_EQ(f.w.controls[IDC_LAUNCH_GENERAL].bitmap, IDB_LAUNCH_GENERAL);
  EXPECT_EQ(f.panel.CurrentCategory(), 2);
}

TEST(LaunchPanel, AddTakesTheChosenProgramWritesTheFileAndKeepsTheCurrentDirectory) {
  LaunchFixture f({{Item("a")}, {}, {}, {}});
  f.Init();
  const std::string folder = files::CurrentDirectory();
  files::CreateFolder("elsewhere");
  // A file dialog may change the process's current directory. The list files are found by relative
  // paths, so without a restore the new item would be written under "elsewhere" instead of the
  // program folder.
  f.s.prompts.whileChoosing = [] { files::ChangeDirectory("elsewhere"); };
  // Answers are used up in order: the first Add is cancelled, the second picks the file.
  f.s.prompts.openFiles = {{false, ""}, {true, "C:\\windows\\记事本.v2.exe"}};
  f.s.controls.iconCounts["C:\\windows\\记事本.v2.exe"] = 3;
  f.RightClickOn(-1);
  EXPECT_EQ(f.w.menus.back().how.popup, 0);
  f.panel.OnCommand(ID_LAUNCH_ADD, 0);  // cancelled
  EXPECT_EQ(files::CurrentDirectory(), folder);
  EXPECT_EQ(f.OnDisk(0).size(), 1u);
  f.panel.OnCommand(ID_LAUNCH_ADD, 0);
  EXPECT_EQ(files::CurrentDirectory(), folder);
  ASSERT_EQ(f.List().ItemCount(), 2);
  // Only the last extension is cut from the file name, so the dot in "记事本.v2.exe" before "v2"
  // survives.
  EXPECT_EQ(f.List().ItemText(1, 0), "记事本.v2");
  EXPECT_EQ(f.List().ImageOf(1), "C:\\windows\\记事本.v2.exe#0");
  const std::vector<RunItem> disk = f.OnDisk(0);  // on disk at once, not only at the timer
  ASSERT_EQ(disk.size(), 2u);
  EXPECT_EQ(disk[1].name, "记事本.v2");
  EXPECT_EQ(disk[1].path, "C:\\windows\\记事本.v2.exe");
  EXPECT_EQ(disk[1].icon, "C:\\windows\\记事本.v2.exe");
  EXPECT_EQ(disk[1].workdir, "");
  EXPECT_EQ(disk[1].hotkey, 0);
}

TEST(LaunchPanel, AFiftyFirstItemIsRefused) {
  // Fifty is the limit for one category, so the list is exactly full and the next Add is the first
  // one too many.
  LaunchFixture f({std::vector<RunItem>(50, Item("a"))});
  f.Init();
  f.s.prompts.openFiles = {{true, "C:\\x.exe"}};
  f.panel.OnCommand(ID_LAUNCH_ADD, 0);
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].text, "这一类已经有 50 个程序了,不能再添加。请先删除不用的项,或放到其他类里。");
  EXPECT_EQ(f.List().ItemCount(), 50);
  EXPECT_EQ(f.s.prompts.openFiles.size(), 1u);  // the dialog was not even shown
}

TEST(LaunchPanel, AddingToAMissingListFileCreatesItAndAnUnwritableOneIsReportedOnce) {
  LaunchFixture f;
  files::CreateFolder("set");
  // A file cannot be opened for writing where a folder of that name exists, which makes every save
  // of category 1 fail while category 0 still works.
  files::CreateFolder("set\\fastrun_study.lst");  // a folder where the file should be
  f.Init();
  f.s.prompts.openFiles = {{true, "C:\\a.exe"}, {true, "C:\\b.exe"}, {true, "C:\\c.exe"}};
  f.panel.OnCommand(ID_LAUNCH_ADD, 0);
  EXPECT_EQ(f.OnDisk(0).size(), 1u);
  EXPECT_TRUE(f.s.prompts.boxes.empty());
  f.panel.OnCommand(IDC_LAUNCH_STUDY, 0);
  f.panel.OnCommand(ID_LAUNCH_ADD, 0);
  f.panel.OnCommand(ID_LAUNCH_ADD, 0);
  // Both adds to the study category failed to save, yet there is one message: the panel remembers
  // that it has reported the file. The timer and the exit below try again and must stay silent as
  // well, or the user would get a box every ten minutes.
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_NE(f.s.prompts.boxes[0].text.find("set\\fastrun_study.lst"), std::string::npos);
  f.panel.OnTimer(TIMER_ID_LAUNCH_SAVE);
  f.panel.CloseForExit();
  EXPECT_EQ(f.s.prompts.boxes.size(), 1u);
}

TEST(LaunchPanel, DeleteMovesItemsImagesAndHotKeysUp) {
  LaunchFixture f({{Item("a", kCtrlG, "Ctrl + G"), Item("b", kAltA, "Alt + A"), Item("c")}});
  f.Init();
  f.RightClickOn(0);
  EXPECT_EQ(f.w.menus.back().how.popup, 1);
  // Answering No must leave both the item and its mark alone, because the second delete below
  // relies on that mark.
  f.s.prompts.answers = {svc::kIdNo};
  f.panel.OnCommand(ID_LAUNCH_DELETE, 0);
  EXPECT_EQ(f.List().ItemCount(), 3);
  f.s.prompts.answers = {svc::kIdYes};
  f.panel.OnCommand(ID_LAUNCH_DELETE, 0);  // the mark stayed after No
  EXPECT_EQ(f.s.prompts.boxes.back().text, "你确实要删除该项吗?");
  EXPECT_EQ(f.s.prompts.boxes.back().caption, "确认删除");
  ASSERT_EQ(f.List().ItemCount(), 2);
  EXPECT_EQ(f.List().ItemText(0, 0), "b");
  EXPECT_EQ(f.List().ImageOf(0), "C:\\apps\\b.exe#0");
  EXPECT_EQ(f.List().ImageOf(1), "C:\\apps\\c.exe#0");
  // Deleting "a" releases 20480. The key of "b" keeps the id 20481 although "b" is now the first
  // row, so ids must be looked up on the item and not computed from its position.
  EXPECT_EQ(f.HotKeyIds(), std::vector<int>{20481});
  f.panel.OnHotKey(20481);
  // The id of the deleted item may still arrive; it must start nothing, not whatever now stands in
  // row 0.
  f.panel.OnHotKey(20480);
  ASSERT_EQ(f.s.shell.calls.size(), 1u);
  EXPECT_EQ(f.s.shell.calls[0].file, "C:\\apps\\b.exe");
  const std::vector<RunItem> disk = f.OnDisk(0);
  ASSERT_EQ(disk.size(), 2u);
  EXPECT_EQ(disk[0].name, "b");
  EXPECT_EQ(disk[0].hotkey, kAltA);
}

// "确  定" is the dialog's default button, the one Enter presses: it keeps what was typed as
// "修  改" does, the list file included.
TEST(LaunchPanel, PropertiesKeepTheEditsOnOkAndOnModify) {
  for (int button : {static_cast<int>(ui::kResultOk), IDC_RUN_INFO_MODIFY}) {
    LaunchFixture f({{Item("a"), Item("b")}});
    f.Init();
    // Stays -1 if the script never runs, so a dialog that failed to open cannot pass for one that
    // ended.
    int result = -1;
    f.Properties(1, [&](ui::Dialog& d, FakeWindow& w) {
      EXPECT_EQ(w.controls[IDC_RUN_INFO_NAME].text, "b");
      w.controls[IDC_RUN_INFO_NAME].text = "renamed";
      w.controls[IDC_RUN_INFO_INFO].text = "one\r\ntwo";
      w.controls[IDC_RUN_INFO_HOTKEY].hotKey = kAltA;
      d.OnCommand(button, 0);
      result = w.endResult;
      return w.endResult;
    });
    EXPECT_EQ(result, ui::kResultOk) << button;
    EXPECT_EQ(f.List().ItemText(1, 0), "renamed") << button;
    EXPECT_EQ(f.List().ItemText(1, 1), "Alt + A") << button;
    EXPECT_EQ(f.List().ItemText(1, 4), "one\r\ntwo") << button;
    const std::vector<RunItem> disk = f.OnDisk(0);
    EXPECT_EQ(disk[1].name, "renamed") << button;
    EXPECT_EQ(disk[1].info, "one\r\ntwo") << button;
    EXPECT_EQ(disk[1].hotkey, kAltA) << button;
    EXPECT_EQ(f.HotKeyIds(), std::vector<int>{20480}) << button;
    // The file holds one entry per line, so a line break inside the info text is stored as `@`
    // between backquotes and turned back on reading. The check above covers the round trip, this
    // one the stored form.
    EXPECT_NE(f.bar.dir.Read(kFiles[0]).find("info=one`@`two\r\n"), std::string::npos) << button;
  }
}

// Esc and the close box on edited properties ask, as every window that holds typed text does;
// with nothing edited they close at once.
TEST(LaunchPanel, EscOrCloseOnEditedPropertiesAsksBeforeDroppingThem) {
  // Each row is one way out: nothing edited closes without a question, Yes saves and ends as OK,
  // No drops the edit, and Cancel leaves the dialog open with endResult 0.
  const struct {
    bool edit;
    int answer;  // 0: no question expected
    int result;  // how the dialog ended; 0: still open
    const char* stored;
  } cases[] = {
      {false, 0, ui::kResultCancel, "a"},
      {true, svc::kIdYes, ui::kResultOk, "renamed"},
      {true, svc::kIdNo, ui::kResultCancel, "a"},
      {true, svc::kIdCancel, 0, "a"},
  };
  for (bool viaClose : {false, true})
    for (const auto& c : cases) {
      LaunchFixture f({{Item("a")}});
      f.Init();
      if (c.answer) f.s.prompts.answers.push_back(c.answer);
      int result = -1;
      std::string mark;
      f.Properties(0, [&](ui::Dialog& d, FakeWindow& w) {
        if (c.edit) {
          w.controls[IDC_RUN_INFO_NAME].text = "renamed";
          // Setting the fake control's text sends no message, so the change notification is sent
          // by hand; it is what makes the dialog count as edited and puts the star on the button.
          d.OnCommand(IDC_RUN_INFO_NAME, 0x300);
        }
        mark = w.controls[IDC_RUN_INFO_MODIFY].text;
        viaClose ? d.OnClose() : d.OnCommand(ui::kResultCancel, 0);
        // Read inside the script, because the script's own return value is fixed and would hide
        // the case where the dialog is still open.
        result = w.endResult;
        return ui::kResultCancel;
      });
      const std::string what = std::string(viaClose ? "close " : "Esc ") + std::to_string(c.answer);
      EXPECT_EQ(result, c.result) << what;
      EXPECT_EQ(f.OnDisk(0)[0].name, c.stored) << what;
      EXPECT_EQ(mark, c.edit ? "修  改*" : "修  改") << what << ": the unsaved mark";
      if (c.answer) {
        ASSERT_EQ(f.s.prompts.boxes.size(), 1u) << what;
        EXPECT_EQ(f.s.prompts.boxes[0].text, "是否保存对快速启动项“a”的修改?");
        EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbYesNoCancel | svc::kMbIconQuestion);
      } else {
        EXPECT_TRUE(f.s.prompts.boxes.empty()) << what;
      }
    }
}

// Builds a script that sets the hot key and presses "修  改". The value is captured by copy, since
// the script runs after this function has returned. It returns 0 if the dialog refused the key and
// stayed open.
FakeRunner::Script SetHotKey(long value) {
  return [value](ui::Dialog& d, FakeWindow& w) {
    w.controls[IDC_RUN_INFO_HOTKEY].hotKey = value;
    d.OnCommand(IDC_RUN_INFO_MODIFY, 0);
    return w.endResult;
  };
}

TEST(LaunchPanel, ModifyGivesChangesAndClearsHotKeys) {
  LaunchFixture f({{Item("a", kCtrlG, "Ctrl + G"), Item("b")}, {Item("c", kAltA, "Alt + A")}});
  f.Init();
  // "a" and "c" hold 20480 and 20481, counted over both categories, so "b" gets 20482 although it
  // stands before "c".
  f.Properties(1, SetHotKey(kCtrlShiftF5));  // a new hot key takes the next id
  EXPECT_EQ(f.HotKeyIds(), (std::vector<int>{20480, 20481, 20482}));
  EXPECT_EQ(f.List().ItemText(1, 1), "Ctrl + Shift + F5");
  EXPECT_EQ(f.OnDisk(0)[1].hotkey, kCtrlShiftF5);
  EXPECT_EQ(f.OnDisk(0)[1].keydes, "Ctrl + Shift + F5");
  // 0x0648 is Ctrl and Alt (2 + 4) with 0x48, the letter H. The changed key is registered anew
  // under the old id, which moves it to the back of the list.
  f.Properties(0, SetHotKey(0x0648));  // a changed one keeps its id
  ASSERT_EQ(f.s.hotKeys.registered.back().id, 20480);
  EXPECT_EQ(f.s.hotKeys.registered.back().virtualKey, 0x48u);
  f.Properties(0, SetHotKey(0));  // cleared
  EXPECT_EQ(f.HotKeyIds(), (std::vector<int>{20481, 20482}));
  EXPECT_EQ(f.List().ItemText(0, 1), "无");
  EXPECT_EQ(f.OnDisk(0)[0].hotkey, 0);
  EXPECT_EQ(f.OnDisk(0)[0].keydes, "");
}

// A key Windows refuses is not kept: the item goes on with the key that works, in the panel and
// in its list file, and the dialog stays open for another choice, whichever button was pressed.
TEST(LaunchPanel, ARefusedHotKeyIsNotSavedAndTheItemKeepsTheOneThatWorks) {
  for (int button : {static_cast<int>(ui::kResultOk), IDC_RUN_INFO_MODIFY}) {
    LaunchFixture f({{Item("a", kAltA, "Alt + A")}});
    f.Init();
    // Added after Init so that loading goes through and the refusal comes from the dialog alone.
    f.s.hotKeys.taken.push_back({svc::kModControl | svc::kModShift, 0x74});
    int result = -1;
    f.Properties(0, [&](ui::Dialog& d, FakeWindow& w) {
      w.controls[IDC_RUN_INFO_NAME].text = "renamed";
      w.controls[IDC_RUN_INFO_HOTKEY].hotKey = kCtrlShiftF5;
      d.OnCommand(button, 0);
      d.OnCommand(button, 0);  // a second press tries again, it does not save the refused key
      result = w.endResult;
      // The focus goes back to the hot key field, where the user has to choose again.
      EXPECT_EQ(w.focused, IDC_RUN_INFO_HOTKEY);
      return ui::kResultCancel;
    });
    EXPECT_EQ(result, 0) << button << ": still open";
    ASSERT_EQ(f.s.prompts.boxes.size(), 2u) << button;
    EXPECT_EQ(f.s.prompts.boxes[1].text, "注册系统热键失败，请选择其他热键！\n\nCtrl + Shift + F5");
    const RunItem disk = f.OnDisk(0)[0];
    EXPECT_EQ(disk.name, "a") << button;
    EXPECT_EQ(disk.hotkey, kAltA) << button;
    EXPECT_EQ(disk.keydes, "Alt + A") << button;
    // Trying the new key means giving up the old one under the same id, so after the refusal the
    // old key has to be registered again.
    ASSERT_EQ(f.HotKeyIds(), std::vector<int>{20480}) << button << ": the old key works again";
    EXPECT_EQ(f.s.hotKeys.registered[1].virtualKey, unsigned('A'));
    EXPECT_EQ(f.List().ItemText(0, 1), "Alt + A") << button;

    // The list file is written again later (another item changed, the timer, the exit): the
    // refused key must not be in what the panel holds either.
    f.panel.CloseForExit();
    EXPECT_EQ(f.OnDisk(0)[0].hotkey, kAltA) << button;
  }
}

// The refusal names the key and, when the bar, Jotline or another launch item keeps it, says so.
TEST(LaunchPanel, ARefusedHotKeyNamesTheKeyAndWhoKeepsIt) {
  // Stored keys are decimal: 583 is 0x0247, Ctrl + G. 2631 is 583 + 2048, the same key with the
  // bit 0x0800 set, which the comparison must ignore. The last row gives every owner some other
  // key, so the message ends after the key's name.
  const struct {
    const char* sets;     // the bar's key in set\sets.conf
    const char* jotline;  // Jotline's configuration; null: none
    long otherItemKey;
    std::string message;
  } cases[] = {
      {"hotkey=583", nullptr, 0, "Ctrl + G 已是 Orvane 工具条显示/隐藏的快捷键。"},
      {"hotkey=0", "[KEY]\r\nhotkey=583\r\n[P]\r\nhotkey=0\r\n", 0, "Ctrl + G 已是 Jotline 隐藏窗口的快捷键。"},
      {"hotkey=0", "[KEY]\r\nhotkey=0\r\n[P]\r\nhotkey=2631\r\n", 0,  // with the extended-key flag
       "Ctrl + G 已是 Jotline 隐藏输入的快捷键。"},
      {"hotkey=0", nullptr, kCtrlG, "Ctrl + G 已是 快速启动项“other”的快捷键。"},
      {"hotkey=1105", "[KEY]\r\nhotkey=1610\r\n[P]\r\nhotkey=1611\r\n", 0, "Ctrl + G"},
  };
  for (const auto& c : cases) {
    LaunchFixture f({{Item("a"), Item("other", c.otherItemKey, c.otherItemKey ? "Ctrl + G" : "")}});
    f.bar.dir.Write("set/sets.conf", std::string("[SYS]\r\n") + c.sets + "\r\n");
    if (c.jotline) f.bar.dir.Write("tools/jotline/orvane.jotline.conf", c.jotline);
    f.Init();
    // Added after Init as well, because in one case "other" must first get Ctrl + G for itself
    // while the lists load.
    f.s.hotKeys.taken.push_back({svc::kModControl, 'G'});
    f.Properties(0, [&](ui::Dialog& d, FakeWindow& w) {
      w.controls[IDC_RUN_INFO_HOTKEY].hotKey = kCtrlG;
      d.OnCommand(ui::kResultOk, 0);
      return ui::kResultCancel;
    });
    ASSERT_FALSE(f.s.prompts.boxes.empty()) << c.message;
    EXPECT_EQ(f.s.prompts.boxes.back().text, "注册系统热键失败，请选择其他热键！\n\n" + c.message);
  }
}

TEST(LaunchPanel, TooLongFieldsAreRefused) {
  LaunchFixture f({{Item("a")}});
  f.Init();
  // The name limit counts characters, not bytes: ten letters and ten Chinese characters are 20
  // characters and fit, though they take 40 bytes in UTF-8. One more than 20 for the name, or than
  // 200 for a path, is refused.
  const struct {
    int id;
    std::string text;
    bool stored;
  } cases[] = {{IDC_RUN_INFO_NAME, std::string(20, 'n'), true},
               {IDC_RUN_INFO_NAME, std::string(21, 'n'), false},
               {IDC_RUN_INFO_NAME, std::string(10, 'x') + "一二三四五六七八九十", true},
               {IDC_RUN_INFO_PATH, std::string(201, 'p'), false},
               {IDC_RUN_INFO_WORKDIR, std::string(201, 'w'), false}};
  // All cases work on the same item one after another, so a stored name is what the next dialog
  // opens with.
  for (const auto& c : cases) {
    int result = -1;
    f.Properties(0, [&](ui::Dialog& d, FakeWindow& w) {
      w.controls[c.id].text = c.text;
      d.OnCommand(IDC_RUN_INFO_MODIFY, 0);
      result = w.endResult;
      return ui::kResultCancel;
    });
    EXPECT_EQ(result == ui::kResultOk, c.stored) << c.id << " " << c.text.size();
  }
}

TEST(LaunchPanel, ANewIconFromThePickerReplacesTheItemsImage) {
  LaunchFixture f({{Item("a"), Item("b")}});
  f.s.controls.iconCounts["C:\\icons.dll"] = 5;
  f.Init();
  f.Properties(1, [&](ui::Dialog& d, FakeWindow& w) {
    EXPECT_EQ(f.s.controls.ShownIcon(w, IDC_RUN_INFO_ICON), "C:\\apps\\b.exe#0");
    // The picker opens from within the properties dialog, so its script is queued while the outer
    // one is still running, just before the button that needs it.
    f.runner.scripts.push_back([&](ui::Dialog& picker, FakeWindow& pw) {
      FakeListView& icons = f.s.controls.List(pw, IDC_ICON_SEL_LIST);
      EXPECT_EQ(icons.ItemCount(), 1);
      f.s.prompts.openFiles = {{true, "C:\\icons.dll"}};
      picker.OnCommand(IDC_ICON_SEL_BROWSE, 0);
      EXPECT_EQ(pw.controls[IDC_ICON_SEL_FILE].text, "C:\\icons.dll");
      EXPECT_EQ(icons.ItemCount(), 5);
      EXPECT_EQ(icons.ImageOf(4), "C:\\icons.dll#4");
      // Rows count from 0, so this is the fourth of five icons; the same number goes into "#3" and
      // into iconint.
      icons.mark = 3;
      picker.OnCommand(ui::kResultOk, 0);
      return pw.endResult;
    });
    // The properties show the picked icon at once, but the item and its list file get it only with
    // "修  改" below.
    d.OnCommand(IDC_RUN_INFO_ICON_CHANGE, 0);
    EXPECT_EQ(f.s.controls.ShownIcon(w, IDC_RUN_INFO_ICON), "C:\\icons.dll#3");
    d.OnCommand(IDC_RUN_INFO_MODIFY, 0);
    return w.endResult;
  });
  EXPECT_EQ(f.List().ImageOf(1), "C:\\icons.dll#3");
  EXPECT_EQ(f.List().ImageOf(0), "C:\\apps\\a.exe#0");
  EXPECT_EQ(f.OnDisk(0)[1].icon, "C:\\icons.dll");
  EXPECT_EQ(f.OnDisk(0)[1].iconint, 3);
}

TEST(LaunchPanel, APickerOverAFileWithoutIconsAnswersTheFirstIcon) {
  FakeServices s;
  FakeWindow w;
  // No icon count is set for the file, so the list stays empty and the index 2 passed in has
  // nothing to point at; the picker must answer 0 instead of handing back 2.
  CIconSel picker("C:\\none.txt", 2, s.services);
  picker.Attach(&w);
  picker.OnInitDialog();
  EXPECT_EQ(s.controls.List(w, IDC_ICON_SEL_LIST).ItemCount(), 0);
  picker.OnOK();
  EXPECT_EQ(w.endResult, ui::kResultOk);
  EXPECT_EQ(picker.Selected(), 0);
}

TEST(LaunchPanel, TheFolderBrowserEndsTheWorkingFolderWithABackslash) {
  LaunchFixture f({{Item("a")}});
  f.Init();
  // The first folder lacks the backslash and gets one; the second, a drive's root, has it already
  // and must not get another.
  f.s.prompts.folders = {{true, "D:\\tools"}, {true, "E:\\"}};
  f.Properties(0, [&](ui::Dialog& d, FakeWindow& w) {
    d.OnCommand(IDC_RUN_INFO_BROWSE, 0);
    EXPECT_EQ(w.controls[IDC_RUN_INFO_WORKDIR].text, "D:\\tools\\");
    d.OnCommand(IDC_RUN_INFO_BROWSE, 0);
    EXPECT_EQ(w.controls[IDC_RUN_INFO_WORKDIR].text, "E:\\");
    return ui::kResultCancel;
  });
  EXPECT_EQ(f.s.prompts.folderTitles.back(), "请选择一个选择文件夹");
}

TEST(LaunchPanel, ExitReleasesEveryHotKeyAndStopsTheTimer) {
  LaunchFixture f({{Item("a", kCtrlG, "Ctrl + G")}, {Item("b", kAltA, "Alt + A")}});
  f.Init();
  f.panel.CloseForExit();
  // The keys of both categories have to go, not just those of the category shown.
  EXPECT_TRUE(f.HotKeyIds().empty());
  EXPECT_TRUE(f.w.timers.empty());
  EXPECT_FALSE(f.w.shown);
}

TEST(LaunchPanel, ViewModesAndTheStripCursor) {
  LaunchFixture f({{Item("a")}});
  f.Init();
  const struct {
    int command;
    ui::ListMode mode;
  } modes[] = {{ID_LAUNCH_VIEW_LIST, ui::ListMode::kList},
               {ID_LAUNCH_VIEW_REPORT, ui::ListMode::kReport},
               {ID_LAUNCH_VIEW_SMALL, ui::ListMode::kSmallIcons},
               {ID_LAUNCH_VIEW_LARGE, ui::ListMode::kLargeIcons}};
  for (const auto& m : modes) {
    f.panel.OnCommand(m.command, 0);
    EXPECT_EQ(f.List().mode, m.mode);
  }
  // At 96 DPI the strip reaches from 0,0 to 200,24, edges included, and it grows with the DPI: at
  // 144 it is 200 * 1.5 = 300 by 36, at 192 it is 400 by 48. The points lie on the edge and one
  // pixel beyond it.
  const struct {
    int dpi, x, y;
    bool strip;
  } points[] = {{96, 0, 0, true},     {96, 200, 24, true},  {96, 201, 10, false}, {96, 10, 25, false},
                {96, -1, 5, false},   {144, 300, 36, true}, {144, 301, 0, false}, {144, 0, 37, false},
                {192, 400, 48, true}, {192, 401, 0, false}};
  for (const auto& p : points) {
    // Changed without OnDpiChanged, so CursorAt must ask the window for its DPI on each call and
    // not keep an earlier value.
    f.w.dpi = p.dpi;
    EXPECT_EQ(f.panel.CursorAt(p.x, p.y), p.strip ? IDC_LAUNCH_STRIP_CURSOR : 0)
        << p.dpi << " DPI: " << p.x << "," << p.y;
  }
}

TEST(LaunchPanel, ImageListsAreMadeForTheWindowsDpiAndMadeAgainWhenItChanges) {
  LaunchFixture f({{Item("a"), Item("b")}, {Item("c")}});
  f.w.dpi = 144;
  f.Init();
  auto* images = static_cast<FakeImageList*>(f.List().images);
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->dpi, 144) << "icons as large as the default image drawn for 144 DPI";

  f.panel.OnCommand(IDC_LAUNCH_STUDY, 0);
  f.w.dpi = 192;
  f.panel.OnDpiChanged();
  // Fetched again because the DPI change gives the list a new image list; the pointer from before
  // must not be used any more.
  images = static_cast<FakeImageList*>(f.List().images);
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->dpi, 192);
  // The default bitmap always takes place 0, so item i uses image i + 1.
  EXPECT_EQ(images->images, (std::vector<std::string>{"bitmap 174", Item("c").icon + "#0"}))
      << "the shown category's icons, each in its place";
  EXPECT_EQ(f.List().items.size(), 1u) << "the category shown before stays shown";
  EXPECT_EQ(f.w[IDC_LAUNCH_STUDY].bitmap, IDB_LAUNCH_STUDY_DOWN);
}

}  // namespace

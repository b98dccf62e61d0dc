#include "orvane/shell/shell_bar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "orvane/settings/set_sheet.h"
#include "orvane/settings/settings_ids.h"
#include "save_temporaries.h"
#include "shell_fixture.h"

namespace {

TEST(ShellBar, InitialisationPlacesTheBarAndRegistersTheHotKeyTheFirstTimerAddsTheTrayIcon) {
  BarFixture f;
  EXPECT_EQ(f.w.rect.left, 5);
  EXPECT_EQ(f.w.rect.top, 5);
  EXPECT_EQ(f.w.rect.Width(), 330);
  EXPECT_TRUE(f.w.topmost);
  // The fixture's setting is hotkey=583, which is 2 * 256 + 71: the low byte 71 is 'G' and the
  // high byte 2 is the control modifier.
  ASSERT_EQ(f.s.hotKeys.registered.size(), 1u);
  EXPECT_EQ(f.s.hotKeys.registered[0].id, 43690);
  EXPECT_EQ(f.s.hotKeys.registered[0].modifiers, svc::kModControl);
  EXPECT_EQ(f.s.hotKeys.registered[0].virtualKey, 'G');
  EXPECT_EQ(f.w.timers.at(TIMER_ID_BAR_START), 10u);
  // The first timer does the slower part of the start, so nothing of it may exist yet.
  EXPECT_EQ(f.bar->Panel(kNotes), nullptr) << "panels come at the first timer";
  EXPECT_TRUE(f.s.tray.icons.empty()) << "the tray icon must not hold back the bar's first showing";
  f.FirstTimer();
  ASSERT_EQ(f.s.tray.icons.size(), 1u);
  EXPECT_EQ(f.s.tray.icons[0].tip, "Orvane个人电脑管家");
  EXPECT_EQ(f.s.tray.icons[0].id, 136u);
  EXPECT_EQ(f.s.tray.icons[0].callbackMessage, 0x402u);
  EXPECT_EQ(f.s.tray.icons[0].owner, f.w.Native());
}

TEST(ShellBar, OnADenserScreenTheBarKeepsItsDistanceFromTheCorner) {
  // The distance is 5 at 96 dpi, scaled and rounded to the nearest pixel: 120 dpi gives 6.25 and
  // so 6, 144 dpi gives 7.5 and so 8.
  const struct {
    int dpi, corner;
  } cases[] = {{96, 5}, {120, 6}, {144, 8}, {192, 10}};
  for (const auto& c : cases) {
    BarFixture f;
    // Set after the fixture has placed the bar for 96 dpi, so the expected corner shows that the
    // first timer places it again.
    f.w.dpi = c.dpi;
    f.FirstTimer();
    EXPECT_EQ(f.w.rect.left, c.corner) << c.dpi;
    EXPECT_EQ(f.w.rect.top, c.corner) << c.dpi;
    EXPECT_EQ(f.w.rect.Width(), 330) << "the window's own size, fitted around its buttons";
  }
}

TEST(ShellBar, NoParsableHotKeyRegistersNothing) {
  // An unusable setting is passed over without a message, so the bar still starts and can be
  // reached by its other commands.
  for (const char* value : {"", "none", "0"}) {
    BarFixture f({}, true, std::string("[SYS]\r\nhotkey=") + value + "\r\n");
    EXPECT_TRUE(f.s.hotKeys.registered.empty()) << value;
    EXPECT_TRUE(f.s.prompts.boxes.empty()) << value;
  }
}

TEST(ShellBar, FirstTimerCreatesTheExistingPanelsHiddenAndHidesABarStartedWithAFolder) {
  BarFixture f({kContacts, kNotes}, false);
  // Moved away so that the check for 5 below proves a new placement, not the one left by
  // OnInitDialog.
  f.w.rect = {100, 100, 430, 126};
  f.FirstTimer();
  EXPECT_EQ(f.bar->Panel(kQuickLaunch), nullptr);
  ASSERT_NE(f.bar->Panel(kNotes), nullptr);
  EXPECT_FALSE(f.PanelWindow(kNotes).shown);
  EXPECT_FALSE(f.PanelWindow(kContacts).shown);
  EXPECT_EQ(f.w.timers.count(TIMER_ID_BAR_START), 0u) << "the start timer runs once";
  EXPECT_EQ(f.w.rect.left, 5);
  EXPECT_FALSE(f.w.shown);

  // The empty list is spelled out because the default argument would bring five panels.
  BarFixture visible(std::vector<PanelKind>{});
  visible.FirstTimer();
  EXPECT_TRUE(visible.w.shown);
}

// What programs killed mid-save left in the program's folders goes at the first timer; the
// temporary file of a save that runs now stays.
TEST(ShellBar, TheFirstTimerRemovesWhatKilledSavesLeftInTheProgramsFolders) {
  BarFixture f;
  const std::string ended = LeftoverName(EndedProcessId(), 1);
  const std::string running = LeftoverName(static_cast<unsigned long>(::getppid()), 2);
  const char* const folders[] = {"", "set/", "note/", "communication/"};
  for (const std::string folder : folders) {
    f.dir.Write(folder + ended, "half a file");
    f.dir.Write(folder + running, "being written");
  }
  f.FirstTimer();
  for (const std::string folder : folders) {
    EXPECT_EQ(f.dir.Read(folder + ended), "<missing>") << folder;
    EXPECT_EQ(f.dir.Read(folder + running), "being written") << folder;
  }
}

TEST(ShellBar, PanelThatCannotBeMadeIsReportedAndLeftOut) {
  BarFixture f({kNotes});
  f.modeless.fail = true;
  f.FirstTimer();
  // One box only: the kinds that the factory does not make are skipped silently, and just the
  // panel whose window failed is reported.
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].text, "Faild!");
  EXPECT_EQ(f.s.prompts.boxes[0].owner, f.w.Native());
  EXPECT_EQ(f.bar->Panel(kNotes), nullptr);
  // Its button must cope with the absent panel and leave no current one.
  f.bar->OnCommand(IDC_BAR_NOTES, 0);
  EXPECT_EQ(f.bar->m_pCurrentPanel, nullptr);
}

TEST(ShellBar, PanelButtonsShowOnePanelBelowTheBarAndHideTheFormer) {
  BarFixture f({kContacts, kNotes});
  f.FirstTimer();
  f.bar->OnCommand(IDC_BAR_NOTES, 0);
  FakeWindow& notes = f.PanelWindow(kNotes);
  EXPECT_EQ(f.bar->m_pCurrentPanel, f.bar->Panel(kNotes));
  EXPECT_TRUE(notes.shown);
  EXPECT_EQ(notes.rect.left, 5);
  // The bar's top of 5 plus its height of 26.
  EXPECT_EQ(notes.rect.top, 31) << "top-left corner at the bar's bottom-left corner";
  EXPECT_EQ(notes.rect.Width(), 300) << "the panel keeps its size";
  // The button shows its pressed picture, sleeps for 100 on the fake clock and gets its normal
  // picture back; only the last one is visible here.
  EXPECT_EQ(f.w[IDC_BAR_NOTES].bitmap, IDB_BAR_NOTES);
  EXPECT_EQ(f.s.clock.slept, 100u);

  f.bar->OnCommand(ID_CMD_CONTACTS, 0);  // the menu command does the same as the button
  EXPECT_FALSE(notes.shown);
  EXPECT_TRUE(f.PanelWindow(kContacts).shown);
  EXPECT_EQ(f.bar->m_pCurrentPanel, f.bar->Panel(kContacts));

  f.bar->OnCommand(IDC_BAR_LAUNCH, 0);  // no quick launch panel yet
  EXPECT_EQ(f.w[IDC_BAR_LAUNCH].bitmap, IDB_BAR_LAUNCH_DOWN) << "the button stays pressed";
  EXPECT_FALSE(f.PanelWindow(kContacts).shown) << "the current panel is hidden all the same";
}

// Toggling hides or shows the bar together with m_pCurrentPanel. Hiding keeps that pointer, which
// is how the same panel returns, while collapsing a panel clears it. Both hot key ids of the bar,
// the menu command and the hide button end in the same toggle.
TEST(ShellBar, ToggleWithAndWithoutACurrentPanel) {
  BarFixture f({kNotes});
  f.FirstTimer();
  f.bar->OnHotKey(HOTKEY_ID_BAR);
  EXPECT_FALSE(f.w.shown);
  EXPECT_FALSE(f.bar->m_bVisible);
  f.bar->OnCommand(ID_CMD_SHOW_HIDE, 0);
  EXPECT_TRUE(f.w.shown);

  f.bar->OnCommand(IDC_BAR_NOTES, 0);
  f.bar->OnCommand(IDC_BAR_HIDE, 0);
  EXPECT_FALSE(f.w.shown);
  EXPECT_FALSE(f.PanelWindow(kNotes).shown);
  f.bar->OnHotKey(HOTKEY_ID_BAR_SPARE);
  EXPECT_TRUE(f.w.shown);
  EXPECT_TRUE(f.PanelWindow(kNotes).shown) << "the same panel comes back";

  f.bar->Panel(kNotes)->CollapseToBar();
  EXPECT_EQ(f.bar->m_pCurrentPanel, nullptr);
  // The first call hides the bar and the second shows it, so a panel still remembered would have
  // come back.
  f.bar->Toggle();
  f.bar->Toggle();
  EXPECT_FALSE(f.PanelWindow(kNotes).shown) << "a collapsed panel does not come back";
  f.bar->OnHotKey(20480);
  EXPECT_TRUE(f.w.shown) << "other hot keys are not the bar's";
}

TEST(ShellBar, ADoubleClickOnAButtonActsOnce) {
  // A double click on a notify static sends the click code, then the double-click code.
  constexpr int kDoubleClicked = 1;
  BarFixture f({kNotes});
  f.FirstTimer();
  // Code 0 toggles and code 1 is ignored; if both acted, the bar would be shown again after one
  // double click.
  f.bar->OnCommand(IDC_BAR_HIDE, 0);
  f.bar->OnCommand(IDC_BAR_HIDE, kDoubleClicked);
  EXPECT_FALSE(f.w.shown) << "the size toggle must not undo itself";
  f.bar->OnCommand(IDC_BAR_HIDE, 0);
  EXPECT_TRUE(f.w.shown);

  f.bar->OnCommand(IDC_BAR_NOTES, kDoubleClicked);
  EXPECT_EQ(f.bar->m_pCurrentPanel, nullptr);
  EXPECT_EQ(f.s.clock.slept, 0u) << "no button pressed";
  f.bar->OnCommand(IDC_BAR_NOTICE, kDoubleClicked);
  EXPECT_TRUE(f.s.prompts.boxes.empty());
  f.bar->OnCommand(ID_CMD_NOTES, 0);  // the menu's command
  EXPECT_EQ(f.bar->m_pCurrentPanel, f.bar->Panel(kNotes));
}

TEST(ShellBar, TheCurrentPanelFollowsTheBar) {
  BarFixture f({kNotes});
  f.FirstTimer();
  f.bar->OnCommand(IDC_BAR_NOTES, 0);
  // The rectangle is changed before the call because the panel's top, 326, is the bar's bottom
  // edge, which the arguments of OnMove do not carry.
  f.w.rect = {200, 300, 530, 326};
  f.bar->OnMove(200, 300);
  EXPECT_EQ(f.PanelWindow(kNotes).rect.left, 200);
  EXPECT_EQ(f.PanelWindow(kNotes).rect.top, 326);
}

TEST(ShellBar, MenuCommands) {
  BarFixture f(std::vector<PanelKind>{});
  f.FirstTimer();
  f.bar->OnCommand(IDC_BAR_MENU, 0);
  ASSERT_EQ(f.w.menus.size(), 1u);
  EXPECT_EQ(f.w.menus[0].menuId, IDR_MAIN_MENU);
  EXPECT_EQ(f.w.menus[0].x, 5 + 330 - 20);
  EXPECT_EQ(f.w.menus[0].y, 5 + 10);
  EXPECT_TRUE(f.w.menus[0].how.rightButton);
  EXPECT_EQ(f.w[IDC_BAR_MENU].bitmap, IDB_BAR_MENU);

  f.bar->OnCommand(IDC_BAR_NOTICE, 0);
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].text, "Sorry,this function not support in this version!");
  EXPECT_EQ(f.s.prompts.boxes[0].caption, "info");
  EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconInformation);

  f.bar->OnCommand(ID_CMD_HELP, 0);
  f.bar->OnCommand(ID_CMD_JOTLINE, 0);
  ASSERT_EQ(f.s.shell.calls.size(), 2u);
  EXPECT_EQ(f.s.shell.calls[0].file, "orvane.chm");
  EXPECT_EQ(f.s.shell.calls[0].parameters, "");
  EXPECT_EQ(f.s.shell.calls[1].file, "tools\\jotline\\jotline.exe");
  EXPECT_EQ(f.s.shell.calls[1].parameters, "-C tools\\jotline\\orvane.jotline.conf");
  EXPECT_TRUE(f.s.shell.calls[1].showNormal);
  EXPECT_FALSE(f.w.shown) << "the bar steps aside for Jotline";

  for (int quiet : {ID_CMD_BACKUP, ID_CMD_RESTORE, 1, 2}) f.bar->OnCommand(quiet, 0);
  f.bar->OnClose();
  EXPECT_EQ(f.w.endResult, 0) << "only the exit command ends the bar";
  EXPECT_EQ(f.s.prompts.boxes.size(), 1u);
}

// The menu's three search commands are always enabled: each shows the search window below the bar
// when the panel table holds it, and does nothing without it.
TEST(ShellBar, TheSearchCommandsShowTheSearchPanel) {
  for (int command : {ID_CMD_SEARCH_DATUM, ID_CMD_SEARCH_TEXT, ID_CMD_SEARCH_PEOPLE}) {
    SCOPED_TRACE(command);
    BarFixture with(std::vector<PanelKind>{kNotes, kSearch});
    with.FirstTimer();  // the panels are made
    with.bar->OnCommand(ID_CMD_NOTES, 0);
    with.bar->OnCommand(command, 0);
    ASSERT_NE(with.bar->Panel(kSearch), nullptr);
    EXPECT_EQ(with.bar->m_pCurrentPanel, with.bar->Panel(kSearch));
    EXPECT_TRUE(with.PanelWindow(kSearch).shown);
    EXPECT_FALSE(with.PanelWindow(kNotes).shown) << "one panel at a time";

    BarFixture without(std::vector<PanelKind>{kNotes});
    without.FirstTimer();
    without.bar->OnCommand(ID_CMD_NOTES, 0);
    without.bar->OnCommand(command, 0);
    EXPECT_EQ(without.bar->m_pCurrentPanel, without.bar->Panel(kNotes));
    EXPECT_TRUE(without.PanelWindow(kNotes).shown);
    EXPECT_TRUE(without.s.prompts.boxes.empty());
  }
}

// The sheet's page registers a new hot key for the bar that ran it.
TEST(ShellBar, SettingsRunTheSheetModallyWithTheBarAsParent) {
  BarFixture f(std::vector<PanelKind>{});
  f.dir.Write("set/datumlib.lst", "count=1\r\nuse=0\r\nname0=A\r\npath0=a\r\n");
  std::string caption;
  // Plays the user's part while the sheet runs modally: the page gets a window of its own, is
  // initialised, receives a new key and is applied. Attach has to come before OnInitDialog, which
  // works on the window's controls.
  f.modal.scripts.push_back([&](ui::Dialog& d, FakeWindow&) {
    auto& sheet = static_cast<CSet&>(d);
    caption = sheet.Caption();
    FakeWindow page;
    sheet.SystemPage().Attach(&page);
    sheet.SystemPage().OnInitDialog();
    // The high byte 4 is Alt in the hot key control's own bits and the low byte 0x47 is 'G'. It is
    // set after OnInitDialog so that filling the page cannot overwrite it.
    page[IDC_SET_HOTKEY].hotKey = 0x0447;  // Alt+G
    return sheet.SystemPage().OnApply() ? ui::kResultOk : ui::kResultCancel;
  });
  f.bar->OnCommand(ID_CMD_SETTINGS, 0);
  ASSERT_EQ(f.modal.owners.size(), 1u);
  EXPECT_EQ(f.modal.owners[0], f.w.Native());
  EXPECT_EQ(caption, "Orvane 设置");
  // Still one registration: the new key replaces Ctrl+G, and it belongs to the bar's window, not
  // the page's.
  ASSERT_EQ(f.s.hotKeys.registered.size(), 1u);
  EXPECT_EQ(f.s.hotKeys.registered[0].window, f.w.Native());
  EXPECT_EQ(f.s.hotKeys.registered[0].modifiers, svc::kModAlt);
  f.bar->OnHotKey(HOTKEY_ID_BAR);
  EXPECT_FALSE(f.w.shown) << "the new key toggles the bar at once";
}

TEST(ShellBar, AboutBoxRunsWhileTheBarIsOutOfTheWay) {
  BarFixture f({kNotes});
  f.FirstTimer();
  f.bar->OnCommand(IDC_BAR_NOTES, 0);
  bool barShown = true, panelShown = true;
  // Visibility is sampled inside the script, since bar and panel are both back once the command
  // returns.
  f.modal.scripts.push_back([&](ui::Dialog&, FakeWindow&) {
    barShown = f.w.shown;
    panelShown = f.PanelWindow(kNotes).shown;
    return ui::kResultOk;
  });
  f.bar->OnCommand(ID_CMD_ABOUT, 0);
  EXPECT_EQ(f.modal.ran, std::vector<int>{199});
  // The box runs without an owner, unlike the settings sheet, as the bar is hidden meanwhile.
  EXPECT_EQ(f.modal.owners[0], nullptr);
  EXPECT_FALSE(barShown);
  EXPECT_FALSE(panelShown);
  EXPECT_TRUE(f.w.shown) << "the bar comes back";
  EXPECT_TRUE(f.PanelWindow(kNotes).shown) << "with its panel";
}

TEST(ShellBar, ExitSequenceClosesInOrderAndMarksTheProgramStopped) {
  BarFixture f(kFiveButtonPanels);
  f.dir.Write("set/run.ing.m", "runing and a tail");
  f.FirstTimer();
  f.bar->OnCommand(IDC_BAR_NOTES, 0);
  f.bar->OnCommand(ID_CMD_EXIT, 0);
  EXPECT_TRUE(f.s.hotKeys.registered.empty());
  EXPECT_EQ(f.factory.log, (std::vector<std::string>{"close quick launch", "close datum", "close contacts",
                                                     "close tool box", "close notes"}));
  EXPECT_EQ(f.modeless.destroyed, (std::vector<int>{156, 182, 187, 189, 188}));
  EXPECT_TRUE(f.s.tray.icons.empty());
  EXPECT_EQ(f.dir.Read("set/run.ing.m"), "       and a tail") << "six blanks over the start, tail kept";
  EXPECT_EQ(f.w.endResult, ui::kResultOk);
  f.bar.reset();
  EXPECT_EQ(f.s.tray.removals, 1) << "the icon is removed once";
}

TEST(ShellBar, EndOfSessionRunsTheExitSequenceOnlyWhenAllowed) {
  BarFixture vetoed({kNotes});
  vetoed.FirstTimer();
  // With false the session is not ending after all, so the marker, the tray icon and the dialog
  // must stay as they are.
  EXPECT_FALSE(vetoed.bar->OnQueryEndSession(false));
  EXPECT_EQ(vetoed.dir.Read("set/run.ing.m"), "runing");
  EXPECT_EQ(vetoed.s.tray.icons.size(), 1u);
  EXPECT_EQ(vetoed.w.endResult, 0);

  BarFixture allowed({kNotes});
  allowed.FirstTimer();
  // The whole exit sequence has run by the time this returns, including the blanked marker. Panels
  // that were never made are skipped, so the log holds notes alone.
  EXPECT_TRUE(allowed.bar->OnQueryEndSession(true));
  EXPECT_EQ(allowed.dir.Read("set/run.ing.m"), "      ");
  EXPECT_EQ(allowed.factory.log, (std::vector<std::string>{"close notes"}));
  EXPECT_EQ(allowed.w.endResult, ui::kResultOk);
}

}  // namespace

namespace {

const std::vector<std::string> kClosedInOrder = {"close quick launch", "close datum", "close contacts",
                                                 "close tool box", "close notes"};

TEST(ShellBar, EveryPanelKeepsItsEditsBeforeAnyGoesAndOneCanCallTheExitOff) {
  const std::vector<std::string> kAsked = {"keep quick launch asking", "keep datum asking", "keep contacts asking",
                                           "keep tool box asking", "keep notes asking"};
  BarFixture f(kFiveButtonPanels);
  f.FirstTimer();
  f.factory.keep.refuses = "contacts";
  f.bar->OnCommand(ID_CMD_EXIT, 0);
  EXPECT_EQ(f.factory.keep.log, std::vector<std::string>(kAsked.begin(), kAsked.begin() + 3))
      << "the panels after the one that stays are not asked";
  EXPECT_TRUE(f.factory.log.empty()) << "no panel went";
  EXPECT_TRUE(f.modeless.destroyed.empty());
  EXPECT_EQ(f.dir.Read("set/run.ing.m"), "runing");
  EXPECT_EQ(f.s.tray.icons.size(), 1u);
  EXPECT_FALSE(f.s.hotKeys.registered.empty()) << "the bar's hot key still works";
  EXPECT_EQ(f.w.endResult, 0);

  // The user saved or dropped the changes, and exits again: now the program ends.
  f.factory.keep.refuses = "";
  f.factory.keep.log.clear();
  f.bar->OnCommand(ID_CMD_EXIT, 0);
  EXPECT_EQ(f.factory.keep.log, kAsked);
  EXPECT_EQ(f.factory.log, kClosedInOrder);
  EXPECT_EQ(f.dir.Read("set/run.ing.m"), "      ");
  EXPECT_EQ(f.w.endResult, ui::kResultOk);
}

TEST(ShellBar, AtTheEndOfTheSessionThePanelsSaveWithoutAQuestion) {
  const struct {
    const char* what;
    bool query;          // the query comes, allowing the end
    const char* refuses;  // a panel whose save fails
    std::vector<bool> ends;  // WM_ENDSESSION afterwards, one by one
    bool queryAnswer;
    std::vector<std::string> kept;
    bool exited;
  } cases[] = {
      {"query, then the end", true, "", {true}, true, {"keep notes unattended"}, true},
      {"a save fails at the query", true, "notes", {}, false, {"keep notes unattended"}, false},
      {"the end without a query", false, "", {true, true}, false, {"keep notes unattended"}, true},
      {"the end called off", false, "", {false}, false, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BarFixture f({kNotes});
    f.FirstTimer();
    f.factory.keep.refuses = c.refuses;
    if (c.query) {
      EXPECT_EQ(f.bar->OnQueryEndSession(true), c.queryAnswer);
    }
    for (bool ending : c.ends) f.bar->OnEndSession(ending);
    EXPECT_EQ(f.factory.keep.log, c.kept);
    EXPECT_EQ(f.factory.log, c.exited ? std::vector<std::string>{"close notes"} : std::vector<std::string>{})
        << "the exit runs once";
    EXPECT_EQ(f.dir.Read("set/run.ing.m"), c.exited ? "      " : "runing");
    EXPECT_EQ(f.w.endResult, c.exited ? ui::kResultOk : 0);
  }
}

}  // namespace

/*
 * Drives the Jotline setup dialog against a fake window and fake services, with a real
 * configuration file in a temporary folder. Each test builds a fixture that writes the file and
 * opens the dialog, sets control values as a user would, sends a command, key or close, then reads
 * back the controls, the end result and the file. Message boxes, the save-as dialog and the colour
 * chooser are answered from queues in the fake prompts, which a test must fill before the command
 * that uses them. An end result of 0 means the dialog is still open.
 */
#include "jotline/jot_setup_dlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_services.h"
#include "fake_window.h"
#include "jot_fixture.h"
#include "jotline/jot_ids.h"

namespace {

// The members are built in the order declared, and the dialog is constructed from the fake
// services, so those must stay above it.
struct SetupFixture {
  TempDir dir;
  FakeServices s;
  FakeWindow w;
  CJotSetupDlg dlg{"j.conf", s.services};
  explicit SetupFixture(const std::string& config = kJotConfig) {
    // The file must exist before OnInitDialog, and the window must be attached by then, since that
    // call fills the controls from the stored values.
    dir.Write("j.conf", config);
    dlg.Attach(&w);
    dlg.OnInitDialog();
  }
};

TEST(JotSetupDlg, LoadsEveryValueIntoItsControl) {
  // Only the low 16 bits of a stored hot key reach the control.
  SetupFixture f(JotConfigWith("hotkey=1610", "hotkey=70000"));
  // 70000 is 65536 + 4464, so the control is given 4464.
  EXPECT_EQ(f.w[IDC_SETUP_HOTKEY_WINDOW].hotKey, 70000 & 0xFFFF);
  EXPECT_EQ(f.w[IDC_SETUP_HOTKEY_TEXT].hotKey, 1611);
  EXPECT_EQ(f.w[IDC_SETUP_OUTPUT].text, "out.txt");
  EXPECT_EQ(f.w[IDC_SETUP_BORDER].text, "255,200,100");
  EXPECT_EQ(f.w[IDC_SETUP_BACKGROUND].text, "255,255,240");
  EXPECT_EQ(f.w[IDC_SETUP_TEXT].text, "0,0,128");
  EXPECT_EQ(f.w[IDC_SETUP_X].text, "0");
  // The box hides while the key shows, so the two are opposite: show=true leaves it unchecked and
  // show=false checks it.
  EXPECT_FALSE(f.w[IDC_SETUP_HIDE_TEXT].checked);
  const struct {
    int id, low, high;
  } spins[] = {{IDC_SETUP_X_SPIN, 0, 5000},
               {IDC_SETUP_Y_SPIN, 0, 2000},
               {IDC_SETUP_WIDTH_SPIN, 0, 2000},
               {IDC_SETUP_HEIGHT_SPIN, 0, 1000}};
  for (const auto& sp : spins) {
    EXPECT_EQ(f.w[sp.id].spinLow, sp.low);
    EXPECT_EQ(f.w[sp.id].spinHigh, sp.high);
  }
  SetupFixture hidden(JotConfigWith("show=true", "show=false"));
  EXPECT_TRUE(hidden.w[IDC_SETUP_HIDE_TEXT].checked);
}

TEST(JotSetupDlg, MissingKeysShowSoundDefaultsNotMarkers) {
  // Two ways to have no usable value: most keys are absent, while x is present but is not a
  // number. Both end in a default.
  SetupFixture f("[KEY]\r\n[WINDOW]\r\nx=abc\r\n");
  EXPECT_EQ(f.w[IDC_SETUP_HOTKEY_WINDOW].hotKey, 0);
  EXPECT_EQ(f.w[IDC_SETUP_OUTPUT].text, "");
  EXPECT_EQ(f.w[IDC_SETUP_TEXT].text, "0,0,0");
  EXPECT_EQ(f.w[IDC_SETUP_BACKGROUND].text, "255,255,255");
  EXPECT_EQ(f.w[IDC_SETUP_X].text, "0");
}

TEST(JotSetupDlg, StartStoresTheControlsValues) {
  SetupFixture f;
  f.w[IDC_SETUP_HOTKEY_WINDOW].hotKey = 583;
  f.w[IDC_SETUP_HOTKEY_TEXT].hotKey = 0;
  f.w[IDC_SETUP_OUTPUT].text = "d:\\笔记.txt";
  // Colour text is stored as typed, unlike the number fields, which are checked first.
  f.w[IDC_SETUP_BORDER].text = "not a colour";
  f.w[IDC_SETUP_X].text = "100";
  f.w[IDC_SETUP_Y].text = "50";
  f.w[IDC_SETUP_WIDTH].text = "300";
  f.w[IDC_SETUP_HEIGHT].text = "20";
  f.w[IDC_SETUP_HIDE_TEXT].checked = true;
  f.dlg.OnCommand(ui::kResultOk, 0);
  EXPECT_EQ(f.w.endResult, ui::kResultOk);
  // The whole file is compared, so this also shows that the heading line, the order of the keys
  // and the colours left alone survive the save.
  EXPECT_EQ(
      f.dir.Read("j.conf"),
      "# "
      "Jotline\r\n[KEY]\r\nhotkey=583\r\n[P]\r\nhotkey=0\r\nshow=false\r\n[X]\r\noutputfile=d:\\笔记.txt\r\n"
      "[COLOR]\r\nborder=not a colour\r\nbackground=255,255,240\r\ntext=0,0,128\r\n"
      "[WINDOW]\r\nx=100\r\ny=50\r\ncx=300\r\ncy=20\r\n");
}

TEST(JotSetupDlg, StartTakesOnlyWholeIntegersFromTheNumberFields) {
  // A null stored value marks text that must be refused. The accepted extremes are the limits of a
  // 32-bit signed integer, and the refused ones start one step beyond them.
  const struct {
    std::string text;
    const char* stored;
  } cases[] = {
      {"1234", "1234"},
      {"-5", "-5"},
      {"+7", "7"},
      {"0", "0"},
      {"2147483647", "2147483647"},
      {"-2147483648", "-2147483648"},
      // refused: an up-down control's thousands separator, trailing or leading text, too big
      {"1,000", nullptr},
      {"12abc", nullptr},
      {" 5", nullptr},
      {"5 ", nullptr},
      {"", nullptr},
      {"-", nullptr},
      {"2147483648", nullptr},
      {"-2147483649", nullptr},
      {"99999999999999999999", nullptr},
      {"\x02", nullptr},
  };
  for (const auto& c : cases) {
    for (int field : {IDC_SETUP_X, IDC_SETUP_HEIGHT}) {
      // A new fixture for each case and field keeps the file, the focus and the count of message
      // boxes from carrying over.
      SetupFixture f;
      f.w[field].text = c.text;
      f.dlg.OnCommand(ui::kResultOk, 0);
      if (c.stored) {
        EXPECT_EQ(f.w.endResult, ui::kResultOk) << c.text;
        const std::string key = field == IDC_SETUP_X ? "x=0" : "cy=0";
        // Dropping the final 0 of the key line leaves its prefix, so "x=0" with "1234" gives
        // "x=1234". The search for "x=0" meets the x line before cx, so the right one is replaced.
        // "+7" is stored as 7, without its sign.
        EXPECT_EQ(f.dir.Read("j.conf"), JotConfigWith(key, key.substr(0, key.size() - 1) + c.stored))
            << c.text;
        EXPECT_TRUE(f.s.prompts.boxes.empty()) << c.text;
      } else {
        EXPECT_EQ(f.w.endResult, 0) << c.text;
        // A refusal puts the focus on the field at fault and leaves the dialog open.
        EXPECT_EQ(f.w.focused, field) << c.text;
        ASSERT_EQ(f.s.prompts.boxes.size(), 1u) << c.text;
        EXPECT_EQ(f.s.prompts.boxes[0].text, "请输入一个整数。");
        EXPECT_EQ(f.s.prompts.boxes[0].caption, "orvane.jotline");
        EXPECT_EQ(f.dir.Read("j.conf"), kJotConfig) << c.text << ": nothing is stored";
      }
    }
  }
}

TEST(JotSetupDlg, ExitEndsWithCancelAndStoresNothing) {
  SetupFixture f;
  f.w[IDC_SETUP_X].text = "5";
  f.dlg.OnCommand(ui::kResultCancel, 0);
  EXPECT_EQ(f.w.endResult, ui::kResultCancel);
  EXPECT_EQ(f.dir.Read("j.conf"), kJotConfig);
}

// Browsing and picking a colour change their own field only: what was typed elsewhere stays, and
// a cancelled browse keeps the output file typed or loaded.
TEST(JotSetupDlg, BrowseAndPickColourChangeOnlyTheirFieldAndKeepWhatWasTyped) {
  SetupFixture f;
  // The first browse returns a path and the second is cancelled.
  f.s.prompts.saveAs = {{true, "C:\\notes\\a.txt"}, {false, ""}};
  f.w[IDC_SETUP_X].text = "77";
  f.w[IDC_SETUP_BORDER].text = "1,1,1";
  f.dlg.OnCommand(IDC_SETUP_BROWSE, 0);
  EXPECT_EQ(f.w[IDC_SETUP_OUTPUT].text, "C:\\notes\\a.txt");
  EXPECT_EQ(f.w[IDC_SETUP_X].text, "77");
  f.dlg.OnCommand(IDC_SETUP_BROWSE, 0);
  EXPECT_EQ(f.w[IDC_SETUP_OUTPUT].text, "C:\\notes\\a.txt") << "a cancelled browse keeps the file";

  f.s.prompts.colours = {{true, svc::Rgb(9, 8, 7)}};
  f.w[IDC_SETUP_TEXT].text = "10,20,30";  // typed: the chooser starts from it
  f.dlg.OnCommand(IDC_SETUP_PICK_TEXT, 0);
  EXPECT_EQ(f.s.prompts.colourPresets.back(), svc::Rgb(10, 20, 30));
  EXPECT_EQ(f.w[IDC_SETUP_TEXT].text, "9,8,7");
  EXPECT_EQ(f.w[IDC_SETUP_BORDER].text, "1,1,1");
  EXPECT_EQ(f.w[IDC_SETUP_X].text, "77");
}

// "退出" is the user's say and stores nothing (above); Esc and the close box on a changed form ask.
TEST(JotSetupDlg, EscOrCloseOnAChangedFormAsks) {
  // An answer of 0 means no question is expected, so none is queued. Answering yes saves and still
  // ends with the cancel result; answering cancel keeps the dialog open.
  const struct {
    std::function<void(FakeWindow&)> edit;  // null: nothing changed
    int answer;
    int result;  // 0: still open
    bool stored;
  } cases[] = {
      {nullptr, 0, ui::kResultCancel, false},
      {[](FakeWindow& w) { w[IDC_SETUP_X].text = "5"; }, svc::kIdYes, ui::kResultCancel, true},
      {[](FakeWindow& w) { w[IDC_SETUP_HIDE_TEXT].checked = true; }, svc::kIdNo, ui::kResultCancel, false},
      {[](FakeWindow& w) { w[IDC_SETUP_HOTKEY_TEXT].hotKey = 583; }, svc::kIdCancel, 0, false},
  };
  for (bool viaClose : {false, true})
    for (const auto& c : cases) {
      SetupFixture f;
      if (c.edit) c.edit(f.w);
      if (c.answer) f.s.prompts.answers.push_back(c.answer);
      const std::string what = std::string(viaClose ? "close " : "Esc ") + std::to_string(c.answer);
      if (viaClose) {
        f.dlg.OnClose();
      } else {
        // Unchanged, Esc goes on to the dialog manager, which ends the dialog as "退出" does.
        EXPECT_EQ(f.dlg.OnKeyBeforeDispatch(ui::kKeyEscape, false), c.edit != nullptr) << what;
        // No dialog manager runs here, so the test sends the cancel command that it would send for
        // an unhandled Esc.
        if (!c.edit) f.dlg.OnCommand(ui::kResultCancel, 0);
      }
      EXPECT_EQ(f.w.endResult, c.result) << what;
      EXPECT_EQ(f.dir.Read("j.conf") != kJotConfig, c.stored) << what;
      if (c.answer) {
        ASSERT_EQ(f.s.prompts.boxes.size(), 1u) << what;
        EXPECT_EQ(f.s.prompts.boxes[0].text, "是否保存对设置的修改?");
      } else {
        EXPECT_TRUE(f.s.prompts.boxes.empty()) << what;
      }
    }
}

TEST(JotSetupDlg, PickColourPresetsTheChooserAndFormatsTheChoice) {
  SetupFixture f;
  // The second choice is cancelled with colour 0, so writing it by mistake would show as "0,0,0"
  // instead of the loaded "0,0,128".
  f.s.prompts.colours = {{true, svc::Rgb(1, 2, 3)}, {false, 0}};
  f.dlg.OnCommand(IDC_SETUP_PICK_BACKGROUND, 0);
  ASSERT_EQ(f.s.prompts.colourPresets.size(), 1u);
  EXPECT_EQ(f.s.prompts.colourPresets[0], svc::Rgb(255, 255, 240));
  EXPECT_EQ(f.w[IDC_SETUP_BACKGROUND].text, "1,2,3");
  f.dlg.OnCommand(IDC_SETUP_PICK_TEXT, 0);
  EXPECT_EQ(f.s.prompts.colourPresets[1], svc::Rgb(0, 0, 128));
  EXPECT_EQ(f.w[IDC_SETUP_TEXT].text, "0,0,128");
}

}  // namespace

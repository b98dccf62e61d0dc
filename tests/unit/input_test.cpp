/*
 * Drives Jotline's input window through its message handlers, on a fake window and fake services
 * but with real files in a temporary directory. Initialising reads the configuration, loads the
 * output file into the text box, places the window and registers two hot keys. After that the
 * tests send clicks, keys, hot keys, size and session messages and look at the window, the prompts
 * and the file. One rule runs through the saving tests: typed text is not lost without a question,
 * and a file that was not loaded whole is not overwritten.
 */
#include "jotline/input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

#include "fake_services.h"
#include "files/files.h"
#include "fake_window.h"
#include "jot_fixture.h"
#include "jotline/jot_ids.h"

namespace {

struct InputFixture {
  TempDir dir;
  FakeServices s;
  FakeWindow w;
  // Built before j.conf is written, so the configuration can only be read later, on initialising.
  CInput input{"j.conf", s.services};
  // A null output leaves out.txt missing, which is different from an empty file.
  explicit InputFixture(const std::string& config = kJotConfig, const char* output = nullptr)
      : InputFixture(config, [output](InputFixture& f) {
          if (output) f.dir.Write("out.txt", output);
        }) {}
  // `prepare` sets the scene (files, the work area) before the window initialises.
  InputFixture(const std::string& config, const std::function<void(InputFixture&)>& prepare) {
    // The configuration and the output file are named without a folder, so they are found in the
    // temporary directory.
    dir.Write("j.conf", config);
    prepare(*this);
    // This comes after `prepare`, so a scene can change the work area or the DPI but not the
    // starting rectangle. It must precede OnInitDialog, which takes the place and size from it
    // when the configuration gives none.
    w.rect = {20, 30, 155, 63};  // as the template places it
    input.Attach(&w);
    input.OnInitDialog();
  }
  // Notification code 0 is a click.
  void Click(int id) { input.OnCommand(id, 0); }
};

TEST(Input, InitialiseReadsTheFileWholeAndRegistersBothHotKeys) {
  // Longer than a 16-bit length can express, which would show a load that is cut short.
  const std::string big(70000, 'a');
  InputFixture f(kJotConfig, (big + "\r\n尾").c_str());
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].text, big + "\r\n尾") << "a long file is read whole";
  EXPECT_EQ(f.w.focused, IDC_INPUT_TEXT);
  // Positions count bytes: 70000 letters, two for the line end and two for the Han character.
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].selStart, 70004) << "caret behind the text, nothing selected";
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].selEnd, 70004);
  EXPECT_TRUE(f.s.hotKeys.Holds(HOTKEY_ID_JOT_WINDOW));
  EXPECT_TRUE(f.s.hotKeys.Holds(HOTKEY_ID_JOT_TEXT));
  EXPECT_EQ(f.s.hotKeys.registered[0].window, f.w.Native());
  EXPECT_EQ(f.input.BorderColour(), svc::Rgb(255, 200, 100));
  EXPECT_EQ(f.input.DrawnTextColour(), svc::Rgb(0, 0, 128));
  EXPECT_EQ(f.input.BackgroundColour(), svc::Rgb(255, 255, 240));
  EXPECT_TRUE(f.w.topmost);

  InputFixture none;
  EXPECT_EQ(none.w[IDC_INPUT_TEXT].text, "");
}

// The 20 characters replaced are exactly the four zero settings with the line ends between them.
// If the shipped configuration lost that text, find would give npos and replace would throw.
std::string WindowConfig(int x, int y, int cx, int cy) {
  std::string cfg = kJotConfig;
  cfg.replace(cfg.find("x=0\r\ny=0\r\ncx=0\r\ncy=0"), 20,
              "x=" + std::to_string(x) + "\r\ny=" + std::to_string(y) + "\r\ncx=" + std::to_string(cx) +
                  "\r\ncy=" + std::to_string(cy));
  return cfg;
}

// A place of 0,0 and a size of 0 x 0 both mean that the template's is kept, but one coordinate
// other than 0 makes both count, as in 5,0. A configured size below the minimum is raised. The
// text box is then 1 narrower and 14 lower than the size: 400 x 300 gives 399 x 286.
TEST(Input, PlacesTheWindowFromTheConfiguration) {
  const struct {
    int x, y, cx, cy;
    ui::Rect rect;
    int editW, editH;
  } cases[] = {
      {0, 0, 0, 0, {20, 30, 155, 63}, 0, 0},            // template place and size, edit untouched
      {100, 50, 100, 20, {100, 50, 241, 89}, 140, 25},  // raised to 141 x 39
      {0, 0, 400, 300, {20, 30, 420, 330}, 399, 286},
      {5, 0, 0, 0, {5, 0, 140, 33}, 0, 0},
  };
  for (const auto& c : cases) {
    InputFixture f(WindowConfig(c.x, c.y, c.cx, c.cy));
    EXPECT_EQ(f.w.rect.left, c.rect.left);
    EXPECT_EQ(f.w.rect.top, c.rect.top);
    EXPECT_EQ(f.w.rect.Width(), c.rect.Width());
    EXPECT_EQ(f.w.rect.Height(), c.rect.Height());
    EXPECT_EQ(f.w[IDC_INPUT_TEXT].width, c.editW);
    EXPECT_EQ(f.w[IDC_INPUT_TEXT].height, c.editH);
  }
}

// The size is first cut down to the work area, then the place is pushed inside it. At 900,700 with
// 300 x 200 the window moves to 1024 - 300 = 724 and 738 - 200 = 538. The extreme values are there
// because adding a width to them would overflow an int.
TEST(Input, KeepsTheWindowWholeOnTheWorkArea) {
  // The fake's work area is 0,0 to 1024,738; the template puts the window at 20,30, 135 x 33.
  const struct {
    int x, y, cx, cy;
    ui::Rect rect;
    int editW, editH;
  } cases[] = {
      {2147483647, 2147483647, 0, 0, {889, 705, 1024, 738}, 0, 0},
      {-5000, 100, 0, 0, {0, 100, 135, 133}, 0, 0},
      {-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, {0, 0, 1024, 738}, 1023, 724},
      {900, 700, 300, 200, {724, 538, 1024, 738}, 299, 186},
      {100, 50, 5000, 60, {0, 50, 1024, 110}, 1023, 46},
  };
  for (const auto& c : cases) {
    InputFixture f(WindowConfig(c.x, c.y, c.cx, c.cy));
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(f.w.rect.left, c.rect.left) << at;
    EXPECT_EQ(f.w.rect.top, c.rect.top) << at;
    EXPECT_EQ(f.w.rect.right, c.rect.right) << at;
    EXPECT_EQ(f.w.rect.bottom, c.rect.bottom) << at;
    EXPECT_EQ(f.w[IDC_INPUT_TEXT].width, c.editW) << at;
    EXPECT_EQ(f.w[IDC_INPUT_TEXT].height, c.editH) << at;
  }
  // A second monitor to the left of the first.
  InputFixture second(WindowConfig(-100, 30, 0, 0), [](InputFixture& f) {
    // This area ends at 0 on the right. A window 135 wide at -100 would reach 35, so it moves to
    // -135.
    f.w.workArea = {-1280, 0, 0, 1000};
  });
  EXPECT_EQ(second.w.rect.left, -135);
  EXPECT_EQ(second.w.rect.top, 30);
}

// A hot key that is not a number registers nothing, an incomplete colour becomes black for text
// and white for the background, and the text is shown. Without a place or size the template's
// stay.
TEST(Input, MissingOrBrokenKeysGiveSoundDefaults) {
  InputFixture f("[KEY]\r\nhotkey=none\r\n[COLOR]\r\ntext=1,2\r\n");
  EXPECT_TRUE(f.s.hotKeys.registered.empty());
  EXPECT_EQ(f.input.DrawnTextColour(), svc::Rgb(0, 0, 0));
  EXPECT_EQ(f.input.BackgroundColour(), svc::Rgb(255, 255, 255));
  EXPECT_TRUE(f.input.TextShown());
  EXPECT_EQ(f.w.rect.left, 20);
  EXPECT_EQ(f.w.rect.Width(), 135);
}

TEST(Input, SaveWritesTheTextWholeAndAnEmptyBoxLeavesTheFile) {
  // The old content is longer than the new, so leftovers of it would show if the file were not
  // cut.
  InputFixture f(kJotConfig, "old text that is longer");
  f.w[IDC_INPUT_TEXT].text = "第一行\r\n\tsecond";
  f.Click(IDC_INPUT_SAVE);
  EXPECT_EQ(f.dir.Read("out.txt"), "第一行\r\n\tsecond");
  EXPECT_EQ(f.w[IDC_INPUT_SAVE].bitmap, IDB_JOT_SAVE);
  // The button changes its picture for 100 ms as a sign of saving and has its own again
  // afterwards.
  EXPECT_EQ(f.s.clock.slept, 100u);

  // An empty box is not saved and nothing is said about it, so the file keeps the last text.
  f.w[IDC_INPUT_TEXT].text = "";
  f.Click(IDC_INPUT_SAVE);
  EXPECT_EQ(f.dir.Read("out.txt"), "第一行\r\n\tsecond");
  EXPECT_TRUE(f.s.prompts.boxes.empty());
}

// A click on Save that fails gives just the message. The question about unsaved text belongs to
// the ways out.
TEST(Input, SaveFailureIsShownAndTheTextStays) {
  InputFixture f(JotConfigWith("outputfile=out.txt", "outputfile=no\\such\\dir.txt"));
  f.w[IDC_INPUT_TEXT].text = "keep me";
  f.Click(IDC_INPUT_SAVE);
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].owner, f.w.Native());
  EXPECT_EQ(f.s.prompts.boxes[0].text, "Can`t open the file no\\such\\dir.txt to write!");
  EXPECT_EQ(f.s.prompts.boxes[0].caption, "ERROR");
  EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconError);
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].text, "keep me");
  EXPECT_EQ(f.w.endResult, 0);
}

// Every way out of the window keeps what was typed: Quit ends Jotline, the diamond button, Esc
// and closing go back to the settings, the end of the Windows session ends the process.
TEST(Input, EveryWayOutSavesTheTypedText) {
  const struct {
    const char* name;
    std::function<void(InputFixture&)> leave;
    // What the window was ended with. It is 0 at the end of the session, where the dialog is not
    // ended at all.
    int result;
  } cases[] = {
      {"Quit", [](InputFixture& f) { f.Click(IDC_INPUT_QUIT); }, ui::kResultOk},
      {"settings", [](InputFixture& f) { f.Click(IDC_INPUT_SETTINGS); }, ui::kResultCancel},
      {"Esc", [](InputFixture& f) { f.input.OnCommand(ui::kResultCancel, 0); }, ui::kResultCancel},
      {"close", [](InputFixture& f) { f.input.OnClose(); }, ui::kResultCancel},
      {"end of session",
       [](InputFixture& f) {
         // Windows asks first and tells afterwards, and the handlers rely on that order: the
         // answer to the question decides what the second one still has to do.
         EXPECT_TRUE(f.input.OnQueryEndSession());
         f.input.OnEndSession();
       },
       0},
  };
  for (const auto& c : cases) {
    InputFixture f(kJotConfig, "before");
    // Must differ from the loaded text, since unchanged text is not written on leaving.
    f.w[IDC_INPUT_TEXT].text = "typed";
    c.leave(f);
    EXPECT_EQ(f.w.endResult, c.result) << c.name;
    EXPECT_EQ(f.dir.Read("out.txt"), "typed") << c.name;
    EXPECT_TRUE(f.s.hotKeys.registered.empty()) << c.name;
    EXPECT_TRUE(f.s.prompts.boxes.empty()) << c.name;
  }
  InputFixture enter(kJotConfig, "before");
  enter.input.OnCommand(ui::kResultOk, 0);
  EXPECT_EQ(enter.w.endResult, 0) << "a stray OK must not end Jotline behind the user's back";
}

// Text only looked at is not written again on the way out: the file may have been changed in the
// editor the ∪ button opened meanwhile.
TEST(Input, LeavingWithTheTextUnchangedLeavesTheFileAsItIs) {
  for (int button : {IDC_INPUT_QUIT, IDC_INPUT_SETTINGS}) {
    InputFixture f(kJotConfig, "before");
    // The box still holds "before", the text it loaded, so there is nothing of the user's to save
    // and writing it would undo the other editor's work.
    f.dir.Write("out.txt", "changed in another editor");
    f.Click(button);
    EXPECT_EQ(f.dir.Read("out.txt"), "changed in another editor") << button;
    EXPECT_NE(f.w.endResult, 0) << button;
  }
}

// A save that fails on the way out asks: 是 tries again, 否 leaves without the text, 取消 stays.
TEST(Input, AFailedSaveOnTheWayOutAsks) {
  const struct {
    std::vector<int> answers;
    bool folderAppears;  // the second attempt can write
    int result;
    const char* file;  // null: not written
  } cases[] = {
      {{svc::kIdYes}, true, ui::kResultOk, "typed"},
      {{svc::kIdNo}, false, ui::kResultOk, nullptr},
      {{svc::kIdCancel}, false, 0, nullptr},
  };
  for (const auto& c : cases) {
    InputFixture f(JotConfigWith("outputfile=out.txt", "outputfile=later\\out.txt"));
    f.w[IDC_INPUT_TEXT].text = "typed";
    // Answers are used up in the order of the boxes, so the message needs one of its own before
    // the question's.
    f.s.prompts.answers = {svc::kIdOk};  // the failure's message
    f.s.prompts.answers.insert(f.s.prompts.answers.end(), c.answers.begin(), c.answers.end());
    f.s.prompts.whileShown = [&](const FakePrompts::Box& box) {
      // The folder is created while the question is on the screen, after the first failure and
      // before the answer 是 starts the second attempt.
      if (c.folderAppears && box.style == (svc::kMbYesNoCancel | svc::kMbIconQuestion)) f.dir.Write("later/keep", "");
    };
    f.Click(IDC_INPUT_QUIT);
    EXPECT_EQ(f.w.endResult, c.result) << c.answers[0];
    ASSERT_GE(f.s.prompts.boxes.size(), 2u);
    EXPECT_EQ(f.s.prompts.boxes[0].text, "Can`t open the file later\\out.txt to write!");
    EXPECT_EQ(f.s.prompts.boxes[1].text, "是否保存对输入内容的修改?");
    EXPECT_EQ(f.s.prompts.boxes[1].style, svc::kMbYesNoCancel | svc::kMbIconQuestion);
    EXPECT_EQ(f.s.prompts.boxes.size(), 2u) << c.answers[0] << ": one question for one failure";
    if (c.file) {
      EXPECT_EQ(f.dir.Read("later/out.txt"), c.file);
    } else {
      EXPECT_FALSE(files::Exists("later/out.txt"));
    }
    // Staying in the window must keep both keys registered, and leaving must release them.
    EXPECT_EQ(f.s.hotKeys.registered.empty(), c.result != 0) << "the hot keys stay while the window does";
  }
}

// The end of the session waits for the answer: 取消 keeps the session and the window.
TEST(Input, TheEndOfTheSessionIsRefusedWhenTheUserStays) {
  InputFixture f(JotConfigWith("outputfile=out.txt", "outputfile=no\\such\\dir.txt"));
  f.w[IDC_INPUT_TEXT].text = "typed";
  f.s.prompts.answers = {svc::kIdOk, svc::kIdCancel};  // the failure's message, then the question
  EXPECT_FALSE(f.input.OnQueryEndSession());
  EXPECT_EQ(f.w.endResult, 0);
  // Replaces the answers for a second request to end the session, in which the user gives the text
  // up.
  f.s.prompts.answers = {svc::kIdOk, svc::kIdNo};
  EXPECT_TRUE(f.input.OnQueryEndSession()) << "否 lets the session end without the text";
  const size_t boxes = f.s.prompts.boxes.size();
  f.input.OnEndSession();
  EXPECT_EQ(f.s.prompts.boxes.size(), boxes) << "the text the user gave up is not tried again";
}

// Saving hangs on the control character 0x13, not on the letter S. True means the key is used up:
// passed on, the character would land in the text.
TEST(Input, CtrlSSavesInTheBox) {
  InputFixture f(kJotConfig, "before");
  f.w[IDC_INPUT_TEXT].text = "typed";
  EXPECT_FALSE(f.input.OnKeyBeforeDispatch('S', false)) << "the key itself goes on";
  EXPECT_EQ(f.dir.Read("out.txt"), "before");
  EXPECT_TRUE(f.input.OnKeyBeforeDispatch(0x13, true)) << "the character Ctrl+S types is not typed";
  EXPECT_EQ(f.dir.Read("out.txt"), "typed");
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].text, "typed");
}

// A file that is there but that the box could not be given whole: saving the box would replace
// it with less than it holds. The user is told at once, and the file is never saved over.
TEST(Input, NeverSavesOverAFileItDidNotLoadWhole) {
  // The length is given because the constructor would otherwise stop at the zero: two letters, the
  // zero, two letters, two for the line end and two for 尾 make 9.
  const std::string zero("ab\0cd\r\n尾", 9);
  const struct {
    const char* name;
    std::function<void(InputFixture&)> make;
    std::string box;
  } cases[] = {
      {"zero byte", [&](InputFixture& f) { f.dir.Write("out.txt", zero); }, "ab"},
      // The host's file layer reads regular files only: a pipe stands for a file that cannot be read.
      {"unreadable", [](InputFixture&) { ASSERT_EQ(::mkfifo("out.txt", 0644), 0); }, ""},
  };
  for (const auto& c : cases) {
    for (int button : {IDC_INPUT_SAVE, IDC_INPUT_QUIT, IDC_INPUT_SETTINGS}) {
      InputFixture f(kJotConfig, c.make);
      struct stat before;
      // The inode tells whether the file was replaced by a new one, and it works for the pipe too,
      // whose content cannot be read back.
      ASSERT_EQ(::stat("out.txt", &before), 0);
      EXPECT_EQ(f.w[IDC_INPUT_TEXT].text, c.box) << c.name;
      const std::string message =
          "输出文件 out.txt 没有完整读入(无法读取,或含有文本框不能显示的零字节),为了不丢失其中的内容,"
          "不会保存到这个文件。请在设置中另选输出文件。";
      ASSERT_EQ(f.s.prompts.boxes.size(), 1u) << c.name << ": told at once";
      EXPECT_EQ(f.s.prompts.boxes[0].text, message);
      EXPECT_EQ(f.s.prompts.boxes[0].owner, f.w.Native());
      EXPECT_EQ(f.s.prompts.boxes[0].style, svc::kMbIconWarning);

      // Without a change the two buttons that leave would have nothing to save and would not ask.
      f.w[IDC_INPUT_TEXT].text = c.box + " typed";
      f.Click(button);
      struct stat after;
      ASSERT_EQ(::stat("out.txt", &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino) << c.name << " " << button << ": the file was replaced";
      if (c.box == "ab") {
        EXPECT_EQ(f.dir.Read("out.txt"), zero);
      }
      // An attempt to save repeats the warning given on opening and writes nothing.
      EXPECT_EQ(f.s.prompts.boxes[1].text, message);
      // Leaving would drop the typed text: the user is asked, and the answer here (OK, neither
      // 是 nor 否) stays where the user was.
      if (button == IDC_INPUT_SAVE) {
        EXPECT_EQ(f.s.prompts.boxes.size(), 2u) << c.name;
      } else {
        ASSERT_EQ(f.s.prompts.boxes.size(), 3u) << c.name << " " << button;
        EXPECT_EQ(f.s.prompts.boxes[2].text, "是否保存对输入内容的修改?");
        EXPECT_EQ(f.w.endResult, 0) << c.name << " " << button;
      }
    }
  }
  // A missing file loses nothing by being created, so there is no warning and Save works.
  InputFixture missing;  // no file at all is an empty text, saved as usual
  EXPECT_TRUE(missing.s.prompts.boxes.empty());
  missing.w[IDC_INPUT_TEXT].text = "new";
  missing.Click(IDC_INPUT_SAVE);
  EXPECT_EQ(missing.dir.Read("out.txt"), "new");
}

TEST(Input, ADoubleClickOnAButtonActsOnce) {
  // A double click sends the click code and then the double-click code.
  const struct {
    int button;
    // Acting twice would undo a toggle, start the shell a second time or sleep 200 ms instead of
    // 100, so each check tells one run from two.
    std::function<bool(InputFixture&)> ranOnce;
  } cases[] = {
      {IDC_INPUT_SIZE, [](InputFixture& f) { return f.input.Large() && f.w.rect.Width() == 300; }},
      {IDC_INPUT_TOGGLE_TEXT, [](InputFixture& f) { return !f.input.TextShown(); }},
      {IDC_INPUT_HIDE, [](InputFixture& f) { return !f.input.WindowShown() && !f.w.shown; }},
      {IDC_INPUT_OPEN, [](InputFixture& f) { return f.s.shell.calls.size() == 1; }},
      {IDC_INPUT_SAVE, [](InputFixture& f) { return f.s.clock.slept == 100; }},
  };
  for (const auto& c : cases) {
    InputFixture f(kJotConfig, "text");
    f.input.OnCommand(c.button, 0);
    // The second code of the double click has to be ignored.
    f.input.OnCommand(c.button, 1);
    EXPECT_TRUE(c.ranOnce(f)) << c.button;
  }
  InputFixture edit;
  edit.input.OnCommand(IDC_INPUT_TEXT, 0x300);  // the edit box's change notification
  EXPECT_EQ(edit.w.endResult, 0);
}

// Tab goes in at the start of the selection, and both ends of the selection move on by one so that
// the same text stays selected. Positions are bytes: in 汉字xy the range 2 to 4 is 字, and it is 3 to
// 5 afterwards.
TEST(Input, TabIsInsertedAtTheCaretAndMovesTheSelection) {
  InputFixture f;
  f.w[IDC_INPUT_TEXT].text = "abc";
  f.w[IDC_INPUT_TEXT].selStart = f.w[IDC_INPUT_TEXT].selEnd = 3;
  EXPECT_TRUE(f.input.OnKeyBeforeDispatch(ui::kKeyTab, false));
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].text, "abc\t");
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].selStart, 4);

  f.w[IDC_INPUT_TEXT].text = "汉字xy";
  f.w[IDC_INPUT_TEXT].selStart = 2;
  f.w[IDC_INPUT_TEXT].selEnd = 4;
  EXPECT_TRUE(f.input.OnKeyBeforeDispatch(ui::kKeyTab, true));
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].text, "汉\t字xy") << "a selection is not replaced";
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].selStart, 3);
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].selEnd, 5);
  // Other keys are left to the text box.
  EXPECT_FALSE(f.input.OnKeyBeforeDispatch('A', true));
}

// The size button alternates between 300 x 200 with scroll bars and 200 x 50 without them, keeping
// the left edge. The first click gives the large size whatever size the window started with.
TEST(Input, ToggleSizeAndMinimumSize) {
  InputFixture f;
  f.Click(IDC_INPUT_SIZE);
  EXPECT_EQ(f.w.rect.Width(), 300);
  EXPECT_EQ(f.w.rect.Height(), 200);
  EXPECT_EQ(f.w.rect.left, 20);
  EXPECT_TRUE(f.w[IDC_INPUT_TEXT].scrollBars);
  // The text box is measured from the client area, so the frame on both sides comes off before the
  // margin of 1 and the strip of 14.
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].width, 300 - 2 * FakeWindow::kFrame - 1);
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].height, 200 - 2 * FakeWindow::kFrame - 14);
  f.Click(IDC_INPUT_SIZE);
  EXPECT_EQ(f.w.rect.Width(), 200);
  EXPECT_EQ(f.w.rect.Height(), 50);
  EXPECT_FALSE(f.w[IDC_INPUT_TEXT].scrollBars);
  EXPECT_EQ(f.w[IDC_INPUT_SIZE].bitmap, IDB_JOT_SIZE);

  // A size below the minimum is corrected by resizing the window, and the text box is fitted to
  // the corrected size: 141 - 1 and 39 - 14.
  f.input.OnSize(100, 20);
  EXPECT_EQ(f.w.rect.Width(), 141);
  EXPECT_EQ(f.w.rect.Height(), 39);
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].width, 140);
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].height, 25);
}

// Sizes are pixels at 96 DPI, the configured one too, and grow with the screen's DPI; the place
// read from the configuration is the screen's own.
TEST(Input, SizesFollowTheScreensDpi) {
  const struct {
    int dpi;
    int configured[2], large[2], small[2], minimum[2], strip;
  } cases[] = {
      {96, {400, 300}, {300, 200}, {200, 50}, {141, 39}, 14},
      {144, {600, 450}, {450, 300}, {300, 75}, {212, 59}, 21},
      {192, {800, 600}, {600, 400}, {400, 100}, {282, 78}, 28},
  };
  for (const auto& c : cases) {
    // The DPI is set before initialising because the configured size is scaled there.
    InputFixture f(WindowConfig(100, 50, 400, 300), [&c](InputFixture& f) { f.w.dpi = c.dpi; });
    const std::string at = std::to_string(c.dpi) + " DPI";
    EXPECT_EQ((std::vector<int>{f.w.rect.left, f.w.rect.top, f.w.rect.Width(), f.w.rect.Height()}),
              (std::vector<int>{100, 50, c.configured[0], c.configured[1]}))
        << at;
    EXPECT_EQ(f.w[IDC_INPUT_TEXT].height, c.configured[1] - c.strip) << at << ": the text box below the strip";
    f.Click(IDC_INPUT_SIZE);
    EXPECT_EQ((std::vector<int>{f.w.rect.Width(), f.w.rect.Height()}),
              (std::vector<int>{c.large[0], c.large[1]}))
        << at;
    f.Click(IDC_INPUT_SIZE);
    EXPECT_EQ((std::vector<int>{f.w.rect.Width(), f.w.rect.Height()}),
              (std::vector<int>{c.small[0], c.small[1]}))
        << at;
    f.input.OnSize(10, 10);
    EXPECT_EQ((std::vector<int>{f.w.rect.Width(), f.w.rect.Height()}),
              (std::vector<int>{c.minimum[0], c.minimum[1]}))
        << at;
  }
}

TEST(Input, MovedToAScreenOfAnotherDpiTheTextBoxFitsBelowTheRescaledStrip) {
  InputFixture f(WindowConfig(100, 50, 400, 300));
  f.Click(IDC_INPUT_TOGGLE_TEXT);  // text hidden: the button's picture is the behaviour's
  // Windows gives the window its suggested rectangle, half again as large, then says so.
  f.w.dpi = 144;
  f.w.rect = {100, 50, 700, 500};
  // Stands for the button's picture being reset by the change of DPI. The handler has to put back
  // the one that fits the hidden text.
  f.w[IDC_INPUT_TOGGLE_TEXT].bitmap = IDB_JOT_TEXT_SHOWN;
  f.input.OnDpiChanged();
  const ui::Rect client = f.w.ClientRect();
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].height, client.Height() - 21) << "below the 21-pixel strip of 144 DPI";
  // The margin of 1 pixel grows to 1.5 and is rounded up to 2.
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].width, client.Width() - 2);
  EXPECT_EQ(f.w[IDC_INPUT_TOGGLE_TEXT].bitmap, IDB_JOT_TEXT_HIDDEN) << "still the hidden text's picture";
}

// Hidden text is still in the box but drawn in the background's colour. The hot key and the button
// switch the same state, so each can undo the other, and the box is redrawn to show the new
// colour.
TEST(Input, HotKeysAndButtonsToggleWindowAndText) {
  InputFixture f(JotConfigWith("show=true", "show=false"));
  EXPECT_EQ(f.w[IDC_INPUT_TOGGLE_TEXT].bitmap, IDB_JOT_TEXT_HIDDEN);
  EXPECT_EQ(f.input.DrawnTextColour(), f.input.BackgroundColour());
  f.input.OnHotKey(HOTKEY_ID_JOT_TEXT);
  EXPECT_EQ(f.input.DrawnTextColour(), svc::Rgb(0, 0, 128));
  EXPECT_EQ(f.w[IDC_INPUT_TOGGLE_TEXT].bitmap, IDB_JOT_TEXT_SHOWN);
  EXPECT_EQ(f.w[IDC_INPUT_TEXT].redraws, 1);
  f.Click(IDC_INPUT_TOGGLE_TEXT);
  EXPECT_FALSE(f.input.TextShown());
  EXPECT_EQ(f.w[IDC_INPUT_TOGGLE_TEXT].bitmap, IDB_JOT_TEXT_HIDDEN);

  f.Click(IDC_INPUT_HIDE);
  EXPECT_FALSE(f.w.shown);
  f.input.OnHotKey(HOTKEY_ID_JOT_WINDOW);
  EXPECT_TRUE(f.w.shown);
  // An id that is neither of Jotline's two changes nothing.
  f.input.OnHotKey(43690);
  EXPECT_TRUE(f.w.shown);
}

// The shell gets the file as it is on disk, so text typed since the last save is not in it.
TEST(Input, OpenHandsTheOutputFileToTheShellWithoutSaving) {
  InputFixture f(kJotConfig, "disk");
  f.w[IDC_INPUT_TEXT].text = "unsaved";
  f.Click(IDC_INPUT_OPEN);
  ASSERT_EQ(f.s.shell.calls.size(), 1u);
  EXPECT_EQ(f.s.shell.calls[0].file, "out.txt");
  EXPECT_EQ(f.s.shell.calls[0].verb, "");
  EXPECT_TRUE(f.s.shell.calls[0].showNormal);
  EXPECT_EQ(f.dir.Read("out.txt"), "disk");
}

// Jotline started while another program holds Ctrl+Alt+J, the shipped window key.
struct CtrlAltJTaken {
  TempDir dir;
  FakeServices s;
  FakeWindow w;
  CInput input{"j.conf", s.services};
  explicit CtrlAltJTaken(const std::string& config = kJotConfig, const char* sets = nullptr) {
    dir.Write("j.conf", config);
    if (sets) dir.Write("set/sets.conf", sets);
    // The key must be taken before OnInitDialog, where the registration is tried.
    s.hotKeys.taken.push_back({svc::kModControl | svc::kModAlt, 'J'});
    input.Attach(&w);
    input.OnInitDialog();
  }
};

// The two registrations are independent: a refusal of the window's key is told and the text's key
// is still registered.
TEST(Input, RefusedHotKeyIsReportedAndTheWindowRunsOn) {
  CtrlAltJTaken f;
  ASSERT_EQ(f.s.prompts.boxes.size(), 1u);
  EXPECT_EQ(f.s.prompts.boxes[0].text, "注册系统热键失败，请选择其他热键！\n\nCtrl + Alt + J");
  EXPECT_FALSE(f.s.hotKeys.Holds(HOTKEY_ID_JOT_WINDOW));
  EXPECT_TRUE(f.s.hotKeys.Holds(HOTKEY_ID_JOT_TEXT));
}

// The bar is started from the program folder and starts Jotline there: the bar's key is in
// set\sets.conf of the current directory. Jotline's other key is in its own configuration.
TEST(Input, ARefusedHotKeyThatIsTheBarsOrTheOtherOneSaysSo) {
  // 1610 is 0x064A, Ctrl and Alt with 'J'. The first case finds that number in the bar's settings,
  // the second gives it to both of Jotline's keys, and in the third no known owner is found, so
  // the message ends with the key's name.
  const struct {
    const char* sets;  // null: Jotline runs on its own, no set\sets.conf
    std::string config;
    std::string message;
  } cases[] = {
      {"[SYS]\r\nhotkey=1610\r\n", kJotConfig, "Ctrl + Alt + J 已是 Orvane 工具条显示/隐藏的快捷键。"},
      {nullptr, JotConfigWith("hotkey=1611", "hotkey=1610"), "Ctrl + Alt + J 已是 Jotline 隐藏窗口的快捷键。"},
      {nullptr, kJotConfig, "Ctrl + Alt + J"},
  };
  for (const auto& c : cases) {
    CtrlAltJTaken f(c.config, c.sets);
    ASSERT_FALSE(f.s.prompts.boxes.empty()) << c.message;
    // The last box is compared because more than one key may be refused, as when both are
    // Ctrl+Alt+J.
    EXPECT_EQ(f.s.prompts.boxes.back().text, "注册系统热键失败，请选择其他热键！\n\n" + c.message);
  }
}

}  // namespace

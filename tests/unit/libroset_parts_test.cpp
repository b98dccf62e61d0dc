// Libroset's small parts: the hover button's look, path helpers, which card files the browser
// may open, the popup, and the card file named at start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_modeless.h"
#include "fake_services.h"
#include "library/card_opening.h"
#include "libroset/card_browser.h"
#include "libroset/hover_look.h"
#include "libroset/lib_paths.h"
#include "libroset/libroset_ids.h"
#include "libroset/show_msg_dlg.h"
#include "libroset/start_card.h"
#include "temp_dir.h"

namespace {

// The expected channels equal 255 minus k over a divisor, rounded down, and the two flags choose
// the divisors. For k = 63 with neither flag, red and green are 255 - 63/3 = 234 and blue is 255 -
// 63/5 = 243. Hovering changes the red and green divisor to 4, giving 240. The k = 20 row shows
// the rounding: 255 - 20/3 gives 249.
TEST(HoverLook, ShadesFollowTheStateTable) {
  struct Case {
    int k;
    bool hovered, emphasised;
    int r, g, b;
  };
  const Case cases[] = {
      {0, false, false, 255, 255, 255},     {63, false, false, 234, 234, 243},
      {63, false, true, 234, 234, 240},     {63, true, false, 240, 240, 243},
      {63, true, true, 240, 240, 234},      {20, true, true, 250, 250, 249},
  };
  for (const Case& c : cases) {
    const svc::Colour shade = lib::HoverShade(c.k, c.hovered, c.emphasised);
    EXPECT_EQ(svc::Red(shade), c.r) << c.k << c.hovered << c.emphasised;
    EXPECT_EQ(svc::Green(shade), c.g) << c.k << c.hovered << c.emphasised;
    EXPECT_EQ(svc::Blue(shade), c.b) << c.k << c.hovered << c.emphasised;
  }
}

// A row gets its share of 63, rounded down: row 10 of 20 gives 10 * 63 / 20 = 31.5, hence 31. Row
// 20 already reaches 63 and row 22 is held there. A height of 0 also gives 63, so it must not be
// divided by.
TEST(HoverLook, RowsRunThroughTheShadesAndStopAtTheLast) {
  EXPECT_EQ(lib::HoverShadeOfRow(0, 20), 0);
  EXPECT_EQ(lib::HoverShadeOfRow(10, 20), 31);
  EXPECT_EQ(lib::HoverShadeOfRow(20, 20), 63);
  EXPECT_EQ(lib::HoverShadeOfRow(22, 20), 63);  // the rows below the face
  EXPECT_EQ(lib::HoverShadeOfRow(3, 0), 63);
}

// The first argument is hovered, the second focused. Focus changes the result only when the
// pointer is elsewhere.
TEST(HoverLook, FrameIsWarmWhileHoveredCoolWhileOnlyFocused) {
  EXPECT_EQ(lib::HoverFrameOf(true, true), lib::HoverFrame::kWarm);
  EXPECT_EQ(lib::HoverFrameOf(true, false), lib::HoverFrame::kWarm);
  EXPECT_EQ(lib::HoverFrameOf(false, true), lib::HoverFrame::kCool);
  EXPECT_EQ(lib::HoverFrameOf(false, false), lib::HoverFrame::kNone);
}

// Callers can append a file name directly to the result, so a folder that already ends in a
// separator must not get a second one.
TEST(LibPaths, FolderInUseAddsOneBackslash) {
  EXPECT_EQ(lib::FolderInUse("datumlib\\default"), "datumlib\\default\\");
  EXPECT_EQ(lib::FolderInUse("datumlib\\default\\"), "datumlib\\default\\");
  // "表" is B1 ED and "\x5C" is the trail byte of "\x95\x5C": not a backslash.
  EXPECT_EQ(lib::FolderInUse("lib\\\x95\x5C"), "lib\\\x95\x5C\\");
  // An empty folder becomes a lone backslash, which Windows reads as the root of the current
  // drive, not as the current folder.
  EXPECT_EQ(lib::FolderInUse(""), "\\");
}

TEST(LibPaths, CaseFoldingLeavesDoubleByteCharactersAlone) {
  // "\x81\x41" is a GBK character whose trail byte is the letter A.
  EXPECT_EQ(lib::LowerCase("C:\\Lib\\\x81\x41.XML"), "c:\\lib\\\x81\x41.xml");
  EXPECT_TRUE(lib::SameFile("LIB\\A.xml", "lib\\a.XML"));
  // Lowering byte by byte would turn 81 41 into 81 61, which is another character, and two
  // different files would then count as one.
  EXPECT_FALSE(lib::SameFile("lib\\\x81\x41", "lib\\\x81\x61"));
  // The prefix matches without regard to case, but the remainder keeps the path's own spelling.
  // When the prefix does not match, the path comes back whole.
  EXPECT_EQ(lib::WithoutPrefix("C:\\P\\lib\\a.xml", "c:\\p\\"), "lib\\a.xml");
  EXPECT_EQ(lib::WithoutPrefix("D:\\lib\\a.xml", "c:\\p\\"), "D:\\lib\\a.xml");
}

// A quoted name ends at its closing quote and the rest is dropped; without a closing quote it runs
// to the end. An unquoted argument is taken whole, inner spaces included, with the blanks and tabs
// around it trimmed. Text that looks like a switch is returned as a name like any other, and blank
// input or an empty pair of quotes gives an empty name.
TEST(StartCard, TheCommandLineNamesOneFileNeverASwitch) {
  const struct {
    const char* arguments;
    const char* card;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"\"\"", ""},
      {"\"lib\\甲 类\\资料 卡.datum.1.xml\"", "lib\\甲 类\\资料 卡.datum.1.xml"},
      {"  \"C:\\Orvane\\lib\\x.datum.1.xml\"  ", "C:\\Orvane\\lib\\x.datum.1.xml"},
      {"\"lib\\x.datum.1.xml\" ignored", "lib\\x.datum.1.xml"},
      {"\"lib\\unclosed.datum.1.xml", "lib\\unclosed.datum.1.xml"},
      {"lib\\甲 类\\x.datum.1.xml \t", "lib\\甲 类\\x.datum.1.xml"},
      {"\"-C x.conf\"", "-C x.conf"},
      {"-h", "-h"},
      {"\"/S\"", "/S"},
      {"/lib/x.datum.1.xml", "/lib/x.datum.1.xml"},
  };
  for (const auto& c : cases) EXPECT_EQ(lib::CardOnCommandLine(c.arguments), c.card) << c.arguments;
}

// The result is an index into paths, or -1 when no library holds the card. The library in use is
// tried first, then the list in order, and not by the longest match: lib\inner\x with library 2 in
// use gives 0 (lib), although entry 3 is nearer to the card.
TEST(StartCard, TheLibraryHoldingTheCardIsTheOneInUseFirstThenTheFirstRegistered) {
  const std::string program = "C:\\Orvane";
  // The entries cover relative, absolute, nested and backslash-ended folders; relative ones count
  // from the program folder. The empty entry must match nothing, or it would stand for the program
  // folder and claim every card beneath it.
  const std::vector<std::string> paths = {"lib", "", "C:\\Orvane\\二库\\", "lib\\inner", "D:\\cards"};
  const struct {
    const char* card;
    int inUse;
    int holding;
  } cases[] = {
      {"lib\\甲\\x.datum.1.xml", 0, 0},
      {"LIB\\甲\\x.datum.1.xml", 2, 0},
      {"二库\\甲\\x.datum.1.xml", 0, 2},
      {"C:\\Orvane\\二库\\x.datum.1.xml", 0, 2},
      {"c:/orvane/二库/x.datum.1.xml", -1, 2},
      {"lib\\inner\\x.datum.1.xml", 0, 0},  // both hold it: the one in use stays
      {"lib\\inner\\x.datum.1.xml", 3, 3},
      {"lib\\inner\\x.datum.1.xml", 2, 0},
      {"D:\\cards\\x.datum.1.xml", 0, 4},
      {"lib\\..\\二库\\x.datum.1.xml", 0, 2},
      {"lib\\..\\set\\x.datum.1.xml", 0, -1},
      {"libx\\x.datum.1.xml", 0, -1},
      {"x.datum.1.xml", 0, -1},  // the program folder itself is no library
      {"lib", 0, -1},
  };
  // Paths have to be made absolute and their ".." steps resolved before comparing: lib\..\set
  // starts with lib but lies outside it. The match must also end at a folder boundary, which keeps
  // libx out of lib, and the folder itself does not count as a card.
  for (const auto& c : cases)
    EXPECT_EQ(lib::LibraryHolding(paths, c.inUse, c.card, program), c.holding) << c.card << " in use " << c.inUse;
  EXPECT_EQ(lib::LibraryHolding({}, -1, "lib\\x.datum.1.xml", program), -1);
}

// The decision rests on the last extension of the file name alone, in either case. A dot in a
// folder name does not count, an earlier .xml does not help a final .js, and a trailing space is
// enough to refuse.
TEST(CardBrowser, OnlyDocumentsAreHandedToTheShell) {
  const std::pair<const char*, bool> cases[] = {
      {"lib\\a.datum.1.xml", true},     {"lib\\a.datum.1.XML", true},   {"lib\\x.datum.txt", true},
      {"lib\\x.datum.1.exe", false},    {"lib\\x.datum.1.bat", false},  {"lib\\x.datum.1.cmd", false},
      {"lib\\x.datum.1.com", false},    {"lib\\x.datum.1.scr", false},  {"lib\\x.datum.1.lnk", false},
      {"lib\\x.datum.1.xml.js", false}, {"lib\\x.datum.1.pif", false},  {"lib\\x.datum", false},
      {"lib.xml\\x.datum", false},      {"lib\\x.datum.1.xml ", false},
  };
  for (const auto& [path, open] : cases) EXPECT_EQ(library::OpensAsDocument(path), open) << path;

  TempDir dir;
  FakeServices fake;
  const svc::Services& services = fake.services;
  const FakeShell& shell = fake.shell;
  const FakePrompts& prompts = fake.prompts;
  // The refusal comes before any shell call and is reported in one box.
  lib::OpenCardInBrowser(services, nullptr, "lib\\", "lib\\x.datum.1.exe");
  EXPECT_TRUE(shell.calls.empty());
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].caption, "ERROR");
  // The view page is put in place before the second call, which is expected to open a page from
  // that folder.
  dir.Write("lib/_ _VIEW_ _/ViewDatum.html", "");
  lib::OpenCardInBrowser(services, nullptr, "lib\\", "lib\\a.datum.1.xml");
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].verb, "");
  EXPECT_TRUE(shell.calls[0].showNormal);
  // The card's page from the library view, not the card file: browsers no longer style XML.
  const std::string page = shell.calls[0].file;
  EXPECT_EQ(page.rfind("lib\\_ _VIEW_ _\\", 0), 0u) << page;
  EXPECT_EQ(page.substr(page.size() - 5), ".html") << page;
}

TEST(ShowMsgDlg, TextSetWhileHiddenIsShownAndThePopupMovesWithoutResizing) {
  FakeModeless modeless;
  CShowMsgDlg popup("");
  // modeless is declared before popup and so is destroyed after it.
  ASSERT_TRUE(modeless.Create(popup, nullptr));
  FakeWindow& w = modeless.Of(&popup);
  w.rect = {0, 0, 250, 21};
  popup.Show(0, 0, false);
  popup.SetText("正在读取");
  EXPECT_EQ(w.ItemText(IDC_SHOW_MSG_TEXT), "正在读取");
  const int redraws = w[IDC_SHOW_MSG_TEXT].redraws;
  popup.Show(70, 90, true);
  EXPECT_TRUE(w.shown);
  // Painted at once: the owner's thread is busy while the popup shows.
  EXPECT_GT(w[IDC_SHOW_MSG_TEXT].redraws, redraws);
  popup.SetText("正在扫描");
  // At least one redraw came from showing the popup and at least one more from this text, hence
  // the + 1.
  EXPECT_GT(w[IDC_SHOW_MSG_TEXT].redraws, redraws + 1);
  EXPECT_EQ(w.rect.left, 70);
  EXPECT_EQ(w.rect.top, 90);
  EXPECT_EQ(w.rect.Width(), 250);
  EXPECT_EQ(w.rect.Height(), 21);
  // The next step's text where it stands: painted once, by SetText.
  const int painted = w[IDC_SHOW_MSG_TEXT].redraws;
  popup.Show(70, 90, true);
  EXPECT_EQ(w[IDC_SHOW_MSG_TEXT].redraws, painted);
  // Hidden, or asked for elsewhere: shown there and painted again.
  popup.Hide();
  EXPECT_FALSE(w.shown);
  popup.Show(70, 90, true);
  EXPECT_TRUE(w.shown);
  // From here the counts are exact: one redraw for reappearing, then one more for the move.
  EXPECT_EQ(w[IDC_SHOW_MSG_TEXT].redraws, painted + 1);
  popup.Show(80, 95, true);
  EXPECT_EQ(w.rect.left, 80);
  EXPECT_EQ(w.rect.top, 95);
  EXPECT_EQ(w[IDC_SHOW_MSG_TEXT].redraws, painted + 2);
  // Enter and Esc do not end it.
  popup.OnCommand(ui::kResultOk, 0);
  popup.OnCommand(ui::kResultCancel, 0);
  // endResult still holds 0, so neither command closed the popup.
  EXPECT_EQ(w.endResult, 0);
}

}  // namespace

// Tab reaches every control of the main program's windows that takes input: each is a tab stop,
// and a group of radio buttons is a group of its own, entered at its first button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rc_templates.h"
#include "temp_dir.h"

namespace {

const std::string kRoot = ORVANE_SOURCE_DIR;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsRadio(const RcControl& c) {
  return c.statement == "AUTORADIOBUTTON" || c.statement == "RADIOBUTTON" ||
         (Lower(c.className) == "button" && (c.Has("BS_AUTORADIOBUTTON") || c.Has("BS_RADIOBUTTON")));
}

bool TakesInput(const RcControl& c) {
  static const char* const kStatements[] = {"PUSHBUTTON", "DEFPUSHBUTTON", "EDITTEXT",    "COMBOBOX",       "LISTBOX",
                                            "AUTOCHECKBOX", "CHECKBOX",    "RADIOBUTTON", "AUTORADIOBUTTON"};
  if (std::find(std::begin(kStatements), std::end(kStatements), c.statement) != std::end(kStatements)) return true;
  if (c.statement != "CONTROL") return false;
  static const char* const kClasses[] = {"edit", "combobox", "listbox", "msctls_hotkey32", "syslistview32",
                                         "systreeview32", "wc_treeviewa", "wc_listviewa", "orvanetextview"};
  const std::string name = Lower(c.className);
  if (name == "button") return !c.Has("BS_GROUPBOX");
  return std::find(std::begin(kClasses), std::end(kClasses), name) != std::end(kClasses);
}

TEST(TabOrder, EveryControlThatTakesInputIsATabStop) {
  int seen = 0;
  for (const std::string& script : MainProgramScripts(kRoot))
    for (const RcDialog& dialog : ReadRcDialogs(script, kRoot))
      for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const RcControl& c = dialog.controls[i];
        if (!TakesInput(c)) continue;
        ++seen;
        // The arrow keys reach the other buttons of a radio group; Tab lands on its first.
        const bool laterRadio = IsRadio(c) && i > 0 && IsRadio(dialog.controls[i - 1]) && !c.Has("WS_GROUP");
        if (!laterRadio) {
          EXPECT_TRUE(c.Has("WS_TABSTOP")) << dialog.name << ": " << c.Describe();
        }
      }
  EXPECT_GT(seen, 0) << "the templates were read";
}

TEST(TabOrder, ARadioGroupStartsAGroupAndTheControlAfterItTheNext) {
  for (const std::string& script : MainProgramScripts(kRoot))
    for (const RcDialog& dialog : ReadRcDialogs(script, kRoot))
      for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const RcControl& c = dialog.controls[i];
        const bool radio = IsRadio(c), afterRadio = i > 0 && IsRadio(dialog.controls[i - 1]);
        // Without a new group after it, the arrow keys would wander on from the radio buttons.
        if (radio != afterRadio) {
          EXPECT_TRUE(c.Has("WS_GROUP")) << dialog.name << ": " << c.Describe();
        }
      }
}

// The reader itself, on a script with what the program's scripts use: macros of both kinds,
// continued statements, the styles a statement has unasked and NOT.
TEST(RcTemplates, ReadsControlsAsTheResourceCompilerBuildsThem) {
  TempDir dir;
  dir.Write("rc_reader_ids.h", "#define IDD_X 300\n#define IDC_A 1001\n#define IDC_B 1002\n#define IDC_C 1003\n");
  dir.Write("rc_reader.rc",
            "#include \"rc_reader_ids.h\"\n"
            "#define BUTTON(text, id) PUSHBUTTON text, id, 1, 1, 10, 10\n"
            "#define PICTURE SS_BITMAP | SS_NOTIFY | \\\n    WS_CHILD\n"
            "IDR_M MENU\nBEGIN\n    POPUP \"p\"\n    BEGIN\n        MENUITEM \"x\", 5\n    END\nEND\n"
            "IDD_X DIALOGEX 0, 0, 100, 100\nSTYLE WS_POPUP\nFONT 8, \"MS Shell Dlg\"\nBEGIN\n"
            "    BUTTON(\"\xE2\x88\xBD\", IDC_A) // save\n"
            "    EDITTEXT IDC_B, 1, 1, 10, 10, ES_AUTOHSCROLL | NOT WS_TABSTOP\n"
            "    CONTROL \"\", IDC_C, \"Static\",\n            PICTURE, 1, 1, 10, 10\n"
            "    LTEXT \"a, b\", -1, 1, 1, 10, 10\n"
            "END\n");
  const std::vector<RcDialog> dialogs = ReadRcDialogs(dir.Path() + "/rc_reader.rc", dir.Path());
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].id, 300);
  const std::vector<RcControl>& c = dialogs[0].controls;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].statement, "PUSHBUTTON");
  EXPECT_EQ(c[0].caption, "\xE2\x88\xBD");
  EXPECT_EQ(c[0].id, 1001);
  EXPECT_TRUE(c[0].Has("WS_TABSTOP")) << "a push button is a tab stop unasked";
  EXPECT_EQ(c[1].id, 1002);
  EXPECT_TRUE(c[1].Has("ES_AUTOHSCROLL"));
  EXPECT_FALSE(c[1].Has("WS_TABSTOP")) << "NOT takes it away";
  EXPECT_EQ(c[2].className, "Static");
  EXPECT_TRUE(c[2].Has("SS_NOTIFY") && c[2].Has("WS_CHILD")) << "the macro of styles, over two lines";
  EXPECT_FALSE(c[2].Has("WS_TABSTOP"));
  EXPECT_EQ(c[3].caption, "a, b");
  EXPECT_EQ(c[3].id, -1);
}

}  // namespace

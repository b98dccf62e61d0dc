#pragma once
// The dialog templates of a resource script as the resource compiler builds them: each control's
// statement, caption, id (numbers from the headers the script includes), class and styles, with
// the script's macros expanded and the styles a statement has without being asked for; and its
// menus' items and its bitmaps.
#include <set>
#include <string>
#include <vector>

struct RcControl {
  std::string statement;  // PUSHBUTTON, EDITTEXT, CONTROL, ...
  std::string caption;    // UTF-8, as the script has it
  std::string idName;     // as the script names it
  int id = -1;
  std::string className;  // CONTROL statements: as written, quotes removed
  std::set<std::string> styles;
  bool Has(const std::string& style) const { return styles.count(style) != 0; }
  std::string Describe() const { return statement + " \"" + caption + "\" " + idName; }
};

struct RcDialog {
  std::string name;  // IDD_...
  int id = -1;
  std::vector<RcControl> controls;  // in the template's order, which is the Tab order
};

struct RcMenu {
  std::string name;  // IDR_...
  int id = -1;
  std::vector<int> commands;  // the ids of its items, those of its pop-ups' included, in order
};

struct RcBitmap {
  std::string idName;  // as the script names it: "IDB_X" or "IDB_X + BITMAP_AT_150"
  int id = -1;
  std::string file;  // as the script names it
};

// The dialogs of the resource script at `path`; headers it includes with quotes are found below
// `sourceRoot`. A statement the reader does not know ends the test with a failure.
std::vector<RcDialog> ReadRcDialogs(const std::string& path, const std::string& sourceRoot);
// The menus and the bitmaps of the resource script at `path`, read as ReadRcDialogs does.
std::vector<RcMenu> ReadRcMenus(const std::string& path, const std::string& sourceRoot);
std::vector<RcBitmap> ReadRcBitmaps(const std::string& path, const std::string& sourceRoot);
// The scripts of the main program's windows: every orvane/*/*.rc and the bar's own.
std::vector<std::string> MainProgramScripts(const std::string& sourceRoot);

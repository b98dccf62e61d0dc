// The panel table against everything outside it that must name a panel too: the bar's template,
// its menus, the artwork, the exit order, and the places that hold a panel's files. Each check
// names the panel and what it lacks, so that a new row shows what is left to add.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "orvane/backup/backup_places.h"
#include "orvane/panel_table.h"
#include "orvane/shell/bar_buttons.h"
#include "orvane/shell/orvane_ids.h"
#include "rc_templates.h"
#include "temp_dir.h"
#include "winui/bitmap_scales.h"

namespace {

// Walks the panel table by index, 0 to kPanelCount - 1, and holds each row against source files
// read from below kRoot and against functions the test links in. Scripts go through the rc
// readers; the CMake and installer files are searched as plain text, so their exact wording
// matters. A zero command or button, or a null folder, means the row has none, and the check for
// it is skipped. Inside the loops the checks are mostly EXPECT, so one run lists every gap; ASSERT
// stands where going on would use a null pointer or check nothing.
const std::string kRoot = ORVANE_SOURCE_DIR;

// A file that cannot be opened gives an empty string, not a failure, so each caller has to check
// that it got its text.
std::string ReadText(const std::string& path) {
  std::ifstream in(kRoot + "/" + path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Takes off one backslash at most: "note\" becomes "note". The empty test comes first because
// back() needs a character.
std::string WithoutBackslash(std::string folder) {
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

// The result points into the caller's vector, which must outlive it and not grow meanwhile. The
// first dialog with the id wins; null means none has it.
const RcDialog* DialogOf(const std::vector<RcDialog>& dialogs, int id) {
  for (const RcDialog& d : dialogs)
    if (d.id == id) return &d;
  return nullptr;
}

TEST(PanelTable, EachRowIsItsKindAndTheExitOrderTakesEveryPanelOnce) {
  std::set<std::string> names;
  std::map<int, std::vector<std::string>> byPlace;
  for (int k = 0; k < kPanelCount; ++k) {
    const PanelRow& row = PanelRowOf(k);
    EXPECT_EQ(row.kind, k) << "row " << k << " is of another kind (or missing)";
    // Must stop here: the next line builds a std::string from the name, which a null pointer does
    // not allow.
    ASSERT_TRUE(row.name) << "row " << k << " has no name";
    EXPECT_TRUE(names.insert(row.name).second) << "two rows are called \"" << row.name << "\"";
    byPlace[row.exitPlace].push_back(row.name);
  }
  for (int place = 0; place < kPanelCount; ++place) {
    // Indexing adds an empty list for a place nobody holds, so a gap is reported as 0 panels. With
    // three panels at places 0, 2 and 2, place 1 has none and place 2 has two.
    const std::vector<std::string>& held = byPlace[place];
    EXPECT_EQ(held.size(), 1u) << "exit place " << place << " is held by " << held.size() << " panels"
                               << (held.empty() ? "" : ", first \"" + held.front() + "\"");
  }
  // Catches places outside the range, which the loop above never asks for. Those lists came from a
  // push_back, so front() in the message has an element.
  for (const auto& [place, held] : byPlace)
    EXPECT_TRUE(place >= 0 && place < kPanelCount) << "\"" << held.front() << "\" has exit place " << place
                                                   << ", outside 0.." << kPanelCount - 1;
}

TEST(PanelTable, EveryRowsTemplateAndCommandsAreInTheProgramsScripts) {
  std::vector<RcDialog> dialogs;
  for (const std::string& script : MainProgramScripts(kRoot)) {
    const std::vector<RcDialog> own = ReadRcDialogs(script, kRoot);
    dialogs.insert(dialogs.end(), own.begin(), own.end());
  }
  const std::string barScript = kRoot + "/resources/orvane/orvane.rc";
  std::map<std::string, std::set<int>> menus;
  // Menus of one name are merged into one set, so the count below is of different names.
  for (const RcMenu& menu : ReadRcMenus(barScript, kRoot)) menus[menu.name].insert(menu.commands.begin(), menu.commands.end());
  // Without this stop, a script that gave no menus would leave the inner loop below empty and the
  // test would pass.
  ASSERT_EQ(menus.size(), 2u) << "the bar's menu and the tray's";
  for (int k = 0; k < kPanelCount; ++k) {
    const PanelRow& row = PanelRowOf(k);
    EXPECT_TRUE(DialogOf(dialogs, row.templateId))
        << "\"" << row.name << "\": no script of orvane/*/ has its template " << row.templateId;
    if (row.menuCommand == 0) continue;
    for (const auto& [menu, commands] : menus)
      EXPECT_TRUE(commands.count(row.menuCommand))
          << "\"" << row.name << "\": " << menu << " has no item for its command " << row.menuCommand;
  }
  // The search has no command of its own: the menu's three search commands open it.
  EXPECT_TRUE(menus["IDR_MAIN_MENU"].count(ID_CMD_SEARCH_TEXT)) << "the menu was read";
}

TEST(PanelTable, TheBarsTemplateHoldsExactlyTheBarsButtons) {
  const std::vector<RcDialog> dialogs = ReadRcDialogs(kRoot + "/resources/orvane/orvane.rc", kRoot);
  // Points into dialogs, so that vector has to stay alive for the whole test.
  const RcDialog* bar = DialogOf(dialogs, IDD_SHELL_BAR);
  ASSERT_TRUE(bar) << "resources/orvane/orvane.rc has no IDD_SHELL_BAR";
  std::set<int> placed;
  for (const RcControl& c : bar->controls) {
    placed.insert(c.id);
    EXPECT_TRUE(IsBarButton(c.id)) << "the bar's template has " << c.Describe()
                                   << ", which is no panel's button in the table and none of the bar's own";
  }
  for (int k = 0; k < kPanelCount; ++k) {
    const PanelRow& row = PanelRowOf(k);
    if (row.barButton == 0) continue;
    EXPECT_TRUE(placed.count(row.barButton))
        << "\"" << row.name << "\": the bar's template has no control " << row.barButton << " for its button";
  }
  // The rows were checked first so that a lack names its panel; this pass goes through the whole
  // button list by control number.
  for (const BarButton& button : BarButtons())
    EXPECT_TRUE(placed.count(button.control)) << "the bar's template has no button " << button.control;
}

// Every picture a button shows is compiled in at each scale, from a file that is there: windres
// finds the files below the program's include folders, the source root and resources/orvane.
TEST(PanelTable, EveryButtonsArtworkIsInTheResourcesAtEachScale) {
  std::map<int, RcBitmap> bitmaps;
  for (const std::string& script : MainProgramScripts(kRoot))
    for (const RcBitmap& bitmap : ReadRcBitmaps(script, kRoot)) {
      EXPECT_GE(bitmap.id, 0) << script << ": " << bitmap.idName << " has no number";
      // emplace keeps the first bitmap of a number and returns false for a second, even when the
      // two stand in different scripts.
      EXPECT_TRUE(bitmaps.emplace(bitmap.id, bitmap).second) << script << ": " << bitmap.idName << " twice";
      namespace fs = std::filesystem;
      EXPECT_TRUE(fs::exists(kRoot + "/" + bitmap.file) || fs::exists(kRoot + "/resources/orvane/" + bitmap.file))
          << script << ": " << bitmap.idName << " names \"" << bitmap.file << "\", which is not there";
    }
  ASSERT_TRUE(bitmaps.count(IDB_BAR_BACKGROUND)) << "the bitmaps were read";
  for (const BarButton& button : BarButtons())
    for (int picture : {button.restBitmap, button.pressedBitmap}) {
      if (picture == 0) continue;
      // A scaled picture's number is the base number plus the scale's constant; 0 stands for the
      // base picture itself.
      for (int scale : {0, BITMAP_AT_150, BITMAP_AT_200})
        EXPECT_TRUE(bitmaps.count(picture + scale))
            << "button " << button.control << ": no script compiles its bitmap " << picture << " + " << scale;
    }
  for (int k = 0; k < kPanelCount; ++k) {
    const PanelRow& row = PanelRowOf(k);
    // A row with a button but one picture compares true with false and fails, as does a row with
    // both pictures and no button.
    EXPECT_EQ(row.barButton != 0, row.restBitmap != 0 && row.pressedBitmap != 0)
        << "\"" << row.name << "\": a button needs both pictures, and only a button has them";
  }
}

// A panel's own folder is backed up and may be restored, and a fresh program folder has it: the
// program folder's layout and the installer make it.
TEST(PanelTable, EveryPanelsFolderIsBackedUpRestoredAndMadeAtInstall) {
  TempDir dir;
  std::string layoutFolders;  // the words of layout_dist.cmake's "foreach(folder ...)"
  {
    const std::string layout = ReadText("cmake/layout_dist.cmake");
    const size_t at = layout.find("foreach(folder ");
    // Has to stop before the cut below, since adding to npos would wrap round to a wrong position.
    ASSERT_NE(at, std::string::npos) << "cmake/layout_dist.cmake makes no folders";
    // 15 is the length of "foreach(folder ". From "foreach(folder note set)" this keeps " note set
    // "; the added spaces let the first and last words match whole, so "note" is not found inside
    // "notes".
    layoutFolders = " " + layout.substr(at + 15, layout.find(')', at) - at - 15) + " ";
  }
  const std::string installer = ReadText("installer/orvane.nsi");
  ASSERT_FALSE(installer.empty());
  std::vector<backup::Place> places = backup::PlacesOfProgramFolder();
  int folders = 0;
  for (int k = 0; k < kPanelCount; ++k) {
    const PanelRow& row = PanelRowOf(k);
    if (!row.dataFolder) continue;
    ++folders;
    const std::string folder = WithoutBackslash(row.dataFolder);
    // Putting the backslash back shows whether the row had one: "note" would be compared with
    // "note\" and fail.
    EXPECT_EQ(std::string(row.dataFolder), folder + "\\") << "\"" << row.name << "\": ends with a backslash";
    // Places are compared by exact path, without the closing backslash.
    auto place = std::find_if(places.begin(), places.end(), [&](const backup::Place& p) { return p.path == folder; });
    if (place == places.end()) {
      ADD_FAILURE() << "\"" << row.name << "\": a backup does not hold " << folder;
    } else {
      std::string offending;
      EXPECT_EQ(backup::JudgePlace(*place, places, {}, dir.Path(), offending), backup::PlaceVerdict::kRestore)
          << "\"" << row.name << "\": a restore does not put back " << folder;
    }
    EXPECT_NE(layoutFolders.find(" " + folder + " "), std::string::npos)
        << "\"" << row.name << "\": cmake/layout_dist.cmake does not make " << folder;
    // The closing quote is part of the search, so a longer folder name or a subfolder does not
    // count.
    EXPECT_NE(installer.find("CreateDirectory \"$INSTDIR\\" + folder + "\""), std::string::npos)
        << "\"" << row.name << "\": installer/orvane.nsi does not make " << folder;
  }
  // If no row had a folder, the loop would check nothing and still pass.
  EXPECT_GT(folders, 0) << "the record panels keep their files in folders of their own";
}

}  // namespace

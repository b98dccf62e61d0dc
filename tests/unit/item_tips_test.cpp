// The buttons of the main program's windows that show a symbol or a picture instead of words say
// in a tooltip what they do. The buttons are read from the templates, so a new one without a tip
// fails here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "datum_fixture.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "rc_templates.h"
#include "shell_fixture.h"

namespace {

const std::string kRoot = ORVANE_SOURCE_DIR;

// control id -> tip, for each template id
using WindowTips = std::map<int, std::map<int, std::string>>;

void Take(int templateId, const FakeWindow& w, WindowTips& tips) {
  auto& own = tips[templateId];
  for (const auto& [id, control] : w.controls)
    if (!control.tip.empty()) own[id] = control.tip;
}

// The tips of every window the bar makes: itself, its panels, and the tree browser opened from
// the datum card editor.
WindowTips TipsOfTheBarsWindows() {
  WindowTips tips;
  {
    BarFixture f({}, true, kSetsConf, true);
    f.FirstTimer();
    Take(IDD_SHELL_BAR, f.w, tips);
    for (const auto& [dialog, window] : f.modeless.windows) Take(dialog->TemplateId(), *window, tips);
  }
  {
    DatumFixture f;
    f.Start();
    f.dlg->ShowNewCard();
    f.Click(IDC_DATUM_TREE);
    for (const auto& [dialog, window] : f.bar.modeless.windows) Take(dialog->TemplateId(), *window, tips);
  }
  return tips;
}

// A caption of signs only: no letter of the Latin alphabet, no digit and no Chinese character.
bool IsSymbolCaption(const std::string& utf8) {
  if (utf8.empty()) return false;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    unsigned code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (code < 0x80 && std::isalnum(static_cast<int>(code))) return false;
    if ((code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) || code >= 0x20000) return false;
  }
  return true;
}

bool IsStatic(const RcControl& c) {
  std::string name = c.className;
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name == "static";
}

// A push button with a symbol for its caption, or a picture that takes clicks.
bool NeedsTip(const RcControl& c) {
  if (c.statement == "PUSHBUTTON" || c.statement == "DEFPUSHBUTTON") return IsSymbolCaption(c.caption);
  return c.statement == "CONTROL" && IsStatic(c) && c.Has("SS_NOTIFY");
}

TEST(ItemTips, ASymbolCaptionHasNoWordInIt) {
  const struct {
    const char* caption;
    bool symbol;
  } kCases[] = {
      {u8"＜", true},     {u8"∽", true},   {u8"β", true},  {u8"＠", true}, {u8"×", true}, {u8"§", true},
      {u8"提  醒", false}, {u8"浏览", false}, {u8"OK", false}, {u8"X:", false}, {u8"", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsSymbolCaption(c.caption), c.symbol) << c.caption;
}

TEST(ItemTips, EverySymbolOrPictureButtonOfTheBarsWindowsHasATip) {
  const WindowTips tips = TipsOfTheBarsWindows();
  std::set<std::pair<int, int>> needed;  // template, control
  for (const std::string& script : MainProgramScripts(kRoot))
    for (const RcDialog& dialog : ReadRcDialogs(script, kRoot))
      for (const RcControl& c : dialog.controls) {
        if (!NeedsTip(c)) continue;
        needed.insert({dialog.id, c.id});
        auto window = tips.find(dialog.id);
        if (window == tips.end()) {
          ADD_FAILURE() << dialog.name << " in " << script << " has " << c.Describe()
                        << ", and no window made from it gave any tip";
          continue;
        }
        auto tip = window->second.find(c.id);
        EXPECT_TRUE(tip != window->second.end()) << dialog.name << ": " << c.Describe() << " has no tip";
      }
  // The templates were read: the buttons of each kind are among those found.
  for (std::pair<int, int> known : {std::pair{IDD_NOTES, IDC_NOTE_SAVE}, std::pair{IDD_CONTACTS, IDC_COMU_SEARCH},
                                    std::pair{IDD_DATUM_EDITOR, IDC_DATUM_LIBROSET},
                                    std::pair{IDD_DATUM_TREE, IDC_TREE_CLOSE},
                                    std::pair{IDD_QUICK_LAUNCH, IDC_LAUNCH_STUDY},
                                    std::pair{IDD_SHELL_BAR, IDC_BAR_HIDE}})
    EXPECT_TRUE(needed.count(known)) << "template " << known.first << " control " << known.second;
}

TEST(ItemTips, EveryTipBelongsToAControlOfItsWindowsTemplate) {
  std::map<int, std::set<int>> controls;
  for (const std::string& script : MainProgramScripts(kRoot))
    for (const RcDialog& dialog : ReadRcDialogs(script, kRoot))
      for (const RcControl& c : dialog.controls) controls[dialog.id].insert(c.id);
  for (const auto& [templateId, tips] : TipsOfTheBarsWindows())
    for (const auto& [id, text] : tips)
      EXPECT_TRUE(controls[templateId].count(id)) << "template " << templateId << " has no control " << id
                                                  << " for the tip \"" << text << "\"";
}

}  // namespace

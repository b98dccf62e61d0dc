/*
 * Drives the running main program through its windows for the cases, and prepares card files and
 * counter texts for them. A case waits for the bar first, because the panel steps click buttons on
 * it, and the exit step needs the program still running. The datum steps build on one another: the
 * editor opens as a panel below the bar, then one step back brings up the last card of the line
 * index, which is where the card step puts its entry.
 */
#include "bar_steps.h"

#include "files/files.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace e2e {

HWND WaitBar(const Program& p) {
  HWND bar = p.WaitDialog({IDC_BAR_MENU, IDC_BAR_NOTICE}, "the bar");
  Settle(bar);
  // A click that comes before the panels exist would have nothing to open, hence the extra pause.
  Sleep(200);
  return bar;
}

HWND OpenPanel(const Program& p, HWND bar, int button, std::initializer_list<int> ids,
               const std::string& what) {
  Click(bar, button);
  HWND panel = p.WaitDialog(ids, what);
  // Wine can report a window's place a moment after it is shown, on a busy machine.
  RECT b, r;
  // The two rectangles outlive the wait, so after 2 seconds without a match the message below
  // reports the last places read.
  const bool below = WaitUntil([&] {
    GetWindowRect(bar, &b);
    GetWindowRect(panel, &r);
    return r.left == b.left && r.top == b.bottom;
  }, 2000);
  Check(below, what + " stands below the bar at " + std::to_string(b.left) + "," + std::to_string(b.bottom) +
                   ", not at " + std::to_string(r.left) + "," + std::to_string(r.top));
  return panel;
}

HWND OpenDatumEditor(const Program& p, HWND bar) {
  return OpenPanel(p, bar, IDC_BAR_DATUM, {IDC_DATUM_CONTENT, IDC_DATUM_TITLE, IDC_DATUM_CLASS}, "the datum editor");
}

HWND DatumEditorOnListedCard(const Program& p, HWND bar, const std::string& title) {
  HWND editor = OpenDatumEditor(p, bar);
  // The editor opens on a new card past the end of the list, so a single step back lands on the
  // last one listed.
  ClickButton(editor, IDC_DATUM_PREVIOUS);
  CheckEqual(ItemTextOnce(editor, IDC_DATUM_TITLE, title), title, "← shows the saved card");
  return editor;
}

void ExitBar(Program& p, HWND bar) {
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  // Wine without a window manager may take a second or two for each window that goes.
  Check(p.WaitExit(15000), "the exit command ends the program");
}

// The header, the number and its line end are matched as one piece, so a maxid of another section
// is left alone and a counter of 1 is not found in maxid=10. For COMU from 0 to 1, only the 0
// under [COMU] changes.
std::string WithCounter(const std::string& sets, const std::string& section, int from, int to) {
  const std::string old = "[" + section + "]\r\nmaxid=" + std::to_string(from) + "\r\n";
  const size_t at = sets.find(old);
  Check(at != std::string::npos, "the counter of " + section + " is " + std::to_string(from) + ": " + sets);
  std::string changed = sets;
  changed.replace(at, old.size(), "[" + section + "]\r\nmaxid=" + std::to_string(to) + "\r\n");
  return changed;
}

namespace {
// Relative to the program folder: the Folder methods take it as it is, the files functions need
// f.Path() before it.
const std::string kDatumLibrary = "datumlib\\default\\";
}  // namespace

std::string ListDatumCard(const Folder& f, const std::string& title, int number, const std::string& content) {
  const std::string file = kDatumLibrary + "未分类\\" + title + ".datum." + std::to_string(number) + ".xml";
  files::CreateFolder(f.Path() + "\\" + kDatumLibrary + "未分类");
  f.Write(file, "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<!DOCTYPE datum SYSTEM \"x.dtd\">\r\n"
                "\t\t\t\t\t\t\t<!-- copy -->\r\n<?xml-stylesheet type=\"text/xsl\" href=\"x.xsl\"?>\r\n\r\n"
                "<datum>\r\n\t<title>" + title + "</title>\r\n\t<class>未分类</class>\r\n"
                "\t<founddate>2003-5-4 9:4</founddate>\r\n\t<modifieddate>2003-5-4 9:4</modifieddate>\r\n"
                "\t<source></source>\r\n\t<keyword></keyword>\r\n\t<content>\r\n\t\t<part>" + content +
                "</part>\r\n\t</content>\r\n\t<correlativelink>\r\n\t</correlativelink>\r\n</datum>");
  std::string index = f.Read(kDatumLibrary + "_ _SETS_ _\\lineindex.list");
  // The entry goes in just before the closing tag and so becomes the last in the list. The index
  // must already exist with that tag, since insert throws when find returns npos.
  index.insert(index.find("</lineindex>"), "\t<link>\r\n\t\t<name>" + title + "</name>\r\n\t\t<url>" + file +
                                                "</url>\r\n\t\t<class>未分类</class>\r\n\t\t<date></date>\r\n"
                                                "\t\t<keyword></keyword>\r\n\t\t<source></source>\r\n\t</link>\r\n");
  f.Write(kDatumLibrary + "_ _SETS_ _\\lineindex.list", index);
  return file;
}

}  // namespace e2e

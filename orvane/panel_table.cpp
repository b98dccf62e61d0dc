/*
 * Holds one constant row per panel and answers the lookups made in it. PanelRowOf indexes the
 * table directly by kind, PanelRowOfCommand searches it by button or command number, and the
 * factory calls the row's function pointer to build the panel. The table is never changed at run
 * time.
 */
#include "orvane/panel_table.h"

#include "orvane/contacts/comu_dlg.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/datum/datum_dlg.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/launch/launch_ids.h"
#include "orvane/launch/run_wnd.h"
#include "orvane/notes/note_dlg.h"
#include "orvane/notes/note_ids.h"
#include "orvane/search/search_dlg.h"
#include "orvane/search/search_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/toolbox/tool_box.h"
#include "orvane/toolbox/toolbox_ids.h"
#include "records/record_ids.h"

namespace {

// Gives each panel class a plain function of the one type that PanelRow::make can hold. The class
// needs a constructor taking the services and the bar.
template <class Panel>
std::unique_ptr<CPanel> Make(const svc::Services& services, CShellBar& bar) {
  return std::make_unique<Panel>(services, bar);
}

// Rows must stand in the order of PanelKind, since they are found by index. The exit order is
// separate: the tool box (3) closes before the notes (4), though its row comes later.
const PanelRow kPanelRows[kPanelCount] = {
    {kQuickLaunch, "quick launch", IDD_QUICK_LAUNCH, IDC_BAR_LAUNCH, ID_CMD_LAUNCH, IDB_BAR_LAUNCH,
     IDB_BAR_LAUNCH_DOWN, 0, nullptr, Make<CRunWnd>},
    {kDatumEditor, "datum", IDD_DATUM_EDITOR, IDC_BAR_DATUM, ID_CMD_DATUM, IDB_BAR_DATUM, IDB_BAR_DATUM_DOWN, 1,
     nullptr, Make<CDatumDlg>},
    {kContacts, "contacts", IDD_CONTACTS, IDC_BAR_CONTACTS, ID_CMD_CONTACTS, IDB_BAR_CONTACTS,
     IDB_BAR_CONTACTS_DOWN, 2, kContactFiles.folder, Make<CComuDlg>},
    {kNotes, "notes", IDD_NOTES, IDC_BAR_NOTES, ID_CMD_NOTES, IDB_BAR_NOTES, IDB_BAR_NOTES_DOWN, 4,
     kNoteFiles.folder, Make<CNoteDlg>},
    {kToolBox, "tool box", IDD_TOOL_BOX, IDC_BAR_TOOLS, ID_CMD_TOOLS, IDB_BAR_TOOLS, IDB_BAR_TOOLS_DOWN, 3, nullptr,
     Make<CToolBox>},
    // Opened by the three search commands of the menu, which the bar hands to it.
    {kSearch, "search", IDD_SEARCH, 0, 0, 0, 0, 5, nullptr, Make<CSearchDlg>},
};

}  // namespace

// No range check: `kind` must be below kPanelCount.
const PanelRow& PanelRowOf(PanelKind kind) { return kPanelRows[kind]; }

const PanelRow* PanelRowOfCommand(int id) {
  // Zero means "no button" or "no command", so without the id != 0 test an id of 0 would find the
  // search row.
  for (const PanelRow& row : kPanelRows)
    if (id != 0 && (row.barButton == id || row.menuCommand == id)) return &row;
  return nullptr;
}

std::unique_ptr<CPanel> PanelTableFactory::Make(PanelKind kind, CShellBar& bar) {
  const PanelRow& row = PanelRowOf(kind);
  return row.make ? row.make(services_, bar) : nullptr;
}

/*
 * Turns the query into a list of hits and opens the chosen one. A menu command or a change of
 * scope goes through OpenScope, which has the searcher read the records and then lists them; a key
 * stroke only runs ShowResults on what was already read. ShowResults keeps the listed hits in
 * shown_, in row order, and OpenResult uses the row number as an index into it, so the list and
 * shown_ must always be filled together.
 */
#include "orvane/search/search_dlg.h"

#include "orvane/search/search_ids.h"
#include "orvane/orvane_texts.h"
#include "orvane/shell/orvane_ids.h"
#include "orvane/shell/shell_bar.h"
#include "ui/notifications.h"

namespace {

using search::RecordKind;

// The position of "全部" in the scope list, and one of the values that KindsOf leaves to its
// default.
constexpr int kAllScope = 3;              // "全部"

// The cases follow the order of the scope list. Any other index, a negative one included, searches
// all three kinds.
std::vector<RecordKind> KindsOf(int scope) {
  switch (scope) {
    case 0:
      return {RecordKind::kCard};
    case 1:
      return {RecordKind::kNote};
    case 2:
      return {RecordKind::kContact};
    default:
      return {RecordKind::kCard, RecordKind::kNote, RecordKind::kContact};
  }
}

const char* KindName(RecordKind kind) {
  switch (kind) {
    case RecordKind::kCard:
      return texts::search::kCardKind;
    case RecordKind::kNote:
      return texts::search::kNoteKind;
    default:
      return texts::search::kContactKind;
  }
}

}  // namespace

CSearchDlg::CSearchDlg(const svc::Services& services, CShellBar& bar)
    : CPanel(IDD_SEARCH, bar, services), services_(services) {}

void CSearchDlg::OnInitDialog() {
  ui::Window& w = Wnd();
  ui::SetItemTips(w, texts::search::kTips);
  w.SetListItems(IDC_SEARCH_SCOPE, std::vector<std::string>(std::begin(texts::search::kScopes),
                                                            std::end(texts::search::kScopes)));
  // Only sets the list's starting choice; no records are read until OpenScope runs.
  w.SetListSelection(IDC_SEARCH_SCOPE, kAllScope);
  w.SetListColumns(IDC_SEARCH_RESULTS, {{texts::search::kColumnKind, 50},
                                        {texts::search::kColumnTitle, 120},
                                        {texts::search::kColumnWhere, 110},
                                        {texts::search::kColumnDate, 100},
                                        {texts::search::kColumnLine, 320}});
}

void CSearchDlg::OnCommand(int id, int code) {
  switch (id) {
    case ID_CMD_SEARCH_DATUM:
    case ID_CMD_SEARCH_TEXT:
    case ID_CMD_SEARCH_PEOPLE:
      // The subtraction turns a command into a scope index, so the three command numbers must be
      // consecutive and in the list's order: the first gives 0 (cards), the next 1 (notes), the
      // last 2 (contacts).
      Wnd().SetListSelection(IDC_SEARCH_SCOPE, id - ID_CMD_SEARCH_DATUM);
      OpenScope(id - ID_CMD_SEARCH_DATUM);
      Wnd().FocusItem(IDC_SEARCH_TEXT);
      break;
    case IDC_SEARCH_SCOPE:
      if (code == ui::kSelectionChanged) OpenScope(Wnd().ListSelection(IDC_SEARCH_SCOPE));
      break;
    case IDC_SEARCH_TEXT:
      if (code == ui::kEditChanged) ShowResults();
      break;
    case IDC_SEARCH_COLLAPSE:
      CollapseToBar();
      break;
    default:
      CPanel::OnCommand(id, code);
      break;
  }
}

void CSearchDlg::OnNotify(int id, int code) {
  if (id == IDC_SEARCH_RESULTS && code == ui::kDoubleClicked) {
    const int row = Wnd().ListSelection(IDC_SEARCH_RESULTS);
    // A double click that leaves no row selected opens nothing, unlike Enter, which falls back to
    // the first row.
    if (row >= 0) OpenResult(row);
  }
}

void CSearchDlg::OnOK() {
  const int row = Wnd().ListSelection(IDC_SEARCH_RESULTS);
  // With an empty list this passes row 0, which OpenResult turns away by its range check.
  OpenResult(row >= 0 ? row : 0);
}

void CSearchDlg::OpenScope(int index) {
  searcher_.Open(KindsOf(index));
  // Runs the present query again at once, so that the rows never outlast the reading they came
  // from.
  ShowResults();
}

void CSearchDlg::ShowResults() {
  const std::vector<search::Hit>& hits = searcher_.Find(Wnd().ItemText(IDC_SEARCH_TEXT));
  // Caps the list at kShownResults while `hits` keeps the full number for the status line.
  shown_.assign(hits.begin(), hits.begin() + static_cast<long>(std::min(hits.size(), kShownResults)));
  std::vector<std::vector<std::string>> rows;
  for (const search::Hit& hit : shown_) {
    const search::SearchRecord& r = *hit.record;
    rows.push_back({KindName(r.kind), r.title, r.where, r.date, search::MatchingLine(r, hit.match)});
  }
  ui::Window& w = Wnd();
  w.SetListRows(IDC_SEARCH_RESULTS, rows);
  std::vector<std::string> parts;
  // An empty query gets no count. With 250 hits the status reads 找到 250 条，显示前 100 条; with 40 it is
  // only 找到 40 条.
  if (!w.ItemText(IDC_SEARCH_TEXT).empty()) parts.push_back(texts::search::Found(hits.size()));
  if (hits.size() > shown_.size()) parts.push_back(texts::search::FirstShown(shown_.size()));
  if (searcher_.Unreadable() > 0) parts.push_back(texts::search::Unreadable(searcher_.Unreadable()));
  std::string status;
  // The joiner goes before every part but the first, so a missing part leaves no stray comma.
  for (const std::string& part : parts) status += (status.empty() ? "" : texts::search::kJoin) + part;
  w.SetItemText(IDC_SEARCH_STATUS, status);
}

void CSearchDlg::OpenResult(int row) {
  // Covers both an empty list and a row number beyond the hits kept.
  if (row < 0 || static_cast<size_t>(row) >= shown_.size()) return;
  const search::SearchRecord& r = *shown_[row].record;
  const PanelKind kind =
      r.kind == RecordKind::kCard ? kDatumEditor : r.kind == RecordKind::kNote ? kNotes : kContacts;
  CPanel* panel = bar_.Panel(kind);
  // The panel loads the record first and is shown only if that worked, so a failure does not bring
  // up a panel with some other record in it.
  if (panel && panel->ShowRecordFile(r.file)) {
    bar_.ShowPanel(kind);
  } else if (r.kind == RecordKind::kCard) {
    // A card outside the editor's library: Libroset browses every library, and shows the one
    // holding the card named on its command line with that card opened. Quoted, the path is one
    // file name whatever blanks or leading '-' it has.
    bar_.Toggle();
    services_.shell.Open("open", "Libroset.plus.EXE", "\"" + r.file + "\"", true);
  } else {
    // Reached for notes and contacts only; a card that its panel cannot show has already gone to
    // Libroset.
    Message(texts::search::kRecordGone, texts::search::kCaption, svc::kMbIconInformation);
  }
}

#pragma once
// CSearchDlg: the search window below the bar. The menu's three search commands open it on the
// cards of every registered library (资料), the notes (文字) or the contacts (人员); its scope list
// widens it to all three. The records are read when it opens, and the list follows each key
// stroke; Enter or a double click opens the chosen record in the panel that edits it (a card of
// another library than the editor's in Libroset).
#include <string>
#include <vector>

#include "orvane/shell/panel.h"
#include "search/searcher.h"
#include "services/services.h"

class CSearchDlg : public CPanel {
 public:
  // At most this many results are listed; the count says how many there are.
  static constexpr size_t kShownResults = 100;

  CSearchDlg(const svc::Services& services, CShellBar& bar);

  void OnInitDialog() override;
  // The menu's search commands (the bar hands them over), the query's changes, the scope list.
  void OnCommand(int id, int code) override;
  void OnNotify(int id, int code) override;
  // Enter opens the chosen result, or the first one when none is chosen.
  void OnOK() override;

 private:
  // Reads the records of scope `index` of the scope list (what changed since the last reading).
  void OpenScope(int index);
  void ShowResults();
  void OpenResult(int row);

  const svc::Services& services_;
  search::Searcher searcher_;
  std::vector<search::Hit> shown_;
};

#pragma once
// What Libroset's manager dialogs share: their one list (IDC_MANG_LIST) with its selected row,
// rows moved up and down with the selection, and the "ERROR" box, which also says why a change
// of the library did not happen.
#include <string>
#include <utility>
#include <vector>

#include "library/library_store.h"
#include "libroset/managers/manager_ids.h"
#include "services/services.h"
#include "ui/dialog.h"

namespace managers {

class CMangDialog : public ui::Dialog {
 protected:
  CMangDialog(int templateId, const svc::Services& services) : ui::Dialog(templateId), services_(services) {}

  // The list's selection mark: the row the user last clicked; -1 when there is none.
  int SelectedRow() const { return Wnd().ListSelection(IDC_MANG_LIST); }
  int Show(const std::string& text, const std::string& caption, unsigned style) const {
    return services_.prompts.ShowMessage(Wnd().Native(), text, caption, style);
  }
  void ShowError(const std::string& text) const;
  // Says why a change of the library did not happen; true when it did.
  bool Done(const library::Result& result) const;
  // A one-column list without a title, `width` pixels wide.
  void SetOneColumn(const std::string& title, int width) const;  // width in pixels at 96 DPI

  // Rewrites every row of the list from the table.
  virtual void Fill() = 0;
  // Swaps the selected row with the one `step` rows away (-1 up, +1 down) when there is one; the
  // selection moves with it and the list gets the focus.
  template <class Row>
  void MoveSelected(std::vector<Row>& rows, int step) {
    const int from = SelectedRow(), to = from + step;
    if (from < 0 || to < 0 || from >= static_cast<int>(rows.size()) || to >= static_cast<int>(rows.size()))
      return;
    std::swap(rows[static_cast<size_t>(from)], rows[static_cast<size_t>(to)]);
    Fill();
    Wnd().SetListSelection(IDC_MANG_LIST, to);
    Wnd().FocusItem(IDC_MANG_LIST);
  }
  // Removes the selected row of `rows`, when there is one, and fills the list again.
  template <class Row>
  void DeleteSelected(std::vector<Row>& rows) {
    const int row = SelectedRow();
    if (row < 0) return;
    rows.erase(rows.begin() + row);
    Fill();
  }
  // The up and down buttons of a list that has them (IDC_MANG_UP, IDC_MANG_DOWN) move the
  // selected row of `rows`; false for any other command.
  template <class Row>
  bool MoveCommand(int id, std::vector<Row>& rows) {
    if (id != IDC_MANG_UP && id != IDC_MANG_DOWN) return false;
    MoveSelected(rows, id == IDC_MANG_UP ? -1 : +1);
    return true;
  }

  const svc::Services& services_;
};

}  // namespace managers

/*
 * Edits a list of names in memory and hands the changes to the store on OK. Two tables carry the
 * state: `read_` is the list as last taken from the store, and `entries_` is what the user sees
 * and edits. Opening the dialog makes them equal, commands change `entries_`, and OK passes both
 * to Apply, which the derived class supplies together with Read, Add and Delete. Fill has to
 * follow each change of `entries_`, since the window shows a copy of the rows.
 */
#include "libroset/managers/name_list_mang.h"

#include <algorithm>

#include "files/files.h"
#include "library/library_layout.h"
#include "library/list_merge.h"
#include "library/list_keys.h"
#include "libroset/managers/manager_texts.h"

namespace texts = managers::texts;

namespace {
// Class and source lists keep the same number of names.
constexpr int kMaxNames = library::kMaxClasses;
// One limit serves both kinds of list, so the build stops if the two library limits ever differ.
static_assert(library::kMaxClasses == library::kMaxSources);
}  // namespace

// `store_` is built on `xml_`, so `xml_` must stay declared before it in the class. `listPath_`
// serves only the error text.
CNameListMang::CNameListMang(const std::string& libraryFolder, const char* listName, const char* fullText,
                             const svc::Services& services)
    : CMangDialog(IDD_CLASS_SOURCE_MANG, services),
      xml_(services),
      store_(xml_, libraryFolder, files::CurrentDirectory(), LineIndexHead{kManagerListTitle, kManagerListKeyword}),
      listPath_(library::SettingsFolder(libraryFolder) + listName),
      fullText_(fullText) {}

void CNameListMang::OnInitDialog() {
  SetOneColumn("", 150);
  const library::ListState state = Read(read_);
  // Without a list that was read whole there is nothing to compare edits with, so the dialog ends
  // as cancelled before the table is filled.
  if (state != library::ListState::kRead) {
    ShowError((state == library::ListState::kMissing ? texts::kNoFile : texts::kUnreadableList) + listPath_);
    Wnd().EndDialog(ui::kResultCancel);
    return;
  }
  entries_ = read_;
  Fill();
}

void CNameListMang::Fill() {
  std::vector<std::vector<std::string>> rows;
  for (const library::ClassEntry& e : entries_) rows.push_back({e.name});
  Wnd().SetListRows(IDC_MANG_LIST, rows);
}

// Compares exactly, so "Abc" and "abc" count as two names.
bool CNameListMang::Holds(const std::string& name) const {
  for (const library::ClassEntry& e : entries_)
    if (e.name == name) return true;
  return false;
}

bool CNameListMang::IsFull() const {
  if (static_cast<int>(entries_.size()) < kMaxNames) return false;
  ShowError(fullText_);
  return true;
}

bool CNameListMang::Done(const library::Result& result) const {
  if (!result) ShowError(result.message);
  return static_cast<bool>(result);
}

// If the list cannot be read now, both tables stay as they are. Otherwise `read_` must move on
// together with `entries_`; with the old `read_`, OK would take changes already on disk for edits
// of this table.
void CNameListMang::TakeInList() {
  std::vector<library::ClassEntry> now;
  if (Read(now) != library::ListState::kRead) return;
  entries_ = library::MergeChanges(read_, entries_, now, [](const library::ClassEntry& e) { return e.name; });
  read_ = now;
  Fill();
}

void CNameListMang::OnCommand(int id, int code) {
  switch (id) {
    case IDC_MANG_ADD:
      Add();
      break;
    case IDC_MANG_DELETE:
      Delete();
      break;
    case IDC_MANG_UP:
      MoveSelected(entries_, -1);
      break;
    case IDC_MANG_DOWN:
      MoveSelected(entries_, +1);
      break;
    default:
      CMangDialog::OnCommand(id, code);
  }
}

void CNameListMang::OnOK() {
  const auto same = [](const library::ClassEntry& a, const library::ClassEntry& b) {
    return a.name == b.name && a.folder == b.folder;
  };
  // A table left as it was read writes nothing.
  const bool edited = !std::equal(entries_.begin(), entries_.end(), read_.begin(), read_.end(), same);
  if (edited && !Done(Apply(read_, entries_))) return;
  Wnd().EndDialog(ui::kResultOk);
}

#include "libroset/managers/name_list_mang.h"

#include "library/list_merge.h"
#include "libroset/managers/manager_texts.h"
#include "library/library_entries.h"
#include "library/list_keys.h"
#include "text/scan.h"

namespace texts = managers::texts;

namespace {
// Class and source lists keep the same number of names.
constexpr int kMaxNames = library::kMaxClasses;
static_assert(library::kMaxClasses == library::kMaxSources);
}  // namespace

CNameListMang::CNameListMang(const std::string& listPath, bool withFolders, const char* fullText,
                             const svc::Services& services)
    : CMangDialog(IDD_CLASS_SOURCE_MANG, services),
      listPath_(listPath),
      withFolders_(withFolders),
      fullText_(fullText) {}

void CNameListMang::OnInitDialog() {
  SetOneColumn("", 150);
  CConfigFile list;
  if (list.Open(listPath_) != 1) {
    ShowError(texts::kNoFile + listPath_);
    Wnd().EndDialog(ui::kResultCancel);
    return;
  }
  entries_ = read_ = ReadEntries(list);
  Fill();
}

std::vector<ClassEntry> CNameListMang::ReadEntries(const CConfigFile& list) const {
  if (withFolders_) return library::ReadClassList(list);
  std::vector<ClassEntry> entries;
  for (const std::string& name : library::ReadSourceList(list)) entries.push_back({name, ""});
  return entries;
}

void CNameListMang::Fill() {
  std::vector<std::vector<std::string>> rows;
  for (const ClassEntry& e : entries_) rows.push_back({e.name});
  Wnd().SetListRows(IDC_MANG_LIST, rows);
}

bool CNameListMang::Holds(const std::string& name) const {
  for (const ClassEntry& e : entries_)
    if (e.name == name) return true;
  return false;
}

bool CNameListMang::IsFull() const {
  if (static_cast<int>(entries_.size()) < kMaxNames) return false;
  ShowError(fullText_);
  return true;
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
  CConfigFile list;
  if (list.Open(listPath_) != 1) {
    ShowError(texts::kNoFile + listPath_);
    return;
  }
  std::vector<ClassEntry> merged =
      library::MergeChanges(read_, entries_, ReadEntries(list), [](const ClassEntry& e) { return e.name; });
  if (static_cast<int>(merged.size()) > kMaxNames) {
    std::string left;
    for (size_t i = kMaxNames; i < merged.size(); ++i) left += (left.empty() ? "" : ", ") + merged[i].name;
    ShowError(texts::kMergedListFull + left);
    merged.resize(kMaxNames);
  }
  list.Set(library::kCountKey, scan::FormatLong(static_cast<long>(merged.size())));
  for (size_t i = 0; i < merged.size(); ++i) {
    list.Set(library::NameKey(static_cast<int>(i)), merged[i].name);
    if (withFolders_) list.Set(library::PathKey(static_cast<int>(i)), merged[i].folder);
  }
  if (list.Save() != 1) {
    ShowError(texts::kCannotSave + listPath_);
    return;
  }
  Wnd().EndDialog(ui::kResultOk);
}

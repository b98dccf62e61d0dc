#include "orvane/notes/note_dlg.h"

#include <iterator>
#include <string>
#include <vector>

#include "files/files.h"
#include "orvane/notes/note_ids.h"
#include "orvane/orvane_texts.h"
#include "records/record_time.h"
#include "ui/notifications.h"

namespace {

// A note on screen is saved without asking when it is left, as "∽" would save it.
const RecordFiles kNoteRecords = {kNoteCounter,  kNoteFiles, IDC_NOTE_ID,
                                IDC_NOTE_SAVE, IDC_NOTE_TEXT,  nullptr};
constexpr int kAllTypes = 0;          // "全部": browsing takes notes of every type
constexpr int kPlainType = 1;         // "普通"
constexpr int kDiaryType = 2;         // "日记": a new note starts with the date line

}  // namespace

CNoteDlg::CNoteDlg(const svc::Services& services, CShellBar& bar)
    : CRecordPanel(IDD_NOTES, bar, services, kNoteRecords), xml_(services) {}

void CNoteDlg::OnInitDialog() {
  ui::Window& w = Wnd();
  ui::SetItemTips(w, texts::kNoteTips);
  w.SetListItems(IDC_NOTE_TYPE,
                 std::vector<std::string>(std::begin(kNoteTypeNames), std::end(kNoteTypeNames)));
  w.SetListSelection(IDC_NOTE_TYPE, kPlainType);
  typeShown_ = kPlainType;
  LoadCounter();
  buildTime_.clear();
  MarkSaved();
}

bool CNoteDlg::ShowFile(const std::string& file) {
  Wnd().SetListSelection(IDC_NOTE_TYPE, kAllTypes);
  if (CRecordPanel::ShowFile(file)) {
    typeShown_ = kAllTypes;
    return true;
  }
  Wnd().SetListSelection(IDC_NOTE_TYPE, typeShown_);
  return false;
}

std::string CNoteDlg::NoteScreen(int type) const {
  return std::to_string(type) + "\n" + Wnd().ItemText(IDC_NOTE_TEXT);
}

std::string CNoteDlg::ScreenRecord() const { return NoteScreen(Wnd().ListSelection(IDC_NOTE_TYPE)); }

void CNoteDlg::TypeChosen() {
  const int chosen = Wnd().ListSelection(IDC_NOTE_TYPE);
  // A note with unsaved changes keeps its text and takes the type chosen: the user is sorting
  // what is being written. One without starts a new note of that type.
  const bool unsaved = NoteScreen(typeShown_) != SavedRecord();
  typeShown_ = chosen;
  if (unsaved)
    ShowUnsavedMark();
  else
    NewRecord();
}

void CNoteDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_NOTE_TYPE:
      if (code == ui::kSelectionChanged) TypeChosen();
      break;
    case IDC_NOTE_TEXT:
      if (code == ui::kEditChanged) ShowUnsavedMark();
      break;
    case IDC_NOTE_NEW:
      StartNew();
      break;
    case IDC_NOTE_SAVE:
      SaveByUser();
      break;
    case IDC_NOTE_PREVIOUS:
      Browse(-1);
      break;
    case IDC_NOTE_NEXT:
      Browse(+1);
      break;
    case IDC_NOTE_DELETE:
      DeleteRecord();
      break;
    case IDC_NOTE_COLLAPSE:
      CollapseToBar();
      break;
    default:
      CRecordPanel::OnCommand(id, code);
      break;
  }
}

void CNoteDlg::NewRecord() {
  ui::Window& w = Wnd();
  std::string content = " ";
  if (w.ListSelection(IDC_NOTE_TYPE) == kDiaryType) {
    const svc::LocalTime t = services_.clock.Now();
    content = texts::DiaryDateLine(t.month, t.day, t.year, t.dayOfWeek);
  }
  w.SetItemText(IDC_NOTE_TEXT, content);
  w.FocusItem(IDC_NOTE_TEXT);
  // The last character is a blank: selected, it is replaced by the first key typed.
  const int end = static_cast<int>(content.size());
  w.SetSelection(IDC_NOTE_TEXT, end - 1, end);
  buildTime_.clear();
  storedType_ = -1;
  StartNewRecord();
}

bool CNoteDlg::SaveScreen(SaveKind kind) {
  // The first save fixes the note's build time; later saves keep it.
  const std::string buildTime = buildTime_.empty() ? RecordTimestamp(services_.clock) : buildTime_;
  std::string bytes;
  const int type = TypeToStore();
  xml_.WriteNote(bytes, type, Wnd().ItemText(IDC_NOTE_TEXT), buildTime);
  if (!SaveRecord(bytes, kind)) return false;
  buildTime_ = buildTime;
  storedType_ = type;
  return true;
}

// "全部" is the browsing filter, not a type the user gave the note: a note shown under it keeps
// the type its file holds (a note saved so while it is left would lose it).
int CNoteDlg::TypeToStore() const {
  const int chosen = Wnd().ListSelection(IDC_NOTE_TYPE);
  return chosen == kAllTypes && storedType_ > kAllTypes ? storedType_ : chosen;
}

bool CNoteDlg::ShowRecord(long long id) {
  const int filter = Wnd().ListSelection(IDC_NOTE_TYPE);
  NoteRecord note;
  bool taken, read;
  int type;
  {
    // Read whole in a few large reads (a long note in small ones takes a third of a second under
    // Wine), and closed before any box: the file is not shared while it is open.
    std::string bytes;
    if (!files::ReadWhole(PathOf(id), bytes)) return false;
    LineReader typeReader(bytes);
    type = xml_.ReadNoteType(typeReader);
    LineReader reader(bytes);
    taken = filter == kAllTypes || type == filter;
    read = taken && xml_.ReadNote(reader, note);
  }
  if (read) {
    Wnd().SetItemText(IDC_NOTE_TEXT, note.content);
    buildTime_ = note.buildtime;
    storedType_ = type;
  } else if (taken) {
    // The broken note is passed over like a missing one: stopping on it with another note's text
    // on screen would let the next save write that text over it.
    Message(texts::kNoteUnreadable, texts::kNoteUnreadableCaption, svc::kMbIconError);
  }
  return read;
}

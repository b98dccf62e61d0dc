#include "orvane/notes/note_dlg.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "config/config_file.h"
#include "files/files.h"
#include "orvane/notes/note_files.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "records/record_time.h"
#include "text/scan.h"

namespace {

const char kConfigPath[] = "set\\sets.conf";
constexpr int kSelectionChanged = 1;  // the combo box's notification that its selection changed
constexpr int kAllTypes = 0;          // "全部": browsing takes notes of every type
constexpr int kPlainType = 1;         // "普通"
constexpr int kDiaryType = 2;         // "日记": a new note starts with the date line

}  // namespace

CNoteDlg::CNoteDlg(const svc::Services& services, CShellBar& bar)
    : CPanel(IDD_NOTES, bar), services_(services), xml_(services) {}

void CNoteDlg::OnInitDialog() {
  ui::Window& w = Wnd();
  w.SetListItems(IDC_NOTE_TYPE, std::vector<std::string>(std::begin(kNoteTypeNames), std::end(kNoteTypeNames)));
  w.SetListSelection(IDC_NOTE_TYPE, kPlainType);
  CConfigFile config;
  config.Open(kConfigPath);
  int stored = 0;  // a missing or unreadable counter counts as 0
  scan::Int(config.Get("NOTE", "maxid"), stored);
  config.Close();
  // The counter reaches the file only when the program ends cleanly, and a missing key is never
  // added: the notes on disk may be ahead of it. A new note must not take an existing note's file;
  // a counter found behind is written back corrected at close.
  nextIdAtOpen_ = stored;
  nextId_ = std::max(stored, HighestNoteId() + 1);
  currentId_ = nextId_;
  buildTime_.clear();
}

void CNoteDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_NOTE_TYPE:
      if (code == kSelectionChanged) NewNote();
      break;
    case IDC_NOTE_NEW:
      NewNote();
      break;
    case IDC_NOTE_SAVE:
      Save();
      break;
    case IDC_NOTE_PREVIOUS:
      Browse(-1);
      break;
    case IDC_NOTE_NEXT:
      Browse(+1);
      break;
    case IDC_NOTE_DELETE:
      Delete();
      break;
    case IDC_NOTE_COLLAPSE:
      CollapseToBar();
      break;
    default:
      CPanel::OnCommand(id, code);
      break;
  }
}

void CNoteDlg::OnClose() {
  if (nextIdAtOpen_ < nextId_) {
    CConfigFile config;
    config.Open(kConfigPath);
    config.Set("NOTE", "maxid", scan::FormatLong(nextId_));
    config.Save();
    config.Close();
  }
  CPanel::OnClose();
}

void CNoteDlg::NewNote() {
  ui::Window& w = Wnd();
  std::string content = " ";
  if (w.ListSelection(IDC_NOTE_TYPE) == kDiaryType) {
    const svc::LocalTime t = services_.clock.Now();
    char line[96];
    std::snprintf(line, sizeof line, "    \t%2d 月 %2d 日,%4d\t星期 %1d\r\n  ", t.month, t.day, t.year,
                  t.dayOfWeek);
    content = line;
  }
  w.SetItemText(IDC_NOTE_TEXT, content);
  w.FocusItem(IDC_NOTE_TEXT);
  // The last character is a blank: selected, it is replaced by the first key typed.
  const int end = static_cast<int>(content.size());
  w.SetSelection(IDC_NOTE_TEXT, end - 1, end);
  currentId_ = nextId_;
  buildTime_.clear();
  ShowId();
}

void CNoteDlg::Save() {
  const std::string path = NotePath(currentId_);
  if (currentId_ == nextId_) ++nextId_;  // taken before the file opens: a failed save uses it up
  const std::string content = Wnd().ItemText(IDC_NOTE_TEXT);
  const std::string firstBuildTime = buildTime_.empty() ? RecordTimestamp(services_.clock) : buildTime_;
  std::string bytes;
  xml_.WriteNote(bytes, Wnd().ListSelection(IDC_NOTE_TYPE), content, firstBuildTime);
  if (!files::WriteWhole(path, bytes)) {
    Message("Can`t Open " + path + " to write!", path, svc::kMbOk);
    return;
  }
  buildTime_ = firstBuildTime;
  Message("Message send to " + path + " Sucesful!", "notice", svc::kMbIconInformation);
  ShowId();
}

void CNoteDlg::Delete() {
  const std::string path = NotePath(currentId_);
  if (Message("你确实要删除 " + path + " 文件吗?", "确认", svc::kMbYesNo | svc::kMbIconQuestion) != svc::kIdYes)
    return;
  if (files::RemoveFile(path))
    Message("成功删除 " + path + "!", "信息", svc::kMbIconInformation);
  else
    Message("删除文件 " + path + "时出错,请手动删除.", "信息", svc::kMbIconInformation);
}

void CNoteDlg::Browse(int step) {
  if (nextId_ == 0) return;
  const int last = nextId_ - 1;
  if (step > 0 && currentId_ >= last) {  // past the last note comes a new one
    currentId_ = nextId_;
    NewNote();
    return;
  }
  const int before = currentId_;
  const int filter = Wnd().ListSelection(IDC_NOTE_TYPE);
  currentId_ += step;
  while (!TryShow(filter)) {
    // No note that way: the id goes back to the note on screen, so that a save of that text
    // cannot land in another note's file.
    if ((step < 0 && currentId_ == 0) || (step > 0 && currentId_ >= last)) {
      currentId_ = before;
      return;
    }
    currentId_ = step < 0 ? std::max(currentId_ - 1, 0) : currentId_ + 1;
  }
}

bool CNoteDlg::TryShow(int filter) {
  std::FILE* file = files::OpenForRead(NotePath(currentId_));
  if (!file) return false;
  LineReader reader(file);
  const bool taken = filter == kAllTypes || xml_.ReadNoteType(reader) == filter;
  NoteRecord note;
  const bool read = taken && xml_.ReadNote(reader, note);
  std::fclose(file);
  if (read) {
    Wnd().SetItemText(IDC_NOTE_TEXT, note.content);
    buildTime_ = note.buildtime;
    ShowId();
  } else if (taken) {
    // The broken note is passed over like a missing one: stopping on it with another note's text
    // on screen would let the next save write that text over it.
    Message("读取 xml 文件时发生错误!", "xml error", svc::kMbIconError);
  }
  return read;
}

void CNoteDlg::ShowId() {
  char label[16];
  std::snprintf(label, sizeof label, "%d:", currentId_);
  Wnd().SetItemText(IDC_NOTE_ID, label);
}

int CNoteDlg::Message(const std::string& text, const std::string& caption, unsigned style) {
  return services_.prompts.ShowMessage(Wnd().Native(), text, caption, style);
}

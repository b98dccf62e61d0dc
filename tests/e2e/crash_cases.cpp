// Killed in the middle of a save: Jotline with a text of several megabytes and the main program
// with a note are ended at random moments while they save. After every kill the file is the old
// text whole or the new one whole, never a cut or empty file.
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bar_steps.h"
#include "files/files.h"
#include "jotline/jot_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

constexpr int kRounds = 25;  // of each program

const char* const kJotExe = "tools\\jotline\\jotline.exe";
const char* const kJotConfig = "tools\\jotline\\orvane.jotline.conf";

std::mt19937& Random() {
  static std::mt19937 random(GetTickCount());
  return random;
}

// Lines of Chinese and ASCII text, about `bytes` long.
std::string BigText(size_t bytes) {
  std::string text;
  for (int line = 0; text.size() < bytes; ++line)
    text += "第" + std::to_string(line) + "行 the quick brown fox 敏捷的棕色狐狸跳过了懒狗\r\n";
  return text;
}

std::string Content(const std::string& note) {
  const size_t start = note.find("<content>");
  const size_t end = note.rfind("</content>\r\n</note>");
  if (start == std::string::npos || end == std::string::npos || end + 19 != note.size()) return "<cut>";
  return note.substr(start + 9, end - start - 9);
}

// Asked, not GetWindowTextLength: that does not ask a control of another process.
LRESULT Length(HWND edit) { return SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0); }

// Whether a save's temporary file lies in `folder` of the program folder (ending with a backslash).
bool TemporaryLeft(const Folder& f, const std::string& folder) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(f.Path() + "\\" + folder, entries);
  for (const files::FolderEntry& e : entries)
    if (files::IsSaveTemporary(e.name)) return true;
  return false;
}

// How the rounds ended: the file held the old text or the new one, and how many kills came in
// the middle of a save (its temporary file was left; the bar's first timer removes it).
struct Outcome {
  int old = 0, fresh = 0, midSave = 0;
  void Add(bool isNew, bool tempLeft) {
    ++(isNew ? fresh : old);
    midSave += tempLeft;
  }
};

}  // namespace

E2E_CASE(jotline_killed_while_saving_a_long_text_leaves_the_old_or_the_new_text_whole) {
  Folder f(programFolder);
  f.Write(kJotConfig,
          "[KEY]\r\nhotkey=0\r\n[P]\r\nhotkey=0\r\nshow=true\r\n[X]\r\noutputfile=out.txt\r\n"
          "[COLOR]\r\nborder=255,200,100\r\nbackground=255,255,240\r\ntext=0,0,128\r\n"
          "[WINDOW]\r\nx=0\r\ny=0\r\ncx=0\r\ncy=0\r\n");
  const std::string base = BigText(2 * 1024 * 1024);
  DWORD saveTime = 0;  // how long a save takes, from the click until the new file is there
  Outcome outcome;
  for (int round = 0; round <= kRounds; ++round) {
    const std::string old = base + std::to_string(round);
    f.Write("out.txt", old);
    auto p = std::make_unique<Program>(f, kJotExe, std::string("-S -C ") + kJotConfig);
    // Wine's edit box takes seconds to lay out megabytes of text before the window shows.
    HWND w =
        p->WaitWindow([](HWND h) { return GetDlgItem(h, IDC_INPUT_TEXT) && GetDlgItem(h, IDC_INPUT_SAVE); },
                      "input window", 90000);
    HWND edit = GetDlgItem(w, IDC_INPUT_TEXT);
    Check(WaitUntil([&] { return Length(edit) > 0; }, 90000), "the old text is shown");
    const LRESULT length = Length(edit);
    Type(edit, "新");  // the caret stands behind the text
    Check(WaitUntil([&] { return Length(edit) == length + 1; }), "the typed character");
    const std::string fresh = old + "新";
    const DWORD clicked = GetTickCount();
    Click(w, IDC_INPUT_SAVE);
    if (round == 0) {  // the first round measures a whole save
      Check(WaitUntil([&] { return f.Read("out.txt") == fresh; }, 30000), "a save without a kill");
      saveTime = GetTickCount() - clicked + 1;
      continue;
    }
    Sleep(std::uniform_int_distribution<DWORD>(0, saveTime * 3 / 2)(Random()));
    p.reset();  // killed
    const std::string now = f.Read("out.txt");
    Check(now == old || now == fresh, "round " + std::to_string(round) + ": a file of " +
                                          std::to_string(now.size()) + " bytes, neither old nor new");
    outcome.Add(now == fresh, TemporaryLeft(f, ""));
    // No bar runs here to tidy the folder: what the killed process left goes as at its first timer.
    files::RemoveAbandonedSaves(f.Path() + "\\");
    Check(!TemporaryLeft(f, ""), "the killed save's temporary file is removed once its process ended");
  }
  std::printf(
      "  jotline: a save takes %lu ms; of %d kills %d left the old text, %d the new, %d came mid-save\n",
      static_cast<unsigned long>(saveTime), kRounds, outcome.old, outcome.fresh, outcome.midSave);
}

E2E_CASE(orvane_killed_while_saving_a_note_leaves_the_old_or_the_new_note_whole) {
  Folder f(programFolder);
  const std::string sets = WithCounter(f.Read("set\\sets.conf"), "NOTE", 0, 1);
  Outcome outcome;
  for (int round = 0; round < kRounds; ++round) {
    const std::string old = BigText(20000) + std::to_string(round);
    f.Write("set\\sets.conf", sets);
    f.Write("note\\n.0.xml",
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>1</type>\r\n\t<buildtime>"
            "2003-4-1 8:0</buildtime>\r\n\t<modifytime>2003-4-1 8:0</modifytime>\r\n\t<content>" +
                old + "</content>\r\n</note>");
    auto p = std::make_unique<Program>(f, "Orvane.exe", "");
    HWND bar = WaitBar(*p);
    HWND panel = OpenPanel(*p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
    ClickButton(panel, IDC_NOTE_PREVIOUS);
    Check(WaitUntil([&] { return ItemText(panel, IDC_NOTE_ID) == "0:"; }), "note 0 shown");
    HWND edit = GetDlgItem(panel, IDC_NOTE_TEXT);
    const LRESULT length = Length(edit);
    Type(edit, "新");
    Check(WaitUntil([&] { return Length(edit) == length + 1; }), "the typed character");
    const std::string fresh = ItemText(panel, IDC_NOTE_TEXT);
    PostMessageW(panel, WM_COMMAND, MAKEWPARAM(IDC_NOTE_SAVE, BN_CLICKED), 0);
    Sleep(std::uniform_int_distribution<DWORD>(0, 20)(Random()));
    p.reset();  // killed
    const std::string content = Content(f.Read("note\\n.0.xml"));
    Check(content == old || content == fresh, "round " + std::to_string(round) + ": the note is cut");
    outcome.Add(content == fresh, TemporaryLeft(f, "note\\"));
  }
  std::printf("  orvane: of %d kills %d left the old note, %d the new, %d came mid-save\n", kRounds,
              outcome.old, outcome.fresh, outcome.midSave);
}

// What a killed save left goes at the bar's first timer once its process has ended; the
// temporary file of a process that still runs (here the driver) stays.
E2E_CASE(orvane_first_timer_removes_what_an_ended_process_left_and_keeps_a_running_ones) {
  Folder f(programFolder);
  DWORD endedId = 0;
  {
    Program first(f, "Orvane.exe", "");
    WaitBar(first);
    endedId = first.Id();
  }  // killed
  const auto leftover = [](DWORD process, unsigned number) {
    char name[40];
    std::snprintf(name, sizeof name, "~%lx-%x.saving", static_cast<unsigned long>(process), number);
    return std::string(name);
  };
  const std::string ended = "note\\" + leftover(endedId, 1), running = "note\\" + leftover(GetCurrentProcessId(), 2);
  f.Write(ended, "half a note");
  f.Write(running, "being written");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");  // after the first timer
  if (p.Id() != endedId)
    Check(!f.Exists(ended), "the ended process's temporary file is removed");
  else
    std::printf("  the bar took the ended process's id again: its file stays, as it must\n");
  CheckEqual(f.Read(running), "being written", "the running process's temporary file");
}

namespace {

struct Writer {
  std::string path, content;
  int failed = 0;
  DWORD lastError = 0;
};

DWORD WINAPI SaveTwoHundredTimes(void* argument) {
  Writer& w = *static_cast<Writer*>(argument);
  for (int i = 0; i < 200; ++i)
    if (!files::WriteWhole(w.path, w.content)) {
      ++w.failed;
      w.lastError = GetLastError();
    }
  return 0;
}

}  // namespace

// Two writers saving one file at once, 200 times each, through the Windows file layer: each save
// has a temporary file of its own, so every one succeeds, and the file ends as one of the two
// whole, with no temporary file left.
E2E_CASE(two_writers_saving_one_file_at_once_all_succeed_and_leave_one_whole) {
  Folder f(programFolder);
  const std::string path = f.Path() + "\\set\\race.lst";
  Writer writers[2] = {{path, std::string(40000, 'a') + "first"}, {path, std::string(50000, 'b') + "second"}};
  HANDLE threads[2];
  for (int i = 0; i < 2; ++i) threads[i] = CreateThread(nullptr, 0, SaveTwoHundredTimes, &writers[i], 0, nullptr);
  WaitForMultipleObjects(2, threads, TRUE, 120000);
  for (HANDLE t : threads) CloseHandle(t);
  for (const Writer& w : writers)
    Check(w.failed == 0, std::to_string(w.failed) + " of 200 saves failed, the last with error " +
                             std::to_string(w.lastError));
  const std::string end = f.Read("set\\race.lst");
  Check(end == writers[0].content || end == writers[1].content, "a file of " + std::to_string(end.size()) + " bytes");
  Check(!TemporaryLeft(f, "set\\"), "no temporary file is left");
}

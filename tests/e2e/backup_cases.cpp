// 备份 and 恢复 on the real main program: a backup of a fresh program folder with a note and a
// card, the note deleted, the backup restored, and the program started again by itself.
#include <map>
#include <memory>
#include <random>

#include "bar_steps.h"
#include "files/files.h"
#include "orvane/backup/backup_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

constexpr int kFileNameBox = 0x47C;  // the file name box of the Open and Save dialogs

const char* const kNote =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>1</type>\r\n\t<buildtime>2026-12-1 "
    "8:0</buildtime>\r\n\t<modifytime>2026-12-1 "
    "8:0</modifytime>\r\n\t<content>备份以前的记事</content>\r\n</note>";
const char* const kCard = "<datum><title>卡片</title></datum>\r\n";

// Chooses `path` in the Open or Save dialog that comes up; returns the name it suggested.
std::string ChooseFile(const std::string& path, const std::string& what) {
  HWND dialog = WaitDialogAnywhere({IDOK, kFileNameBox}, what);
  const std::string suggested = ItemText(dialog, kFileNameBox);
  SetItemText(dialog, kFileNameBox, path);
  ClickButton(dialog, IDOK);
  return suggested;
}

// The message box of `p` whose text starts with `start`, with its whole text.
HWND MessageStarting(const Program& p, const std::string& start, std::string& text) {
  const auto starts = [&](HWND box) {
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (Text(c).rfind(start, 0) == 0) {
        text = Text(c);
        return true;
      }
    return false;
  };
  return p.WaitWindow(starts, "a message box starting \"" + start + "\"", 30000);
}

// Answers the message box of `p` whose text starts with `start`; returns its whole text.
std::string AnswerMessageStarting(const Program& p, const std::string& start, int button) {
  std::string text;
  HWND box = MessageStarting(p, start, text);
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
  WaitUntil([&] { return !IsWindow(box); });
  return text;
}

// Ends the main program that started itself again (not the harness's child) by its exit command.
void ExitRestartedBar(HWND bar) {
  DWORD id = 0;
  GetWindowThreadProcessId(bar, &id);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  const bool ended = process && WaitForSingleObject(process, 15000) == WAIT_OBJECT_0;
  if (process && !ended) TerminateProcess(process, 1);
  if (process) CloseHandle(process);
  Check(ended, "the restarted program ends by its exit command");
}

// Every folder and file below the places a backup holds, by path, with its bytes; the run
// marker aside, which every start and end writes.
using Data = std::map<std::string, std::string>;
void Walk(const Folder& f, const std::string& relative, Data& data) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(f.Path() + "\\" + relative + "\\", entries);
  for (const files::FolderEntry& e : entries) {
    if (e.name == "." || e.name == "..") continue;
    const std::string path = relative + "\\" + e.name;
    const bool folder = e.attributes & files::kAttributeDirectory;
    data[path] = folder ? "<folder>" : f.Read(path);
    if (folder) Walk(f, path, data);
  }
}
Data DataOf(const Folder& f) {
  Data data;
  for (const char* place : {"set", "note", "communication", "datumlib"}) {
    data[place] = f.Exists(place) ? "<folder>" : "<missing>";
    Walk(f, place, data);
  }
  data.erase("set\\run.ing.m");
  return data;
}
// The first path where `actual` differs from `expected`, for the failure's message.
std::string FirstDifference(const Data& actual, const Data& expected) {
  for (const auto& [path, bytes] : expected) {
    const auto it = actual.find(path);
    if (it == actual.end()) return path + " is missing";
    if (it->second != bytes) return path + " differs";
  }
  for (const auto& entry : actual)
    if (!expected.count(entry.first)) return entry.first + " is there besides";
  return "none";
}

}  // namespace

E2E_CASE(backup_then_restore_gives_back_a_deleted_note) {
  Folder f(programFolder);
  f.Write("note\\n.0.xml", kNote);
  files::CreateFolder(f.Path() + "\\datumlib\\default\\类");
  f.Write("datumlib\\default\\类\\卡片.datum.1.xml", kCard);
  const std::string archive = f.Path() + "\\备份.zip";
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);

  PostMessageW(bar, WM_COMMAND, ID_CMD_BACKUP, 0);
  const std::string suggested = ChooseFile(archive, "the Save dialog of 备份");
  // "Orvane备份-YYYYMMDD-HHMM.zip"
  Check(suggested.rfind("Orvane备份-", 0) == 0 &&
            suggested.size() == std::string("Orvane备份-").size() + 17 &&
            suggested.compare(suggested.size() - 4, 4, ".zip") == 0,
        "the suggested name " + suggested);
  const std::string done = AnswerMessageStarting(p, "备份完成:", IDOK);
  Check(done.find("其中有记事 1 条、名片 0 张、资料卡片 1 张、资料库 1 个。") != std::string::npos, done);
  Check(f.Exists("备份.zip"), "the archive is written");

  Check(files::RemoveFile(f.Path() + "\\note\\n.0.xml"), "the note is deleted");

  PostMessageW(bar, WM_COMMAND, ID_CMD_RESTORE, 0);
  ChooseFile(archive, "the Open dialog of 恢复");
  AnswerMessageStarting(p, "用这个备份", IDYES);
  p.AnswerMessage("恢复完成。Orvane将重新启动,显示恢复的数据。", IDOK, 30000);
  Check(p.WaitExit(15000), "the program ends after the restore");
  CheckEqual(f.Read("note\\n.0.xml"), kNote, "the restored note");
  CheckEqual(f.Read("datumlib\\default\\类\\卡片.datum.1.xml"), kCard, "the card");

  HWND again = WaitDialogAnywhere({IDC_BAR_MENU, IDC_BAR_NOTICE}, "the bar started again", 20000);
  ExitRestartedBar(again);
}

// While a backup of a large folder runs, the bar is disabled under its progress window: a click
// on a bar button does nothing, and the tray menu's 恢复 is refused. Its 退出 stops the backup at
// once: the program ends with no archive and no part of one left.
E2E_CASE(a_backup_disables_the_bar_and_exit_stops_it_leaving_no_archive) {
  Folder f(programFolder);
  // Bytes that do not pack, enough to keep the backup at work for several seconds.
  std::string large(128 << 20, '\0');
  unsigned state = 7;
  for (char& c : large) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  f.Write("note\\large.bin", large);
  large.clear();
  const std::string archive = f.Path() + "\\大的备份.zip";
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);

  PostMessageW(bar, WM_COMMAND, ID_CMD_BACKUP, 0);
  ChooseFile(archive, "the Save dialog of 备份");
  HWND progress = p.WaitDialog({IDC_BACKUP_TEXT, IDC_BACKUP_BAR}, "the progress window");
  Check(GetWindow(progress, GW_OWNER) == bar, "the progress window is the bar's");
  Check(!IsWindowEnabled(bar), "the bar is disabled while the backup runs");
  HWND notes = p.WaitAnyWindow(
      [](HWND w) { return GetDlgItem(w, IDC_NOTE_TEXT) && GetDlgItem(w, IDC_NOTE_ID); }, "the notes panel");
  ClickWithMouse(bar, IDC_BAR_NOTES);
  Sleep(500);
  Check(!IsWindowVisible(notes), "a click on the bar's 记事 opened nothing");
  Screenshot("backup_bar_disabled", {bar, progress});

  // The tray menu reaches the bar all the same; it sends the bar its commands.
  PostMessageW(bar, WM_COMMAND, ID_CMD_RESTORE, 0);
  std::string refusal;
  Screenshot("backup_second_command_refused", {bar, progress, MessageStarting(p, "备份或恢复正在进行", refusal)});
  CheckEqual(refusal, "备份或恢复正在进行,请等它完成后再试。", "the refusal");
  AnswerMessageStarting(p, refusal, IDOK);
  Check(ItemText(progress, IDC_BACKUP_TEXT) != "正在备份… 100%", "the backup is still at work");
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  Check(p.WaitExit(10000), "the program ends by 退出 during the backup");
  Check(!f.Exists("大的备份.zip"), "no archive is left");
  Check(!f.Exists(".大的备份.zip.saving"), "no part of an archive is left");
  CheckEqual(f.Read("set\\run.ing.m"), "      ", "the run marker says the program ended");
}


// The main program killed again and again the moment its restore begins to swap the places in
// (its journal has appeared), and a little later: the next start finishes the swap and says so,
// and the data is then the backed-up data, byte for byte, with nothing left beside it.
E2E_CASE(a_restore_killed_in_its_swap_is_finished_whole_at_the_next_start) {
  constexpr int kRounds = 12;
  const char* const kFinished =
      "上次恢复备份时程序被中断了。恢复现在已经做完:备份中的数据已全部换入。\n\n"
      "恢复之前的数据仍在文档文件夹中的“Orvane恢复前-…”备份里。";
  Folder f(programFolder);
  for (int i = 0; i < 30; ++i) f.Write("note\\n." + std::to_string(i) + ".xml", kNote);
  for (int i = 0; i < 10; ++i) f.Write("communication\\com." + std::to_string(i) + ".xml", "<comu>名片</comu>");
  files::CreateFolder(f.Path() + "\\datumlib\\default\\类");
  f.Write("datumlib\\default\\类\\卡片.datum.1.xml", kCard);
  const std::string archive = f.Path() + "\\备份.zip";
  Data backedUp;
  {
    Program p(f, "Orvane.exe", "");
    HWND bar = WaitBar(p);
    backedUp = DataOf(f);  // as the backup reads it: the program writes set\sets.conf when it ends
    PostMessageW(bar, WM_COMMAND, ID_CMD_BACKUP, 0);
    ChooseFile(archive, "the Save dialog of 备份");
    AnswerMessageStarting(p, "备份完成:", IDOK);
    ExitBar(p, bar);
  }
  std::mt19937 random(GetTickCount());
  int inTheSwap = 0;
  std::string progress;  // of each kill in the swap: places still staged / old ones hidden
  for (int round = 0; round < kRounds; ++round) {
    const std::string what = "round " + std::to_string(round);
    files::RemoveFile(f.Path() + "\\note\\n.0.xml");
    f.Write("note\\n.99.xml", kNote);
    f.Write("datumlib\\default\\类\\卡片.datum.1.xml", "改过的卡片");
    auto p = std::make_unique<Program>(f, "Orvane.exe", "");
    HWND bar = WaitBar(*p);
    PostMessageW(bar, WM_COMMAND, ID_CMD_RESTORE, 0);
    ChooseFile(archive, "the Open dialog of 恢复");
    AnswerMessageStarting(*p, "用这个备份", IDYES);
    // Looked for without a pause: the swap lasts milliseconds.
    const DWORD start = GetTickCount();
    while (!f.Exists(".orvane.swap.lst") && GetTickCount() - start < 30000) {
    }
    Check(GetTickCount() - start < 30000, what + ": the swap began");
    Sleep(std::uniform_int_distribution<DWORD>(0, 12)(random));
    p.reset();  // killed
    const bool unfinished = f.Exists(".orvane.swap.lst");
    inTheSwap += unfinished;
    if (unfinished) {  // how far it came: the places not yet swapped in, the old ones hidden
      int staged = 0, hidden = 0;
      std::vector<files::FolderEntry> entries;
      for (const char* folder : {"", "datumlib\\", "tools\\jotline\\"}) {
        files::ListFolder(f.Path() + "\\" + folder, entries);
        for (const files::FolderEntry& e : entries) {
          staged += e.name.find(".restoring") != std::string::npos;
          hidden += e.name.find(".replaced") != std::string::npos;
        }
      }
      progress += " " + std::to_string(staged) + "/" + std::to_string(hidden);
    }
    Program again(f, "Orvane.exe", "");
    if (unfinished) again.AnswerMessage(kFinished, IDOK, 20000);
    HWND restarted = WaitBar(again);
    const Data now = DataOf(f);
    Check(now == backedUp, what + (unfinished ? ", killed in the swap" : ", killed after it") +
                               ": the data is not the backed-up data: " + FirstDifference(now, backedUp));
    std::vector<files::FolderEntry> around;
    for (const char* folder : {"", "datumlib\\"}) {
      files::ListFolder(f.Path() + "\\" + folder, around);
      for (const files::FolderEntry& e : around)
        Check(e.name.find(".restoring") == std::string::npos && e.name.find(".replaced") == std::string::npos &&
                  e.name.find(".orvane.swap") == std::string::npos,
              what + ": left beside the data: " + e.name);
    }
    ExitBar(again, restarted);
  }
  std::printf("  of %d kills %d came in the swap (staged/hidden left:%s), %d after it\n", kRounds, inTheSwap,
              progress.c_str(), kRounds - inTheSwap);
}

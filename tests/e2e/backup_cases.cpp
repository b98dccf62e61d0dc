// 备份 and 恢复 on the real main program: a backup of a fresh program folder with a note and a
// card, the note deleted, the backup restored, and the program started again by itself.
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "../support/crafted_zip.h"
#include "archive/sha256.h"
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


namespace {

// Every folder and file below `folder`, by path, each file with the SHA-256 of its bytes.
void HashedListing(const std::string& folder, std::map<std::string, std::string>& listing) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(folder + "\\", entries);
  for (const files::FolderEntry& e : entries) {
    if (e.name == "." || e.name == "..") continue;
    const std::string path = folder + "\\" + e.name;
    if (e.attributes & files::kAttributeDirectory) {
      listing[path] = "<folder>";
      HashedListing(path, listing);
    } else {
      std::string data;
      listing[path] = files::ReadWhole(path, data) ? archive::Sha256Hex(data) : "<unreadable>";
    }
  }
}

std::string Listed(const std::map<std::string, std::string>& listing) {
  std::string text;
  for (const auto& [path, hash] : listing) text += path + " " + hash + "\n";
  return text;
}

}  // namespace

// Archives made to harm, handed to 恢复 on the real program: a library outside the program
// folder is asked about by its full path and left alone on 否; a place no backup writes, the
// main program, a zip bomb, names that repeat or differ in letter case and a device name are
// refused with their own message naming them; a manifest claiming 999 notes is asked about with
// what the archive holds. Nothing in the program folder or beside it changes, byte for byte.
E2E_CASE(hostile_archives_are_refused_or_asked_about_and_change_nothing) {
  Folder f(programFolder, "程序");
  const std::string parent = f.Path().substr(0, f.Path().rfind('\\'));
  const std::string victim = parent + "\\victim";
  files::CreateFolder(victim);
  Check(files::WriteWhole(victim + "\\own.txt", "the victim's own file"), "the victim's file is written");
  const std::string archive = parent + "\\crafted.zip";
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);

  using crafted::File;
  using crafted::Folder;
  const std::string header = "format=Orvane backup 1\r\nmade=2026-12-01 08:00\r\n";
  const std::string claims = header + "notes=999\r\ncontacts=0\r\ncards=5000\r\nlibraries=0\r\n";
  const std::string notePlace = claims + "count=1\r\npath0=note\r\nstored0=note\r\nkind0=folder\r\n";
  const std::string victimPlaces = header + "count=2\r\npath0=set\r\nstored0=set\r\nkind0=folder\r\npath1=" + victim +
                                   "\r\nstored1=外部\\1\\victim\r\nkind1=folder\r\n";
  const auto victimEntries = [&](const std::string& registered) {
    return std::vector<crafted::Entry>{
        Folder("set/"), File("set/datumlib.lst", "count=1\r\nuse=0\r\nname0=库\r\npath0=" + registered + "\r\n"),
        Folder("外部/1/victim/"), File("外部/1/victim/own.txt", "planted")};
  };
  struct Case {
    const char* name;  // of the screenshot
    std::string places;
    std::vector<crafted::Entry> entries;
    std::string told;  // the start of the refusal or the question shown
    std::string named;  // in it
  };
  const std::vector<Case> cases = {
      {"restore_outside_place_asked", victimPlaces, victimEntries(victim), "这个备份还要替换Orvane程序文件夹以外的这个位置",
       "\n" + victim + "\n"},
      {"restore_outside_place_not_registered", victimPlaces, victimEntries("datumlib\\default"),
       "备份要替换的位置不是Orvane备份的数据", "\n" + victim + "\n"},
      {"restore_program_file_refused", claims + "count=1\r\npath0=Orvane.exe\r\nstored0=Orvane.exe\r\nkind0=file\r\n",
       {File("Orvane.exe", "MZ another program")}, "备份中有程序文件", "\\Orvane.exe\n"},
      {"restore_zip_bomb_refused", notePlace, {Folder("note/"), crafted::Zeros("note/n.0.xml", 2048)},
       "备份中的文件解压后比它的数据所需的大得多", "\nnote\\n.0.xml\n"},
      {"restore_lying_counts_asked", notePlace, {Folder("note/")}, "用这个备份",
       "备份中有记事 0 条、名片 0 张、资料卡片 0 张、资料库 0 个。"},
      {"restore_case_collision_refused", notePlace,
       {Folder("note/"), File("note/n.0.xml", "一"), File("note/N.0.XML", "二")}, "备份中有两个文件名只差字母大小写",
       "\nnote\\n.0.xml\nnote\\N.0.XML\n"},
      {"restore_repeated_name_refused", notePlace,
       {Folder("note/"), File("note/n.0.xml", "一"), File("note/n.0.xml", "二")}, "备份中同一个文件名出现了不止一次",
       "\nnote\\n.0.xml\n"},
      {"restore_device_name_refused", notePlace, {Folder("note/"), File("note/CON", "x")},
       "备份中有Windows保留的设备名", "\nnote\\CON\n"},
  };
  for (const Case& c : cases) {
    std::vector<crafted::Entry> entries = c.entries;
    entries.push_back(File("orvane.backup.lst", c.places + crafted::Records(c.entries)));
    Check(files::WriteWhole(archive, crafted::Zip(entries)), std::string(c.name) + ": the archive is written");
    std::map<std::string, std::string> before;
    HashedListing(parent, before);

    PostMessageW(bar, WM_COMMAND, ID_CMD_RESTORE, 0);
    ChooseFile(archive, std::string(c.name) + ": the Open dialog of 恢复");
    const bool outside = c.told.rfind("这个备份还要替换", 0) == 0;
    if (outside) AnswerMessageStarting(p, "用这个备份", IDYES);
    std::string text;
    HWND box = MessageStarting(p, c.told, text);
    Screenshot(c.name, {bar, box});
    Check(text.find(c.named) != std::string::npos, std::string(c.name) + ": names it: " + text);
    AnswerMessageStarting(p, c.told, c.told.rfind("用这个备份", 0) == 0 || outside ? IDNO : IDOK);

    std::map<std::string, std::string> after;
    HashedListing(parent, after);
    CheckEqual(Listed(after), Listed(before), std::string(c.name) + ": every file as it was");
  }
  CheckEqual(f.Read("..\\victim\\own.txt"), "the victim's own file", "the victim's file");
  PostMessageW(bar, WM_COMMAND, ID_CMD_EXIT, 0);
  Check(p.WaitExit(15000), "the program ends by its exit command");
}

// A library registered outside the program folder comes back when the user confirms its place,
// shown by its full path: the backup of ours restores it as it restores the folders inside.
E2E_CASE(a_library_outside_the_program_folder_comes_back_once_confirmed) {
  Folder f(programFolder, "程序");
  const std::string parent = f.Path().substr(0, f.Path().rfind('\\'));
  const std::string library = parent + "\\外面的库";
  files::CreateFolder(library);
  files::CreateFolder(library + "\\类");
  Check(files::WriteWhole(library + "\\类\\外面.datum.1.xml", kCard), "the outside card is written");
  f.Write("set\\datumlib.lst",
          "count=2\r\nuse=0\r\nname0=默认资料库\r\npath0=datumlib\\default\r\nname1=外面\r\npath1=" + library + "\r\n");
  const std::string archive = parent + "\\全部.zip";
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);

  PostMessageW(bar, WM_COMMAND, ID_CMD_BACKUP, 0);
  ChooseFile(archive, "the Save dialog of 备份");
  const std::string done = AnswerMessageStarting(p, "备份完成:", IDOK);
  Check(done.find("资料卡片 1 张、资料库 2 个。") != std::string::npos, done);
  Check(files::WriteWhole(library + "\\类\\外面.datum.1.xml", "改过"), "the outside card is changed");

  PostMessageW(bar, WM_COMMAND, ID_CMD_RESTORE, 0);
  ChooseFile(archive, "the Open dialog of 恢复");
  AnswerMessageStarting(p, "用这个备份", IDYES);
  const std::string asked = AnswerMessageStarting(p, "这个备份还要替换Orvane程序文件夹以外的这个位置", IDYES);
  Check(asked.find("\n" + library + "\n") != std::string::npos, asked);
  p.AnswerMessage("恢复完成。Orvane将重新启动,显示恢复的数据。", IDOK, 30000);
  Check(p.WaitExit(15000), "the program ends after the restore");
  std::string card;
  Check(files::ReadWhole(library + "\\类\\外面.datum.1.xml", card), "the outside card is there");
  CheckEqual(card, kCard, "the outside card as it was backed up");

  HWND again = WaitDialogAnywhere({IDC_BAR_MENU, IDC_BAR_NOTICE}, "the bar started again", 20000);
  ExitRestartedBar(again);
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

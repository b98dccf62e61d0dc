// The installer beside the fresh program folder: a silent install into an empty folder, the
// programs started from there, an upgrade over the user's data, and the silent uninstall.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bar_steps.h"
#include "files/files.h"
#include "jotline/jot_ids.h"
#include "libroset/libroset_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "text/wide.h"

namespace {

using namespace e2e;

const wchar_t* const kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orvane";
struct InstalledProgram {
  const char* file;
  const char* description;  // in its version resource
};
const InstalledProgram kPrograms[] = {{"Orvane.exe", "Orvane 个人信息工具条"},
                                      {"Libroset.plus.EXE", "Libroset 资料库管理"},
                                      {"tools\\jotline\\jotline.exe", "Jotline 随手记"}};
const char* const kShortcuts[] = {"Orvane.lnk", "Libroset.lnk", "Jotline.lnk"};

// Runs `exe` with `arguments` and waits for it to end; returns its exit code.
DWORD RunAndWait(const std::string& exe, const std::string& arguments) {
  std::wstring cmd = L"\"" + gbk::ToWide(exe) + L"\" " + gbk::ToWide(arguments);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  Check(CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != FALSE,
        "cannot start " + exe);
  const bool ended = WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0;
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  if (!ended) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  Check(ended, exe + " did not end within two minutes");
  return code;
}

// Runs the installer beside the fresh program folder silently into `place`; returns its exit code.
DWORD RunInstaller(const std::string& programFolder, const Folder& place) {
  const std::string setup = programFolder + "\\..\\" ORVANE_SETUP_NAME;
  // /D= must come last and unquoted, even with blanks in the path.
  return RunAndWait(setup, "/S /D=" + place.Path());
}

void Install(const std::string& programFolder, const Folder& place) {
  CheckEqual(std::to_string(RunInstaller(programFolder, place)), "0", "the installer's exit code");
}

// A string value of the Uninstall key; "<no key>" without the key, "<none>" without the value.
std::string UninstallValue(const wchar_t* name) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "<no key>";
  wchar_t value[1024];
  DWORD size = sizeof value, type = 0;
  const LONG got = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  if (got != ERROR_SUCCESS) return "<none>";
  if (type == REG_DWORD) {
    DWORD number = 0;
    std::memcpy(&number, value, sizeof number);
    return std::to_string(number);
  }
  return gbk::FromWide(std::wstring(value, size / sizeof(wchar_t)).c_str());
}

// The version resource of `exe`: the fixed file and product versions, then the FileVersion,
// ProductVersion and FileDescription texts, joined by "|".
std::string VersionOf(const std::string& exe) {
  const std::wstring path = gbk::ToWide(exe);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return "<no version resource>";
  std::string block(size, '\0');
  GetFileVersionInfoW(path.c_str(), 0, size, &block[0]);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) return "<no numbers>";
  auto text = [&](const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT chars = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    if (!VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &chars))
      return std::string("<none>");
    return gbk::FromWide(value);
  };
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%u.%u.%u.%u|%u.%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS),
                HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS));
  return std::string(numbers) + "|" + text(L"FileVersion") + "|" + text(L"ProductVersion") + "|" +
         text(L"FileDescription");
}

// The version its embedded manifest gives the program `exe` itself (its first assemblyIdentity).
std::string ManifestVersionOf(const std::string& exe) {
  HMODULE module = LoadLibraryExW(gbk::ToWide(exe).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return "<cannot be read>";
  std::string manifest = "<no manifest>";
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST))
    if (HGLOBAL loaded = LoadResource(module, found))
      manifest.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
  FreeLibrary(module);
  return Between(Between(manifest, "<assemblyIdentity", "/>"), "version=\"", "\"");
}

// The current user's Start menu folder of the programs.
std::string StartMenuFolder() {
  wchar_t appData[MAX_PATH];
  GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
  return gbk::FromWide(appData) + "\\Microsoft\\Windows\\Start Menu\\Programs\\Orvane";
}

// A file of the fresh program folder, as the installer ships it.
std::string Shipped(const std::string& programFolder, const std::string& relative) {
  std::string data;
  return files::ReadWhole(programFolder + "\\" + relative, data) ? data : "<missing>";
}

bool FileExists(const std::string& path) {
  return GetFileAttributesW(gbk::ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void SaveANote(const Folder& place, const std::string& text) {
  Program p(place, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_SAVE}, "the notes panel");
  Type(GetDlgItem(panel, IDC_NOTE_TEXT), text);
  WaitUntil([&] { return ItemText(panel, IDC_NOTE_TEXT) == text; });
  ClickButton(panel, IDC_NOTE_SAVE);
  p.AnswerMessage("Message send to note\\n.0.xml Sucesful!");
  ExitBar(p, bar);
}

}  // namespace

E2E_CASE(installer_installs_upgrades_over_the_data_and_uninstalls_keeping_it) {
  // An empty folder: the copy of one that does not exist.
  const Folder place(programFolder + "\\no such folder", "Orvane");
  Install(programFolder, place);

  const std::string version = ORVANE_VERSION ".0|" ORVANE_VERSION ".0|" ORVANE_VERSION "|" ORVANE_VERSION "|";
  for (const InstalledProgram& program : kPrograms) {
    CheckEqual(VersionOf(place.Path() + "\\" + program.file), version + program.description,
               std::string("the version resource of ") + program.file);
    CheckEqual(ManifestVersionOf(place.Path() + "\\" + program.file), ORVANE_VERSION ".0",
               std::string("the manifest's version of ") + program.file);
  }
  CheckEqual(UninstallValue(L"DisplayVersion"), ORVANE_VERSION, "DisplayVersion");
  CheckEqual(UninstallValue(L"InstallLocation"), place.Path(), "InstallLocation");
  CheckEqual(UninstallValue(L"UninstallString"), "\"" + place.Path() + "\\uninstall.exe\"", "UninstallString");
  CheckEqual(UninstallValue(L"Publisher"), "Orvane 开发组", "Publisher");
  Check(std::atoi(UninstallValue(L"EstimatedSize").c_str()) > 1000, "EstimatedSize " + UninstallValue(L"EstimatedSize"));
  for (const char* link : kShortcuts)
    Check(FileExists(StartMenuFolder() + "\\" + link), std::string("Start menu shortcut ") + link);

  // Every program starts from the installed folder.
  const std::string note = "装好之后的第一条记事";
  SaveANote(place, note);
  {
    Program libroset(place, "Libroset.plus.EXE", "");
    libroset.WaitDialog({IDC_LIB_TREE, IDC_LIB_CONTENT}, "Libroset main window");
    Program jotline(place, "tools\\jotline\\jotline.exe", "-C tools\\jotline\\orvane.jotline.conf");
    jotline.WaitDialog({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "Jotline's settings dialog");
  }
  const std::string noteFile = place.Read("note\\n.0.xml");
  Check(noteFile.find(note) != std::string::npos, "the note saved in the installed folder");

  // The user's data as it stands before the upgrade: what the programs wrote, and data files the
  // user changed. A program of the old installation, and a data file the user deleted, come back.
  const char* const userFiles[] = {"set\\sets.conf", "set\\fastrun_net.lst", "set\\datumlib.lst",
                                   "tools\\jotline\\orvane.jotline.conf",
                                   "datumlib\\default\\_ _SETS_ _\\datum.conf"};
  for (const char* file : userFiles)
    if (std::string(file) != "set\\sets.conf") place.Write(file, place.Read(file) + "; changed by the user\r\n");
  std::vector<std::string> before;
  for (const char* file : userFiles) before.push_back(place.Read(file));
  place.Write("Libroset.plus.EXE", "an older program");
  DeleteFileW(gbk::ToWide(place.Path() + "\\set\\fastrun_fun.lst").c_str());

  Install(programFolder, place);
  CheckEqual(place.Read("note\\n.0.xml"), noteFile, "the note after the upgrade");
  for (size_t i = 0; i < before.size(); ++i)
    CheckEqual(place.Read(userFiles[i]), before[i], std::string(userFiles[i]) + " after the upgrade");
  Check(place.Read("Libroset.plus.EXE") == Shipped(programFolder, "Libroset.plus.EXE"),
        "Libroset replaced by the upgrade");
  CheckEqual(place.Read("set\\fastrun_fun.lst"), Shipped(programFolder, "set\\fastrun_fun.lst"),
             "a deleted data file added back");

  // The settings page's autostart value, in both Run keys: the uninstaller takes it away, or
  // Windows would try to start the removed program at every logon.
  const wchar_t* const runKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  const std::wstring command = L"\"" + gbk::ToWide(place.Path()) + L"\\Orvane.exe\" " + gbk::ToWide(place.Path());
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    Check(RegSetKeyValueW(root, runKey, L"VOSK.Orvane.Run", REG_SZ, command.c_str(),
                          static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS,
          "an autostart value written");

  // The silent uninstall runs from a copy of itself and returns at once: its work is waited for.
  RunAndWait(place.Path() + "\\uninstall.exe", "/S");
  Check(WaitUntil([&] { return UninstallValue(L"DisplayName") == "<no key>" && !place.Exists("uninstall.exe"); },
                  30000),
        "the uninstaller's end");
  for (const InstalledProgram& program : kPrograms)
    Check(!place.Exists(program.file), std::string("removed: ") + program.file);
  Check(!place.Exists("orvane.chm"), "removed: orvane.chm");
  Check(!FileExists(StartMenuFolder()), "the Start menu folder removed");
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    Check(RegGetValueW(root, runKey, L"VOSK.Orvane.Run", RRF_RT_REG_SZ, nullptr, nullptr, nullptr) ==
              ERROR_FILE_NOT_FOUND,
          std::string("the autostart value removed below ") + (root == HKEY_CURRENT_USER ? "HKCU" : "HKLM"));
  CheckEqual(place.Read("note\\n.0.xml"), noteFile, "the note after the uninstall");
  CheckEqual(place.Read("set\\sets.conf"), before[0], "set\\sets.conf after the uninstall");
}

E2E_CASE(installer_and_uninstaller_refuse_to_work_while_a_program_runs_from_the_folder) {
  const Folder place(programFolder + "\\no such folder", "Orvane");
  Install(programFolder, place);
  // An older program beside the running one shows whether anything was replaced.
  place.Write("Libroset.plus.EXE", "an older program");
  const char* const kept[] = {"Orvane.exe", "Libroset.plus.EXE", "tools\\jotline\\jotline.exe", "uninstall.exe",
                              "set\\sets.conf"};
  std::vector<std::string> before;
  for (const char* file : kept) before.push_back(place.Read(file));
  {
    Program jotline(place, "tools\\jotline\\jotline.exe", "-C tools\\jotline\\orvane.jotline.conf");
    jotline.WaitDialog({IDC_SETUP_OUTPUT, IDC_SETUP_HOTKEY_WINDOW}, "Jotline's settings dialog");
    CheckEqual(std::to_string(RunInstaller(programFolder, place)), "3", "the installer's exit code with Jotline running");
    // _?= runs the uninstaller in place, where its exit code is its own.
    CheckEqual(std::to_string(RunAndWait(place.Path() + "\\uninstall.exe", "/S _?=" + place.Path())), "3",
               "the uninstaller's exit code with Jotline running");
    for (size_t i = 0; i < before.size(); ++i)
      CheckEqual(place.Read(kept[i]), before[i], std::string(kept[i]) + " while Jotline runs");
    CheckEqual(UninstallValue(L"DisplayName"), "Orvane", "the Uninstall key while Jotline runs");
  }
  // Jotline ended: the installer replaces the programs.
  Install(programFolder, place);
  Check(place.Read("Libroset.plus.EXE") == Shipped(programFolder, "Libroset.plus.EXE"),
        "Libroset replaced once Jotline was closed");
  RunAndWait(place.Path() + "\\uninstall.exe", "/S");
  Check(WaitUntil([&] { return UninstallValue(L"DisplayName") == "<no key>"; }, 30000), "the uninstaller's end");
}

E2E_CASE(installer_uninstall_told_to_delete_the_data_leaves_nothing_in_the_folder) {
  const Folder place(programFolder + "\\no such folder", "Orvane");
  Install(programFolder, place);
  place.Write("note\\n.0.xml", "a note");
  place.Write("communication\\c.0.xml", "a card");
  Check(place.Exists("datumlib\\default"), "the default library installed");
  // What ticking "删除所有资料" on the uninstaller's page does, given on its command line.
  RunAndWait(place.Path() + "\\uninstall.exe", "/S /DELETEDATA");
  Check(WaitUntil([&] { return !FileExists(place.Path()); }, 30000),
        "the install folder removed with the notes, cards, libraries and settings");
  CheckEqual(UninstallValue(L"DisplayName"), "<no key>", "the Uninstall key after the uninstall");
  Check(!FileExists(StartMenuFolder()), "the Start menu folder removed");
}

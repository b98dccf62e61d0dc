// How long the notes panel, the contacts panel and the datum card editor take to show a long
// record, and to answer a key typed into it afterwards:
// long_text_bench.exe <program folder> [sizes in KB...]
// Each record is one line (the hardest case for an edit control) or lines of 80 bytes; the
// record is loaded with "＜" as a user would, and a key is End and "x" in its text box; each time
// runs until the panel has painted the change. A panel that has not answered after kPatience is
// reported as such and the program is ended.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bar_steps.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/datum/datum_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"
#include "text/wide.h"

namespace {

using namespace e2e;

constexpr DWORD kPatience = 60000;

// A panel, the record it shows with "＜" (or "←"), and what its label then reads.
struct Panel {
  const char* name;
  int button, previous, label, text;
  const char* shownLabel;
  void (*write)(const Folder& f, const std::string& text);
};

void WriteNote(const Folder& f, const std::string& text) {
  f.Write("note\\n.0.xml", "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>1</type>\r\n"
                           "\t<buildtime>2003-5-4 9:4</buildtime>\r\n\t<modifytime>2003-5-4 9:4</modifytime>\r\n"
                           "\t<content>" +
                               text + "</content>\r\n</note>");
}

void WriteCard(const Folder& f, const std::string& text) { ListDatumCard(f, "长卡", 1, text); }

void WriteContact(const Folder& f, const std::string& text) {
  std::string card =
      "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n\t<name>张三</name>\r\n"
      "\t<class>1</class>\r\n\t<sex>female</sex>\r\n\t<birthday>1975- 3-10</birthday>\r\n";
  for (const char* tel : {"Office", "home", "handset", "BP"})
    card += std::string("\t<Tel class=\"") + tel + "\"></Tel>\r\n";
  for (const char* tag : {"email", "email", "companyweb", "homepage", "oicq", "icq", "address", "postnumber"})
    card += std::string("\t<") + tag + "></" + tag + ">\r\n";
  f.Write("communication\\com.0.xml", card + "\t<note>" + text + "</note>\r\n</comu>");
}

const Panel kPanels[] = {
    {"notes", IDC_BAR_NOTES, IDC_NOTE_PREVIOUS, IDC_NOTE_ID, IDC_NOTE_TEXT, "0:", WriteNote},
    {"contacts", IDC_BAR_CONTACTS, IDC_COMU_PREVIOUS, IDC_COMU_ID_LABEL, IDC_COMU_NOTE, "0:", WriteContact},
    {"datum", IDC_BAR_DATUM, IDC_DATUM_PREVIOUS, IDC_DATUM_TITLE, IDC_DATUM_CONTENT, "长卡", WriteCard},
};

// GBK text of `bytes` bytes, Chinese and ASCII mixed, in one line or in lines of 80 bytes.
std::string LongText(size_t bytes, bool lines) {
  const std::string piece = "记事本abc";  // 9 bytes
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() < bytes) {
    text += piece;
    if (lines && text.size() % 81 < piece.size()) text += "\r\n";
  }
  text.resize(bytes);
  return text;
}

double Milliseconds(LARGE_INTEGER from) {
  LARGE_INTEGER freq, now;
  QueryPerformanceFrequency(&freq);
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart - from.QuadPart) / static_cast<double>(freq.QuadPart);
}

// Waits until the window and its controls have painted what changed, and answer again.
bool Painted(HWND window) {
  const DWORD start = GetTickCount();
  for (;;) {
    bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    for (HWND c = GetWindow(window, GW_CHILD); c && !pending; c = GetWindow(c, GW_HWNDNEXT))
      pending = GetUpdateRect(c, nullptr, FALSE) != FALSE;
    if (!pending) return Answers(window, kPatience);
    if (GetTickCount() - start > kPatience) return false;
    Sleep(1);
  }
}

std::string Label(HWND panel, int id) {
  wchar_t text[32] = L"";
  DWORD_PTR r;
  SendMessageTimeoutW(GetDlgItem(panel, id), WM_GETTEXT, 32, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                      1000, &r);
  return gbk::FromWide(text, static_cast<size_t>(lstrlenW(text)));
}

void Report(const char* what, double ms, bool answered) {
  if (answered)
    std::printf(" %s %9.1f ms", what, ms);
  else
    std::printf(" %s  > %5.0f s (not answering)", what, kPatience / 1000.0);
}

void Measure(const std::string& programFolder, const Panel& panel, size_t kilobytes, bool lines) {
  std::printf("%-8s %6zu KB %-9s", panel.name, kilobytes, lines ? "lines" : "one line");
  std::fflush(stdout);
  Folder f(programFolder);
  panel.write(f, LongText(kilobytes * 1024, lines));
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND window = OpenPanel(p, bar, panel.button, {panel.previous, panel.label, panel.text}, panel.name);
  Settle(window);

  // Sent, not posted: a message sent to a window is handled before the ones posted to it, so only
  // a sent click is over when the send returns.
  DWORD_PTR r;
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  bool answered = SendMessageTimeoutW(GetDlgItem(window, panel.previous), BM_CLICK, 0, 0, SMTO_NORMAL,
                                      kPatience, &r) != 0 &&
                  Painted(window) && Label(window, panel.label) == panel.shownLabel;
  Report("show", Milliseconds(start), answered);
  if (answered) {
    HWND edit = GetDlgItem(window, panel.text);
    QueryPerformanceCounter(&start);
    answered = SendMessageTimeoutW(edit, WM_KEYDOWN, VK_END, 1, SMTO_NORMAL, kPatience, &r) != 0 &&
               SendMessageTimeoutW(edit, WM_CHAR, L'x', 1, SMTO_NORMAL, kPatience, &r) != 0 &&
               Painted(window);
    Report("key", Milliseconds(start), answered);
  }
  std::printf("\n");
  std::fflush(stdout);
  if (!answered) return;  // the program is ended with the case
  // The key typed is taken back, so the record is as it was and the exit neither saves nor asks.
  SendMessageTimeoutW(GetDlgItem(window, panel.text), WM_CHAR, VK_BACK, 1, SMTO_NORMAL, kPatience, &r);
  ExitBar(p, bar);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: long_text_bench <program folder> [sizes in KB...]\n");
    return 2;
  }
  const std::string programFolder = gbk::FromWide(std::wstring(argv[1]));
  std::vector<size_t> sizes;
  for (int a = 2; a < argc; ++a) sizes.push_back(static_cast<size_t>(_wtoi(argv[a])));
  if (sizes.empty()) sizes = {100, 1024, 10240};
  try {
    for (const Panel& panel : kPanels)
      for (bool lines : {false, true})
        for (size_t kb : sizes) Measure(programFolder, panel, kb, lines);
  } catch (const Failure& failure) {
    std::printf("\nfailed: %s\n", failure.what.c_str());
    return 1;
  }
  return 0;
}

// Long records in the bar's panels: they show without the panel stopping to answer, and take
// keys beyond the length an edit box takes by default; the record's text box edits as an edit box.
#include <vector>

#include "bar_steps.h"
#include "orvane/contacts/comu_ids.h"
#include "orvane/notes/note_ids.h"
#include "orvane/shell/orvane_ids.h"

namespace {

using namespace e2e;

// Far above what loading takes; a panel that word-wraps a long line takes minutes.
constexpr DWORD kLoadPatience = 20000;

// GBK text of about `bytes` bytes with no line break.
std::string OneLine(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "通讯录abc";
  return text;
}

std::string Envelope(const char* tag, const std::string& text) {
  return std::string("<") + tag + ">" + text + "</" + tag + ">";
}

// Loads record 0 with "＜", checks that the panel answers in time and shows `text`, then types
// "x" behind it and saves; returns the file's bytes.
std::string LoadTypeAndSave(const Folder& f, Program& p, HWND panel, int previous, int label, int textBox,
                            int save, const std::string& text, const std::string& savedMessage,
                            const char* file) {
  // Sent, not posted, so that the wait covers the load.
  DWORD_PTR r;
  Check(SendMessageTimeoutW(GetDlgItem(panel, previous), BM_CLICK, 0, 0, SMTO_NORMAL, kLoadPatience, &r) != 0,
        "the panel loads a long record in time");
  CheckEqual(ItemText(panel, label), "0:", "record 0 shown");
  Check(ItemText(panel, textBox) == text, "the whole long text is shown");
  HWND box = GetDlgItem(panel, textBox);
  const LRESULT end = SendMessageW(box, WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);  // the caret behind the text
  Type(box, "x");
  Check(ItemText(panel, textBox) == text + "x", "a key typed behind a long text is taken");
  ClickButton(panel, save);
  p.AnswerMessage(savedMessage);
  return f.Read(file);
}

}  // namespace

E2E_CASE(contacts_panel_shows_a_long_one_line_note_and_takes_keys) {
  Folder f(programFolder);
  const std::string text = OneLine(100 * 1024);
  const std::string card =
      "<?xml version=\"1.0\" "
      "encoding=\"gb2312\"?>\r\n\r\n<comu>\r\n\t<name>李四</name>\r\n\t<class>0</class>\r\n"
      "\t<sex>male</sex>\r\n\t<birthday>1980- 0- 0</birthday>\r\n\t<Tel class=\"Office\"></Tel>\r\n"
      "\t<Tel class=\"home\"></Tel>\r\n\t<Tel class=\"handset\"></Tel>\r\n\t<Tel class=\"BP\"></Tel>\r\n"
      "\t<email></email>\r\n\t<email></email>\r\n\t<companyweb></companyweb>\r\n\t<homepage></homepage>\r\n"
      "\t<oicq></oicq>\r\n\t<icq></icq>\r\n\t<address></address>\r\n\t<postnumber></postnumber>\r\n\t";
  f.Write("communication\\com.0.xml", card + Envelope("note", text) + "\r\n</comu>");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_CONTACTS, {IDC_COMU_ID_LABEL, IDC_COMU_NOTE}, "the contacts panel");
  const std::string saved =
      LoadTypeAndSave(f, p, panel, IDC_COMU_PREVIOUS, IDC_COMU_ID_LABEL, IDC_COMU_NOTE, IDC_COMU_SAVE, text,
                      "Message send to communication\\com.0.xml Sucesful!", "communication\\com.0.xml");
  Check(saved == card + Envelope("note", text + "x") + "\r\n</comu>", "the card saved with the long note");
  ExitBar(p, bar);
}

E2E_CASE(notes_panel_shows_a_long_note_and_takes_keys) {
  Folder f(programFolder);
  std::string text;
  for (int i = 0; i < 800; ++i) text += OneLine(100) + "\r\n";  // 80 KB in lines
  text += "末行";
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n\r\n<note>\r\n\t<type>1</type>\r\n"
      "\t<buildtime>2003-5-4 9:4</buildtime>\r\n\t<modifytime>2003-5-4 9:4</modifytime>\r\n\t";
  f.Write("note\\n.0.xml", head + Envelope("content", text) + "\r\n</note>");
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT, IDC_NOTE_ID}, "the notes panel");
  const std::string saved =
      LoadTypeAndSave(f, p, panel, IDC_NOTE_PREVIOUS, IDC_NOTE_ID, IDC_NOTE_TEXT, IDC_NOTE_SAVE, text,
                      "Message send to note\\n.0.xml Sucesful!", "note\\n.0.xml");
  const std::string content = Envelope("content", text + "x") + "\r\n</note>";
  Check(saved.size() > content.size() &&
            saved.compare(saved.size() - content.size(), content.size(), content) == 0,
        "the note saved with the long text");
  ExitBar(p, bar);
}

// The notes box edits as an edit box does: a "\r\n" is one step for the keys and one character
// for Backspace and Delete, a Chinese character one, and typing replaces the selection.
E2E_CASE(notes_box_keys_treat_a_line_break_and_a_chinese_character_as_one) {
  Folder f(programFolder);
  Program p(f, "Orvane.exe", "");
  HWND bar = WaitBar(p);
  HWND panel = OpenPanel(p, bar, IDC_BAR_NOTES, {IDC_NOTE_TEXT}, "the notes panel");
  HWND box = GetDlgItem(panel, IDC_NOTE_TEXT);
  const std::string text = "ab\r\n记事\r\ncd";  // UTF-16 positions: "记" at 4, the second break at 6
  const struct {
    int start, end;           // the selection first set, in UTF-16 units
    std::vector<int> keys;    // then these keys
    const char* typed;        // then these characters
    const char* expected;
  } cases[] = {
      {4, 4, {}, "\b", "ab记事\r\ncd"},
      {2, 2, {VK_DELETE}, "", "ab记事\r\ncd"},
      {2, 2, {VK_RIGHT}, "x", "ab\r\nx记事\r\ncd"},
      {6, 6, {VK_LEFT}, "x", "ab\r\n记x事\r\ncd"},
      {8, 8, {VK_LEFT}, "x", "ab\r\n记事x\r\ncd"},
      {4, 6, {}, "日", "ab\r\n日\r\ncd"},
      {0, 0, {VK_DOWN}, "x", "ab\r\nx记事\r\ncd"},
      {6, 6, {VK_UP}, "x", "abx\r\n记事\r\ncd"},  // as far right as the shorter line above goes
      {5, 5, {VK_END}, "x", "ab\r\n记事x\r\ncd"},
      {5, 5, {VK_HOME}, "x", "ab\r\nx记事\r\ncd"},
      {0, -1, {}, "z", "z"},
      {4, 6, {}, "日\x1A", "ab\r\n记事\r\ncd"},  // Ctrl+Z undoes the replacement
      {6, 6, {}, "\b\b\x1A", "ab\r\n记事\r\ncd"},  // Backspaces in a row are undone together
      {6, 6, {}, "\x7F", "ab\r\n\r\ncd"},         // Ctrl+Backspace takes the Chinese word
      {8, 8, {}, "\x7F", "ab\r\ncd"},               // across the line break before it
      {0, 2, {VK_DELETE}, "\x1A", "ab\r\n记事\r\ncd"},
  };
  for (const auto& c : cases) {
    SetItemText(panel, IDC_NOTE_TEXT, text);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    for (int key : c.keys) PostKey(box, key);
    Type(box, c.typed);
    CheckEqual(ItemTextOnce(panel, IDC_NOTE_TEXT, c.expected), c.expected,
               "keys from " + std::to_string(c.start) + ".." + std::to_string(c.end) + " then " + c.typed);
  }

  // A character the input method composed arrives as WM_IME_CHAR, in UTF-16.
  SetItemText(panel, IDC_NOTE_TEXT, text);
  SendMessageW(box, EM_SETSEL, 0, 0);
  PostMessageW(box, WM_IME_CHAR, 0x65E5, 1);  // 日
  CheckEqual(ItemTextOnce(panel, IDC_NOTE_TEXT, "日" + text), "日" + text, "a character from the input method");

  // Tab goes on to the next control, as from an edit box in a dialog, and types nothing.
  Click(panel, IDC_NOTE_TEXT);
  Check(WaitUntil([&] { return FocusIn(panel) == box; }), "a click puts the focus into the box");
  SendMessageW(box, EM_SETSEL, 5, 7);  // 记事, shown selected
  Screenshot("orvane-notes-selection", panel);
  PostKey(box, VK_TAB);
  Check(WaitUntil([&] { return FocusIn(panel) != box; }), "Tab leaves the box");
  CheckEqual(ItemText(panel, IDC_NOTE_TEXT), "日" + text, "Tab types nothing into the box");
  ExitBar(p, bar);
}

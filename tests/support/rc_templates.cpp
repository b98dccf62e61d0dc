/*
 * Reads resource scripts as text, so tests can check the dialogs, menus and bitmaps they declare
 * without loading a built program. The three readers share one path: Statements joins and strips
 * the lines, puts the defines into a Script and hands back the remaining lines, and the reader
 * then walks those lines as a small state machine. Names become numbers through IdOf, which needs
 * the Script filled first; Statements has read the whole file before the first line is looked at,
 * so a define may stand below its use.
 */
#include "rc_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

struct Macro {
  std::vector<std::string> params;  // a function-like macro's
  bool function = false;
  std::string body;
};

// A numeric define is entered in both maps. Its presence in `numbers` stops AddStyles and Tokens
// from expanding it, so the name survives and IdOf can look it up later.
struct Script {
  std::map<std::string, Macro> macros;
  std::map<std::string, int> numbers;  // defines whose body is a number
};

// Binary mode keeps each carriage return, which LogicalLines strips. A file that can't be opened
// gives empty text, and so no statements.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The script's lines with continued lines joined and // comments (outside strings) removed.
std::vector<std::string> LogicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    // Must come before the test for a trailing backslash, which in a file with CRLF line ends
    // would otherwise not be the last character.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    bool quoted = false;
    for (size_t i = 0; i < raw.size(); ++i) {
      // A doubled quote inside a string flips the flag twice, so the text after it still counts as
      // quoted.
      if (raw[i] == '"') quoted = !quoted;
      if (!quoted && raw.compare(i, 2, "//") == 0) {
        raw.erase(i);
        break;
      }
    }
    // Tested after the comment is cut, so a backslash that ends a comment doesn't join the next
    // line.
    if (!raw.empty() && raw.back() == '\\') {
      line += raw.substr(0, raw.size() - 1) + " ";
      continue;
    }
    lines.push_back(line + raw);
    line.clear();
  }
  // Keeps the text when the file's last line ends in a backslash.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Splits at top-level commas, keeping quoted text and parentheses whole.
std::vector<std::string> SplitArguments(const std::string& s) {
  // Empty fields are kept, so positions stay right, and the result has at least one part even for
  // empty input. For example `"a,b", F(1,2), 3` gives three parts: `"a,b"`, `F(1,2)` and `3`.
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  bool quoted = false;
  for (char c : s) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '(') ++depth;
    if (!quoted && c == ')') --depth;
    if (!quoted && depth == 0 && c == ',') {
      parts.push_back(Trim(part));
      part.clear();
      continue;
    }
    part += c;
  }
  parts.push_back(Trim(part));
  return parts;
}

// The cast matters for bytes above 127: where char is signed they would be negative, which isalnum
// doesn't accept.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Replaces whole-word `from` by `to` outside quoted text.
std::string ReplaceWord(const std::string& s, const std::string& from, const std::string& to) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '"') quoted = !quoted;
    // Both neighbours must be non-name characters. Replacing `id` by `5` in `id, idx, "id"` gives
    // `5, idx, "id"`.
    if (!quoted && s.compare(i, from.size(), from) == 0 && (i == 0 || !IsNameChar(s[i - 1])) &&
        (i + from.size() == s.size() || !IsNameChar(s[i + from.size()]))) {
      out += to;
      i += from.size();
      continue;
    }
    out += s[i++];
  }
  return out;
}

void Define(Script& script, const std::string& rest) {
  size_t n = 0;
  while (n < rest.size() && IsNameChar(rest[n])) ++n;
  const std::string name = rest.substr(0, n);
  Macro m;
  // As in C, the parenthesis must touch the name: `F(x) x` takes a parameter, while `F (x)` is an
  // object-like macro with the body `(x)`.
  if (n < rest.size() && rest[n] == '(') {
    const size_t close = rest.find(')', n);
    m.function = true;
    m.params = SplitArguments(rest.substr(n + 1, close - n - 1));
    m.body = Trim(rest.substr(close + 1));
  } else {
    m.body = Trim(rest.substr(n));
    // Only plain decimal digits count as a number. `1001` goes into `numbers`; `0x3E9` stays a
    // macro body, and IdOf then answers -2 for its name.
    if (!m.body.empty() && std::all_of(m.body.begin(), m.body.end(), ::isdigit))
      script.numbers[name] = std::stoi(m.body);
  }
  script.macros[name] = m;
}

void ReadDefines(Script& script, const std::string& path) {
  for (const std::string& line : LogicalLines(ReadText(path))) {
    const std::string t = Trim(line);
    // Other lines are passed over, so the headers that a header includes are not followed.
    if (t.rfind("#define ", 0) == 0) Define(script, Trim(t.substr(8)));
  }
}

// A statement whose first word is a function-like macro, expanded.
std::string ExpandCall(const Script& script, const std::string& statement) {
  const size_t open = statement.find('(');
  if (open == std::string::npos) return statement;
  // A parenthesis inside a caption also gets here: for `LTEXT "a (b)", ID` the name looked up is
  // `LTEXT "a`, which is no macro, so the statement comes back unchanged.
  auto it = script.macros.find(Trim(statement.substr(0, open)));
  if (it == script.macros.end() || !it->second.function) return statement;
  const std::vector<std::string> args =
      SplitArguments(statement.substr(open + 1, statement.rfind(')') - open - 1));
  std::string body = it->second.body;
  for (size_t i = 0; i < it->second.params.size() && i < args.size(); ++i)
    body = ReplaceWord(body, it->second.params[i], args[i]);
  return body;
}

// The style names of a style expression, object-like macros expanded; "NOT X" takes X away.
void AddStyles(const Script& script, const std::string& expression, std::set<std::string>& styles) {
  std::istringstream in(expression);
  std::string part;
  // Parts take effect from left to right on the set passed in, which may already hold implied
  // styles. A push button starts with WS_TABSTOP, so `NOT WS_TABSTOP | BS_FLAT` leaves just
  // BS_FLAT.
  while (std::getline(in, part, '|')) {
    std::string word = Trim(part);
    bool remove = false;
    if (word.rfind("NOT ", 0) == 0) {
      remove = true;
      word = Trim(word.substr(4));
    }
    auto it = script.macros.find(word);
    // The body may itself be a style expression with further macros, hence the recursion.
    if (it != script.macros.end() && !it->second.function && !script.numbers.count(word)) {
      AddStyles(script, it->second.body, styles);
      continue;
    }
    if (word.empty()) continue;
    if (remove)
      styles.erase(word);
    else
      styles.insert(word);
  }
}

std::string Unquoted(const std::string& s) {
  return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

// A literal such as `-1` is returned as it stands; -2 marks a name with no numeric define.
int IdOf(const Script& script, const std::string& name) {
  if (!name.empty() && (std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '-')) return std::stoi(name);
  auto it = script.numbers.find(name);
  return it == script.numbers.end() ? -2 : it->second;
}

// The styles each statement has without being asked for, beyond child and visible.
const std::map<std::string, std::vector<std::string>>& ImpliedStyles() {
  // The map is also the list of statements ReadControl knows, so a statement without implied
  // styles still needs an entry with an empty list.
  static const std::map<std::string, std::vector<std::string>> implied = {
      {"PUSHBUTTON", {"WS_TABSTOP"}},     {"DEFPUSHBUTTON", {"WS_TABSTOP"}},
      {"EDITTEXT", {"WS_TABSTOP", "WS_BORDER"}}, {"COMBOBOX", {"WS_TABSTOP"}},
      {"LISTBOX", {"WS_TABSTOP", "WS_BORDER"}},  {"AUTOCHECKBOX", {"WS_TABSTOP"}},
      {"CHECKBOX", {"WS_TABSTOP"}},       {"AUTORADIOBUTTON", {"WS_TABSTOP"}},
      {"RADIOBUTTON", {"WS_TABSTOP"}},    {"LTEXT", {"WS_GROUP"}},
      {"RTEXT", {"WS_GROUP"}},            {"CTEXT", {"WS_GROUP"}},
      {"GROUPBOX", {}},                   {"ICON", {}},
      {"CONTROL", {}},
  };
  return implied;
}

RcControl ReadControl(const Script& script, const std::string& statement) {
  RcControl c;
  const std::string s = Trim(ExpandCall(script, statement));
  size_t n = 0;
  while (n < s.size() && IsNameChar(s[n])) ++n;
  c.statement = s.substr(0, n);
  auto implied = ImpliedStyles().find(c.statement);
  if (implied == ImpliedStyles().end()) {
    // Marks the running test as failed but goes on, returning a control with only its statement
    // name filled in.
    ADD_FAILURE() << "a statement the reader does not know: " << s;
    return c;
  }
  c.styles.insert(implied->second.begin(), implied->second.end());
  const std::vector<std::string> f = SplitArguments(s.substr(n));
  // These three have no caption; their first field is the id.
  const bool hasText = c.statement != "EDITTEXT" && c.statement != "COMBOBOX" && c.statement != "LISTBOX";
  size_t at = 0;
  if (hasText) c.caption = Unquoted(f[at++]);
  c.idName = f.at(at++);
  c.id = IdOf(script, c.idName);
  // CONTROL names its class and style before the position. The others put the optional style after
  // x, y, width and height: in `LTEXT "Hi", ID, 1, 2, 30, 8, SS_LEFT`, `at` is 2 after the id and
  // the style is field 6.
  if (c.statement == "CONTROL") {
    c.className = Unquoted(f.at(at++));
    AddStyles(script, f.at(at++), c.styles);
  } else if (f.size() > at + 4) {
    AddStyles(script, f[at + 4], c.styles);
  }
  return c;
}

// The script's statements, trimmed, after its defines and those of the headers it includes with
// quotes (found below `sourceRoot`) have gone into `script`.
std::vector<std::string> Statements(const std::string& path, const std::string& sourceRoot, Script& script) {
  std::vector<std::string> statements;
  for (const std::string& line : LogicalLines(ReadText(path))) {
    const std::string t = Trim(line);
    if (t.rfind("#include \"", 0) == 0) {
      const std::string header = t.substr(10, t.rfind('"') - 10);
      if (header.size() > 2 && header.compare(header.size() - 2, 2, ".h") == 0)
        ReadDefines(script, sourceRoot + "/" + header);
    } else if (t.rfind("#define ", 0) == 0) {
      Define(script, Trim(t.substr(8)));
    } else {
      statements.push_back(t);
    }
  }
  return statements;
}

// The words, quoted texts and commas of a statement, object-like macros expanded.
std::vector<std::string> Tokens(const Script& script, const std::string& statement) {
  std::vector<std::string> tokens;
  for (size_t i = 0; i < statement.size();) {
    const char c = statement[i];
    size_t end = i + 1;
    if (c == '"') {
      end = statement.find('"', i + 1);
      end = end == std::string::npos ? statement.size() : end + 1;
    } else if (IsNameChar(c)) {
      while (end < statement.size() && IsNameChar(statement[end])) ++end;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    // A quoted token keeps its quotes, so a menu text "END" is not taken for the keyword END.
    const std::string token = statement.substr(i, end - i);
    auto macro = script.macros.find(token);
    if (macro != script.macros.end() && !macro->second.function && !script.numbers.count(token)) {
      const std::vector<std::string> expanded = Tokens(script, macro->second.body);
      tokens.insert(tokens.end(), expanded.begin(), expanded.end());
    } else {
      tokens.push_back(token);
    }
    i = end;
  }
  return tokens;
}

}  // namespace

std::vector<RcDialog> ReadRcDialogs(const std::string& path, const std::string& sourceRoot) {
  Script script;
  std::vector<RcDialog> dialogs;
  RcDialog* open = nullptr;
  bool inBody = false;
  std::string pending;  // a statement that goes on on the next line
  for (const std::string& t : Statements(path, sourceRoot, script)) {
    if (!open) {
      std::istringstream words(t);
      std::string name, kind;
      words >> name >> kind;
      if (kind == "DIALOGEX" || kind == "DIALOG") {
        dialogs.push_back({name, IdOf(script, name), {}});
        // The pointer stays valid because nothing is added to `dialogs` until END has cleared it.
        open = &dialogs.back();
        inBody = false;
      }
      continue;
    }
    if (!inBody) {
      // Skips the lines between the dialog's header and its BEGIN, such as the caption and font.
      inBody = t == "BEGIN";
      continue;
    }
    if (t == "END") {
      open = nullptr;
      continue;
    }
    if (t.empty()) continue;
    pending += (pending.empty() ? "" : " ") + t;
    // A trailing comma or bar means that the statement isn't complete, so the next line is joined
    // to it before parsing.
    if (pending.back() == ',' || pending.back() == '|') continue;
    open->controls.push_back(ReadControl(script, pending));
    pending.clear();
  }
  return dialogs;
}

std::vector<RcMenu> ReadRcMenus(const std::string& path, const std::string& sourceRoot) {
  Script script;
  std::vector<RcMenu> menus;
  int depth = 0;  // of BEGIN ... END in the open menu
  for (const std::string& t : Statements(path, sourceRoot, script)) {
    std::istringstream words(t);
    std::string name, kind;
    words >> name >> kind;
    if (depth == 0 && kind == "MENU") {
      menus.push_back({name, IdOf(script, name), {}});
      // Minus one keeps the menu open although no BEGIN has been counted. The first BEGIN sets the
      // depth to 1, each nested popup adds one, and the END that brings it back to 0 closes the
      // menu.
      depth = -1;  // until its BEGIN
      continue;
    }
    if (depth == 0) continue;
    const std::vector<std::string> tokens = Tokens(script, t);
    for (size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i] == "BEGIN") depth = depth < 0 ? 1 : depth + 1;
      if (tokens[i] == "END") --depth;
      // MENUITEM "text", ID (a separator has no id)
      if (tokens[i] == "MENUITEM" && i + 3 < tokens.size() && tokens[i + 2] == ",") {
        menus.back().commands.push_back(IdOf(script, tokens[i + 3]));
        i += 3;
      }
    }
  }
  return menus;
}

std::vector<RcBitmap> ReadRcBitmaps(const std::string& path, const std::string& sourceRoot) {
  Script script;
  std::vector<RcBitmap> bitmaps;
  for (const std::string& t : Statements(path, sourceRoot, script)) {
    // NAME BITMAP "file", or NAME + SCALE BITMAP "file"
    const std::vector<std::string> tokens = Tokens(script, t);
    // `at` is the position of the BITMAP keyword; 0 means that the line has neither form.
    const size_t at = tokens.size() == 3 ? 1 : tokens.size() == 5 && tokens[1] == "+" ? 3 : 0;
    if (at == 0 || tokens[at] != "BITMAP") continue;
    RcBitmap bitmap;
    bitmap.idName = at == 1 ? tokens[0] : tokens[0] + " + " + tokens[2];
    const int base = IdOf(script, tokens[0]), scale = at == 1 ? 0 : IdOf(script, tokens[2]);
    // Either part being unknown makes the whole id unknown, rather than a sum that looks real. A
    // base of 200 and a scale of 3 give 203.
    bitmap.id = base < 0 || scale < 0 ? -2 : base + scale;
    bitmap.file = Unquoted(tokens[at + 1]);
    bitmaps.push_back(bitmap);
  }
  return bitmaps;
}

std::vector<std::string> MainProgramScripts(const std::string& sourceRoot) {
  namespace fs = std::filesystem;
  std::vector<std::string> scripts{sourceRoot + "/resources/orvane/orvane.rc"};
  for (const auto& folder : fs::directory_iterator(sourceRoot + "/orvane"))
    if (folder.is_directory())
      for (const auto& file : fs::directory_iterator(folder.path()))
        if (file.path().extension() == ".rc") scripts.push_back(file.path().string());
  // Directory iteration has no fixed order; sorting gives the tests the same sequence on each run.
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

// Writes the search benchmark's program folder into the current directory: one library of 10,000
// cards in 100 classes with its registry and line index, 10,000 notes and 2,000 contacts, Chinese
// and ASCII text, about 50 MB. Every 100th record holds "张三" and "Orvane"; the text is drawn
// from a fixed seed, so every run makes the same bytes.
#include <cstdio>
#include <random>
#include <string>

#include "files/files.h"
#include "records/xml.h"
#include "services/quiet_services.h"

namespace {

std::mt19937 random_(20261215);

int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

// GB2312 characters of the first level (B0A1 .. D7F9), ASCII words and, where `breaks`, line breaks.
std::string Text(size_t bytes, bool marked, bool breaks = true) {
  static const char* const kWords[] = {"the", "search", "Windows", "note", "data", "GBK", "file", "2003"};
  std::string text;
  if (marked) text += "关于张三和Orvane的记录\r\n";
  while (text.size() < bytes) {
    const int pick = Between(0, 99);
    if (pick < 80) {
      const int lead = Between(0xB0, 0xD7);
      text += static_cast<char>(lead);
      text += static_cast<char>(Between(0xA1, lead == 0xD7 ? 0xF9 : 0xFE));
    } else if (pick < 95) {
      text += std::string(" ") + kWords[Between(0, 7)] + " ";
    } else if (breaks) {
      text += "\r\n";
    }
  }
  return text;
}

void Write(const std::string& path, const std::string& bytes) {
  if (!files::WriteRebuildable(path, bytes)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

}  // namespace

int main() {
  QuietPrompts prompts;
  FixedClock clock;
  XML xml(clock, prompts);
  for (const char* folder : {"set", "note", "communication", "lib", "lib\\_ _SETS_ _"}) files::CreateFolder(folder);
  Write("set\\datumlib.lst", "count=1\r\nuse=0\r\nname0=资料库\r\npath0=lib\r\n");
  std::string index;
  xml.WriteLineIndexHead(index, kEditorIndexTitle, kEditorIndexKeyword);
  for (int c = 0; c < 100; ++c) {
    const std::string cls = "类别" + std::to_string(c);
    files::CreateFolder("lib\\" + cls);
    for (int i = 0; i < 100; ++i) {
      const int number = c * 100 + i;
      const std::string title = "资料" + std::to_string(number);
      const std::string path = "lib\\" + cls + "\\" + title + ".datum." + std::to_string(number) + ".xml";
      std::string card;
      xml.WriteDatum(card, title, cls, Text(2600, number % 100 == 7), "s.xsl", "s.dtd", "2003-5-7 9:4", "来源",
                     "关键词", {});
      Write(path, card);
      xml.WriteLineIndexEntry(index, {title, path, cls, "2003-5-7 9:4", "关键词", "来源"});
    }
  }
  xml.WriteLineIndexTail(index);
  Write("lib\\_ _SETS_ _\\lineindex.list", index);
  for (int n = 0; n < 10000; ++n) {
    std::string note;
    xml.WriteNote(note, n % 6, Text(1900, n % 100 == 3), "2003-5-7 9:4");
    Write("note\\n." + std::to_string(n) + ".xml", note);
  }
  for (int n = 0; n < 2000; ++n) {
    ContactRecord c;
    c.name = n % 100 == 5 ? "张三" : Text(6, false, false);
    c.address = Text(40, false, false);
    c.email = "someone" + std::to_string(n) + "@example.com";
    c.note = Text(300, false);
    std::string contact;
    xml.WriteContact(contact, c);
    Write("communication\\com." + std::to_string(n) + ".xml", contact);
  }
  return 0;
}

// The backup of a program folder as the bar makes it, as a command for the benchmark script
// (bench/backup/run), which times it and its peak memory against `zip -r` of the same folders.
//   backup_bench corpus <folder>     lays out a program folder: 10,000 cards in 100 classes,
//                                    10,000 notes, 2,000 contacts, about 50 MB
//   backup_bench backup <folder> <archive>
#include <cstdio>
#include <random>
#include <string>

#include "files/files.h"
#include "orvane/backup/backup_places.h"
#include "orvane/backup/backup_writer.h"

namespace {

constexpr int kCards = 10000, kClasses = 100, kNotes = 10000, kContacts = 2000;

// Chinese text from a few thousand GBK characters in random order: it packs about as well as a
// user's notes do, unlike one sentence repeated.
std::string Text(std::mt19937& random, size_t characters) {
  std::string s;
  s.reserve(characters * 2 + characters / 20);
  for (size_t i = 0; i < characters; ++i) {
    if (i % 40 == 39) {
      s += "\r\n";
      continue;
    }
    s += static_cast<char>(0xB0 + random() % 40);
    s += static_cast<char>(0xA1 + random() % 94);
  }
  return s;
}

bool MakeCorpus(const std::string& folder) {
  std::mt19937 random(2026);
  bool ok = files::CreateFolder(folder) && files::ChangeDirectory(folder);
  for (const char* f :
       {"set", "note", "communication", "datumlib", "datumlib\\default", "tools", "tools\\jotline"})
    ok = ok && files::CreateFolder(f);
  ok = ok && files::WriteWhole("set\\datumlib.lst",
                               "count=1\r\nuse=0\r\nname0=默认资料库\r\npath0=datumlib\\default\r\n");
  ok = ok && files::WriteWhole("set\\sets.conf",
                               "[SYS]\r\nhotkey=0\r\n[NOTE]\r\nmaxid=10000\r\n[COMU]\r\nmaxid=2000\r\n");
  ok = ok && files::WriteWhole("tools\\jotline\\orvane.jotline.conf", "[X]\r\noutputfile=jotline.txt\r\n");
  for (int c = 0; ok && c < kClasses; ++c)
    ok = files::CreateFolder("datumlib\\default\\类别" + std::to_string(c));
  for (int i = 0; ok && i < kCards; ++i)
    ok = files::WriteWhole(
        "datumlib\\default\\类别" + std::to_string(i % kClasses) + "\\卡片" + std::to_string(i) + ".datum." +
            std::to_string(i) + ".xml",
        "<datum><title>卡片</title><content>" + Text(random, 1500) + "</content></datum>\r\n");
  for (int i = 0; ok && i < kNotes; ++i)
    ok = files::WriteWhole("note\\n." + std::to_string(i) + ".xml",
                           "<note><content>" + Text(random, 1000) + "</content></note>\r\n");
  for (int i = 0; ok && i < kContacts; ++i)
    ok = files::WriteWhole(
        "communication\\com." + std::to_string(i) + ".xml",
        "<comu><name>" + Text(random, 4) + "</name><note>" + Text(random, 500) + "</note></comu>\r\n");
  return ok;
}

bool Backup(const std::string& folder, const std::string& archive) {
  if (!files::ChangeDirectory(folder)) return false;
  const svc::LocalTime now{2026, 12, 15, 13, 0, 0, 2};
  backup::Progress progress;
  return backup::WriteBackup(archive, backup::Survey(backup::PlacesOfProgramFolder(), now), now, progress);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "corpus" && argc == 3) return MakeCorpus(argv[2]) ? 0 : 1;
  if (command == "backup" && argc == 4) return Backup(argv[2], argv[3]) ? 0 : 1;
  std::fprintf(stderr, "usage: backup_bench corpus <folder> | backup <folder> <archive>\n");
  return 2;
}

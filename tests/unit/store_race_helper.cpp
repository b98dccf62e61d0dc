// One of the programs of the store's race test, run as a process of its own in the program
// folder named by its second argument. It waits for the test's go byte on its standard input,
// then:
//   add N     lists the cards 加0.datum.2.xml .. 加<N-1>.datum.<N+1>.xml, which the test wrote
//             before, in the index, one card at a time;
//   rename    renames one card back and forth until the test sends a second byte, and prints how
//             often it renamed (always an even number: the card ends under its first name);
//   hold      takes the library's lock, prints "h" and keeps it until it is killed.
// Every change goes through the store; a change that fails ends the process with its message.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/file_lock.h"
#include "files/files.h"
#include "library/library_layout.h"
#include "library/library_store.h"
#include "services/quiet_services.h"

namespace {

const std::string kLib = "lib\\";
const std::string kFirstName = kLib + "旧名.datum.1.xml", kSecondName = kLib + "新名.datum.1.xml";

bool WaitForByte() {
  char byte;
  return ::read(STDIN_FILENO, &byte, 1) == 1;
}

bool ByteWaiting() {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  return ::poll(&in, 1, 0) == 1;
}

int Failed(const char* what, const library::Result& result) {
  std::fprintf(stderr, "%s: %d %s\n", what, static_cast<int>(result.outcome), result.message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || !files::ChangeDirectory(argv[2])) return 2;
  const std::string role = argv[1];
  QuietPrompts prompts;
  FixedClock clock;
  XML xml(clock, prompts);
  library::LibraryStore store(xml, kLib, files::CurrentDirectory(), {kEditorIndexTitle, kEditorIndexKeyword});

  if (role == "hold") {
    const files::FileLock lock(library::SettingsFolder(kLib) + library::kLockFile, 0);
    if (!lock.Held()) return 1;
    std::fputs("h", stdout);
    std::fflush(stdout);
    WaitForByte();
    return 0;
  }
  if (!WaitForByte()) return 2;
  if (role == "add" && argc == 4) {
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
      const std::string title = "加" + std::to_string(i);
      const std::string path = kLib + title + ".datum." + std::to_string(i + 2) + ".xml";
      if (const library::Result added = store.ListCard({title, path, "", "", "", ""}); !added)
        return Failed("add", added);
    }
    return 0;
  }
  if (role == "rename") {
    long renames = 0;
    do {
      for (const bool forth : {true, false}) {
        const std::string& from = forth ? kFirstName : kSecondName;
        const std::string& to = forth ? kSecondName : kFirstName;
        const std::string title = forth ? "新名" : "旧名";
        if (const library::Result renamed =
                store.RenameCard(from, to, "<card>" + title + "</card>", title, "");
            !renamed)
          return Failed("rename", renamed);
        ++renames;
      }
    } while (!ByteWaiting());
    std::printf("%ld", renames);
    return 0;
  }
  return 2;
}

#pragma once
// What every reader target shares: the input as the bytes a LineReader reads or as a file the
// reader opens, services that answer every message box with OK, and the check that the inputs
// reach the reader at all.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "services/quiet_services.h"
#include "records/xml.h"

inline std::string_view Input(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input cut at its first NUL byte, for targets that take two texts (a query and the text it
// is looked for in; a list as read and as another program wrote it). Without a NUL the second
// text is empty.
inline std::pair<std::string_view, std::string_view> TwoInputs(const uint8_t* data, size_t size) {
  const std::string_view all = Input(data, size);
  const size_t cut = all.find('\0');
  if (cut == std::string_view::npos) return {all, std::string_view()};
  return {all.substr(0, cut), all.substr(cut + 1)};
}

// A folder of this process's own, made at the first call and made the current directory, so that
// readers that look for their file below the program folder ("set\\...") find it there. In memory
// when the system has such a folder (the writers wait for the disk at every save), and removed
// when the target ends without a crash.
inline const std::string& WorkFolder() {
  static const struct Folder {
    std::string path;
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } folder{[] {
    char inMemory[] = "/dev/shm/orvane-fuzz-XXXXXX", onDisk[] = "/tmp/orvane-fuzz-XXXXXX";
    const char* made = ::mkdtemp(inMemory);
    if (!made) made = ::mkdtemp(onDisk);
    if (!made || ::chdir(made) != 0) {
      std::perror("orvane fuzz: no work folder");
      std::abort();
    }
    return std::string(made);
  }()};
  return folder.path;
}

// Writes `bytes` (directly, not through the writer under test) to `name` below the work folder
// and gives the path the readers take: relative, '\\' between folders, as the programs name
// their files.
inline std::string WriteInputFile(const std::string& name, std::string_view bytes) {
  WorkFolder();
  std::string host = name;
  for (char& c : host)
    if (c == '\\') c = '/';
  std::FILE* file = std::fopen(host.c_str(), "wb");
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
    std::perror("orvane fuzz: cannot write the input file");
    std::abort();
  }
  return name;
}

// How many inputs a target's run may take before one must have reached its reader: the files of
// the corpus folders it was given, which libFuzzer runs first (smallest first, so the seeds may
// come last), and a thousand beyond them.
inline size_t& ReachDeadline() {
  static size_t deadline = 1000;
  return deadline;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    std::error_code error;
    if ((*argv)[i][0] == '-' || !std::filesystem::is_directory((*argv)[i], error)) continue;
    for (const auto& entry : std::filesystem::directory_iterator((*argv)[i], error)) {
      (void)entry;
      ++ReachDeadline();
    }
  }
  return 0;
}

// Counts the inputs whose bytes the reader took in (a file it opened, a record it read). A
// harness that never reaches its reader (a file it cannot write, a path the reader cannot open)
// stops once the corpus and a thousand more inputs have run, instead of fuzzing nothing for hours.
inline void Reached(bool reached) {
  static size_t inputs = 0, reachedInputs = 0;
  if (reached) ++reachedInputs;
  if (++inputs == ReachDeadline() && reachedInputs == 0) {
    std::fprintf(stderr, "orvane fuzz: none of the first %zu inputs reached the reader\n", inputs);
    std::abort();
  }
}

struct FuzzXml {
  FixedClock clock;
  QuietPrompts prompts;
  XML xml{clock, prompts};
};

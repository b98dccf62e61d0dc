/*
 * Finds the temporary files of saves in a folder, and supplies a name and an ended process's id
 * for building leftovers.
 */
#include "save_temporaries.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "files/files.h"

std::vector<std::string> SaveTemporariesIn(const std::string& folder) {
  std::vector<files::FolderEntry> entries;
  files::ListFolder(folder.empty() ? ".\\" : folder, entries);
  std::vector<std::string> found;
  for (const files::FolderEntry& e : entries)
    if (files::IsSaveTemporary(e.name)) found.push_back(e.name);
  return found;
}

std::string LeftoverName(unsigned long process, unsigned long number) {
  char name[40];
  // Both numbers are in hex: process 255 and number 16 give "~ff-10.saving".
  std::snprintf(name, sizeof name, "~%lx-%lx.saving", process, number);
  return name;
}

unsigned long EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  // Until it is waited for, the exited child stays a zombie and its id still exists.
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<unsigned long>(child);
}

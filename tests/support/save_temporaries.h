#pragma once
// The temporary files of saves as tests make and look for them.
#include <string>
#include <vector>

// The names in `folder` (a program path ending with a backslash, "" for the current one) that
// are temporary files of a save.
std::vector<std::string> SaveTemporariesIn(const std::string& folder);
// The name WriteWhole gives the temporary file of save `number` of process `process`.
std::string LeftoverName(unsigned long process, unsigned long number);
// The id of a process that has ended (a child that exited at once).
unsigned long EndedProcessId();

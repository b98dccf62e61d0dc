#pragma once
// The run marker set\run.ing.m: "runing" while the main program runs, six blanks after a clean
// exit. Only its first byte is tested and only its first six bytes are ever written.
// A marker left by a program that did not end cleanly (a crash, a power cut, a killed process)
// is told from a running one by a lock that the running program holds, named after its folder.
#include <string>

namespace run_marker {

inline const char* const kPath = "set\\run.ing.m";

// True when the marker says that the program runs (its first byte is 'r').
bool SaysRunning();
bool MarkRunning();
bool MarkStopped();

// The name of the lock of the program folder `folder` (a full GBK path): one folder, one name,
// however its path is spelt (letter case, a trailing backslash), with no backslash in it, which a
// kernel object's name cannot hold.
std::string LockName(const std::string& folder);

}  // namespace run_marker
